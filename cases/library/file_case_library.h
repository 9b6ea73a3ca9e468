// The file library as a CaseLibrary: the store MDataBase of a program
// folder (dat/bazi*.dat) with each case's report in bazi_f/<n>.rtf. One
// writer at a time is the store's own rule, so a case is never changed
// elsewhere between reading and saving over it: every version is 0.
#pragma once

#include <memory>
#include <string>

#include "cases/MDataBase.h"
#include "cases/library/case_library.h"

// The store's failure as the library's.
LibraryFailure FromStore(const StoreError& error);

class FileCaseLibrary final : public CaseLibrary {
public:
    // The library of the program folder, created when missing (ReadWrite);
    // Unopenable naming the folder when it cannot be opened or created.
    static LibraryResult<std::unique_ptr<FileCaseLibrary>> Open(
        const std::string& programFolder, MDataBase::Access access = MDataBase::Access::ReadWrite);

    // The store beneath, for the work on whole libraries that only files
    // know: import, export, backup, clearing, the damage found.
    MDataBase& Store() { return store_; }

    std::string Name() const override;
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
    int ChangeSocket() override { return -1; }
    std::vector<int> TakeChangedCases() override { return {}; }

private:
    explicit FileCaseLibrary(std::string programFolder) : folder_(std::move(programFolder)) {}
    // Writes the case's report file, or removes it when the report is empty.
    LibraryResult<void> WriteReport(int number, const std::string& report) const;
    std::string SettingsFile() const;

    std::string folder_;
    MDataBase store_;
};
