/*
 * Implements the case library over the file store. Records go through MDataBase, each report is
 * the file bazi_f/<number>.rtf, and the category list sits in dat/bzinit.ini. FromStore maps store
 * errors onto library errors. Add and Overwrite write the record first and the report second.
 * Delete reads every case before flagging it, so the group it returns can be handed to Restore.
 * List and Stream walk slots through ScanStore and test the deleted flag and the search on raw
 * bytes before decoding a record.
 */
#include "cases/library/file_case_library.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "cases/category_list.h"
#include "cases/store/file_copy.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"

namespace {

// Flag 0 is live. Stream counts 1 as deleted and any other value as damaged.
bool IsLive(const unsigned char* bytes) { return bytes[caselayout::kDeleted] == 0; }

std::string ReportName(int number) { return "bazi_f/" + std::to_string(number) + ".rtf"; }

}  // namespace

LibraryFailure FromStore(const StoreError& error) {
    switch (error.failure) {
        case StoreFailure::Io: return {LibraryError::Io, error.detail};
        case StoreFailure::Busy: return {LibraryError::Busy, error.detail};
        case StoreFailure::Replaced: return {LibraryError::Replaced, error.detail};
        case StoreFailure::ReadOnly: return {LibraryError::ReadOnly, error.detail};
        case StoreFailure::Missing: return {LibraryError::Missing, error.detail};
    }
    // A failure value outside the listed ones falls back to Io.
    return {LibraryError::Io, error.detail};
}

LibraryResult<std::unique_ptr<FileCaseLibrary>> FileCaseLibrary::Open(const std::string& programFolder,
                                                                       MDataBase::Access access) {
    std::unique_ptr<FileCaseLibrary> library(new FileCaseLibrary(programFolder));
    // A store that does not open makes the whole call fail as Unopenable, naming the folder.
    if (!library->store_.Open(programFolder, 0, access)) return Refused(LibraryError::Unopenable, programFolder);
    return library;
}

std::string FileCaseLibrary::Name() const { return "本机命例库"; }

LibraryResult<int> FileCaseLibrary::Count() { return store_.CaseCount(); }

LibraryResult<OpenedCase> FileCaseLibrary::Read(int number) {
    OpenedCase opened{};
    // Any failed read is reported as Missing, whether the slot is deleted, outside the store or
    // not held.
    if (!store_.ReadCase(number, opened.record)) return Refused(LibraryError::Missing);
    // The library's own report is never read through a link.
    if (fileutil::KindAt(store_.ReportFile(number)) == fileutil::FileKind::Regular &&
        !fileutil::ReadAll(store_.ReportFile(number), opened.report, fileutil::Links::Refuse))
        opened.report.clear();
    return opened;
}

LibraryResult<void> FileCaseLibrary::WriteReport(int number, const std::string& report) const {
    const std::string file = store_.ReportFile(number);
    // The report folder is made again when it went missing since the opening.
    std::error_code ec;
    // Errors from creating the folder are ignored; the write that follows reports any failure.
    if (!report.empty()) std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // An empty report removes the file, so "no report" and "empty report" are stored the same way.
    const bool ok = report.empty() ? filecopy::RemoveFile(file)
                                   : fileutil::WriteAtomically(file, report, fileutil::Links::Refuse);
    if (!ok) return Refused(LibraryError::Io, ReportName(number));
    return {};
}

LibraryResult<int> FileCaseLibrary::Add(CaseRecord& record, const std::string& report) {
    const StoreResult<int> added = store_.AddCase(record);
    if (!added) return std::unexpected(FromStore(added.error()));
    // A case is stored whole or not at all: without its report it goes again.
    if (auto written = WriteReport(*added, report); !written) {
        // The result of DeleteCase is not checked; the report's error is what the caller gets.
        store_.DeleteCase(*added);
        return std::unexpected(std::move(written.error()));
    }
    return *added;
}

LibraryResult<int> FileCaseLibrary::Overwrite(int number, const CaseRecord& record, const std::string& report,
                                              int version) {
    CaseRecord saved = record;
    saved.number = number;
    // Clearing the flag means the slot is always written back as live.
    saved.deleted = 0;
    CaseRecord stored{};
    stored.deleted = 2;  // neither live nor deleted: tells whether the read filled it
    if (!store_.ReadCase(number, stored)) {
        // A flag of 1 after a failed read shows that the read filled the record from a deleted
        // slot.
        if (stored.deleted == 1) return Refused(LibraryError::Missing);
        // No slot to read: the store says why (the library replaced since it
        // was opened, a number outside it, a slot no file holds), writing nothing.
        if (const StoreResult<void> refused = store_.WriteCase(number, saved); !refused)
            return std::unexpected(FromStore(refused.error()));
        return Refused(LibraryError::Missing);
    }
    if (const StoreResult<void> written = store_.WriteCase(number, saved); !written)
        return std::unexpected(FromStore(written.error()));
    if (auto written = WriteReport(number, report); !written) return std::unexpected(std::move(written.error()));
    // The given version is handed back unchanged; it is never compared with anything.
    return version;
}

LibraryResult<DeletedGroup> FileCaseLibrary::Delete(const std::vector<int>& numbers) {
    DeletedGroup group;
    std::vector<int> live;
    for (const int number : numbers) {
        LibraryResult<OpenedCase> opened = Read(number);
        // Any read failure, not only Missing, passes the number over.
        if (!opened) continue;
        DeletedCase kept{number, opened->record, std::nullopt};
        // A regular file that is empty or could not be read is kept as an empty string, so an undo
        // writes it back as an empty file.
        if (fileutil::KindAt(store_.ReportFile(number)) == fileutil::FileKind::Regular)
            kept.report = std::move(opened->report);
        group.push_back(std::move(kept));
        live.push_back(number);
    }
    // A store failure returns here before any report file is touched.
    if (const StoreResult<void> deleted = store_.DeleteCases(live); !deleted)
        return std::unexpected(FromStore(deleted.error()));
    for (const DeletedCase& d : group)
        if (d.report) filecopy::RemoveFile(store_.ReportFile(d.number));
    return group;
}

LibraryResult<std::vector<RestoredCase>> FileCaseLibrary::Restore(const DeletedGroup& group) {
    StoreResult<std::vector<RestoredCase>> restored = RestoreDeleted(store_, group);
    if (!restored) return std::unexpected(FromStore(restored.error()));
    return std::move(*restored);
}

LibraryResult<void> FileCaseLibrary::SetCategory(const std::vector<int>& numbers, const std::string& category) {
    // The buffer is zero-filled, so the bytes after the encoded name are NUL.
    char field[15] = {};
    gbk::WriteField(field, category);
    std::vector<int> held;
    const int count = store_.CaseCount();
    // Numbers outside 0 to CaseCount()-1 are dropped: with 100 slots, both -1 and 100 go.
    std::ranges::copy_if(numbers, std::back_inserter(held), [count](int n) { return n >= 0 && n < count; });
    if (const StoreResult<void> set = store_.SetCategory(held, field); !set)
        return std::unexpected(FromStore(set.error()));
    return {};
}

LibraryResult<std::vector<int>> FileCaseLibrary::Find(const SearchCriteria& criteria) {
    std::vector<int> numbers;
    // The store call's result is not checked, so Find always succeeds.
    store_.FindCases(criteria, numbers);
    return numbers;
}

LibraryResult<LibraryBlock> FileCaseLibrary::List(int after, int limit, const SearchCriteria& criteria,
                                                  const LibraryVisitor& each) {
    LibraryBlock block;
    block.lastNumber = after;
    const CaseSearch search(criteria);
    // The scan starts at after + 1, which is slot 0 for the first block with after = -1.
    store_.ScanStore(after + 1, kMaxSlots, [&](int32_t slot, const unsigned char* bytes) {
        if (!IsLive(bytes) || !search.Matches(bytes)) return true;
        // The scan goes on to one match past the limit, so more is true only when a further match
        // exists. With limit 0, any match sets it.
        if (block.handed == limit) {
            block.more = true;
            return false;
        }
        ++block.handed;
        block.lastNumber = slot;
        // A visitor that returns false ends the scan with more still false.
        return each(slot, DecodeCase(bytes));
    });
    return block;
}

LibraryResult<StreamTally> FileCaseLibrary::Stream(const SearchCriteria& criteria, const LibraryVisitor& each) {
    StreamTally tally;
    const CaseSearch search(criteria);
    int visited = 0;
    bool stopped = false;
    // ScanStore returns the slot count that the header gives.
    const int slots = store_.ScanStore([&](int32_t slot, const unsigned char* bytes) {
        ++visited;
        const uint8_t deleted = bytes[caselayout::kDeleted];
        if (deleted == 1)
            ++tally.deleted;
        else if (deleted != 0)
            ++tally.damaged;
        else if (search.Matches(bytes)) {
            ++tally.handed;
            stopped = !each(slot, DecodeCase(bytes));
        }
        return !stopped;
    });
    // Slots the header counts that no file holds in full, or that hold no sound record.
    if (!stopped) tally.damaged += std::max(0, slots - visited);
    return tally;
}

std::string FileCaseLibrary::SettingsFile() const { return fileutil::Join(folder_, "dat/bzinit.ini"); }

LibraryResult<std::vector<std::string>> FileCaseLibrary::Categories() {
    // A missing key reads as an empty name here.
    return ReadCategoryList(IniFile(SettingsFile()), "");
}

LibraryResult<void> FileCaseLibrary::RewriteCategories(const std::vector<std::string>& names) {
    IniFile ini(SettingsFile());
    // The failure names the settings file relative to the program folder.
    if (!RewriteCategoryList(ini, names)) return Refused(LibraryError::Io, "dat/bzinit.ini");
    return {};
}
