// The office library as a CaseLibrary: office::OfficeLibrary on a
// PostgreSQL server, its outcomes told as LibraryFailure. The office
// library deletes rows, so "撤销删除" inserts the kept cases again under
// their old numbers, which the server never hands out twice.
#pragma once

#include <memory>
#include <string>

#include "cases/library/case_library.h"
#include "cases/office/office_library.h"

class OfficeCaseLibrary final : public CaseLibrary {
public:
    // Takes an opened library; `name` is what Name() says.
    OfficeCaseLibrary(std::unique_ptr<office::OfficeLibrary> library, std::string name);

    // The library beneath, for import from and export to a file library.
    office::OfficeLibrary& Office() { return *library_; }

    std::string Name() const override { return name_; }
    LibraryResult<int> Count() override;
    LibraryResult<OpenedCase> Read(int number) override;
    LibraryResult<int> Add(CaseRecord& record, const std::string& report) override;
    LibraryResult<int> Overwrite(int number, const CaseRecord& record, const std::string& report,
                                 int version) override;
    LibraryResult<DeletedGroup> Delete(const std::vector<int>& numbers) override;
    LibraryResult<std::vector<RestoredCase>> Restore(const DeletedGroup& group) override;
    LibraryResult<void> SetCategory(const std::vector<int>& numbers, const std::string& category) override;
    LibraryResult<std::vector<int>> Find(const SearchCriteria& criteria) override;
    LibraryResult<LibraryBlock> List(int after, int limit, const SearchCriteria& criteria,
                                     const LibraryVisitor& each) override;
    LibraryResult<StreamTally> Stream(const SearchCriteria& criteria, const LibraryVisitor& each) override;
    LibraryResult<std::vector<std::string>> Categories() override;
    LibraryResult<void> RewriteCategories(const std::vector<std::string>& names) override;
    int ChangeSocket() override { return library_->ChangeSocket(); }
    std::vector<int> TakeChangedCases() override { return library_->TakeChangedCases(); }

private:
    // The failure the office library noted, or the outcome that is no success.
    std::unexpected<LibraryFailure> Failure(office::Outcome outcome = office::Outcome::Failed) const;

    std::unique_ptr<office::OfficeLibrary> library_;
    std::string name_;
};
