// A case library as one desk of an office sees it, for the tests of what is
// built on CaseLibrary: it keeps its cases in another library (a file
// library in a temporary folder) and adds what a shared server does — the
// versions of the cases, another desk saving over a case in between, a
// server that fails the next change — without a server.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cases/library/case_library.h"
#include "cases/library/file_case_library.h"

// The file library of a program folder, which the test needs open.
inline std::unique_ptr<CaseLibrary> FileLibraryAt(const std::string& programFolder) {
    LibraryResult<std::unique_ptr<FileCaseLibrary>> opened = FileCaseLibrary::Open(programFolder);
    if (!opened) throw std::runtime_error(FailureText(opened.error()));
    return std::move(*opened);
}

class DeskLibrary : public CaseLibrary {
public:
    DeskLibrary(std::unique_ptr<CaseLibrary> cases, std::string name) : cases_(std::move(cases)), name_(std::move(name)) {}

    // Another desk saves over case `number`: the record and report change and
    // the case gets a new version; the change is announced.
    void OtherDeskSaves(int number, const CaseRecord& record, const std::string& report) {
        (void)cases_->Overwrite(number, record, report, 0);
        ++versions_[number];
        changed_.push_back(number);
    }
    // The next change fails so (a lost server).
    void FailNextChange(LibraryFailure failure) { failure_ = std::move(failure); }
    CaseLibrary& Cases() { return *cases_; }

    std::string Name() const override { return name_; }
    LibraryResult<int> Count() override { return cases_->Count(); }
    LibraryResult<OpenedCase> Read(int number) override {
        LibraryResult<OpenedCase> opened = cases_->Read(number);
        if (opened) opened->version = versions_[number];
        return opened;
    }
    LibraryResult<int> Add(CaseRecord& record, const std::string& report) override {
        if (auto failed = Failing()) return *failed;
        return cases_->Add(record, report);
    }
    LibraryResult<int> Overwrite(int number, const CaseRecord& record, const std::string& report,
                                 int version) override {
        if (auto failed = Failing()) return *failed;
        if (version != versions_[number]) return Refused(LibraryError::ChangedElsewhere);
        LibraryResult<int> written = cases_->Overwrite(number, record, report, version);
        if (!written) return written;
        return ++versions_[number];
    }
    LibraryResult<DeletedGroup> Delete(const std::vector<int>& numbers) override {
        if (auto failed = Failing()) return *failed;
        return cases_->Delete(numbers);
    }
    LibraryResult<std::vector<RestoredCase>> Restore(const DeletedGroup& group) override {
        if (auto failed = Failing()) return *failed;
        return cases_->Restore(group);
    }
    LibraryResult<void> SetCategory(const std::vector<int>& numbers, const std::string& category) override {
        if (auto failed = Failing()) return *failed;
        for (int number : numbers) ++versions_[number];
        return cases_->SetCategory(numbers, category);
    }
    LibraryResult<std::vector<int>> Find(const SearchCriteria& criteria) override { return cases_->Find(criteria); }
    LibraryResult<LibraryBlock> List(int after, int limit, const SearchCriteria& criteria,
                                     const LibraryVisitor& each) override {
        return cases_->List(after, limit, criteria, each);
    }
    LibraryResult<StreamTally> Stream(const SearchCriteria& criteria, const LibraryVisitor& each) override {
        return cases_->Stream(criteria, each);
    }
    LibraryResult<std::vector<std::string>> Categories() override { return cases_->Categories(); }
    LibraryResult<void> RewriteCategories(const std::vector<std::string>& names) override {
        return cases_->RewriteCategories(names);
    }
    int ChangeSocket() override { return -1; }
    std::vector<int> TakeChangedCases() override { return std::exchange(changed_, {}); }

private:
    std::optional<std::unexpected<LibraryFailure>> Failing() {
        if (!failure_) return std::nullopt;
        std::unexpected<LibraryFailure> failed(std::move(*failure_));
        failure_.reset();
        return failed;
    }

    std::unique_ptr<CaseLibrary> cases_;
    std::string name_;
    std::map<int, int> versions_;
    std::vector<int> changed_;
    std::optional<LibraryFailure> failure_;
};
