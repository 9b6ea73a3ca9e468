// A library that could not be opened, kept in its place so that the window
// always has one: it lists no cases, and every change says why it cannot be
// made (the failure of the opening, naming the library).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cases/library/case_library.h"

class UnopenedLibrary final : public CaseLibrary {
public:
    UnopenedLibrary(std::string name, LibraryFailure failure) : name_(std::move(name)), failure_(std::move(failure)) {}

    std::string Name() const override { return name_; }
    LibraryResult<int> Count() override { return 0; }
    LibraryResult<OpenedCase> Read(int) override { return Failed(); }
    LibraryResult<int> Add(CaseRecord&, const std::string&) override { return Failed(); }
    LibraryResult<int> Overwrite(int, const CaseRecord&, const std::string&, int) override { return Failed(); }
    LibraryResult<DeletedGroup> Delete(const std::vector<int>&) override { return Failed(); }
    LibraryResult<std::vector<RestoredCase>> Restore(const DeletedGroup&) override { return Failed(); }
    LibraryResult<void> SetCategory(const std::vector<int>&, const std::string&) override { return Failed(); }
    LibraryResult<std::vector<int>> Find(const SearchCriteria&) override { return std::vector<int>{}; }
    LibraryResult<LibraryBlock> List(int after, int, const SearchCriteria&, const LibraryVisitor&) override {
        return LibraryBlock{0, after, false};
    }
    LibraryResult<StreamTally> Stream(const SearchCriteria&, const LibraryVisitor&) override { return StreamTally{}; }
    LibraryResult<std::vector<std::string>> Categories() override { return std::vector<std::string>{}; }
    LibraryResult<void> RewriteCategories(const std::vector<std::string>&) override { return Failed(); }
    int ChangeSocket() override { return -1; }
    std::vector<int> TakeChangedCases() override { return {}; }

private:
    std::unexpected<LibraryFailure> Failed() const { return std::unexpected(failure_); }

    std::string name_;
    LibraryFailure failure_;
};
