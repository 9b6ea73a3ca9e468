// The case store: every saved marriage-matching case, kept in fixed-size
// slots of the files dat/bazi0.dat, dat/bazi1.dat, … under the program
// folder, addressed by record number, with the saved report of case n in
// bazi_f/<n>.rtf. A case is deleted by a flag; once 30 deleted slots have
// piled up, new cases fill them (lowest number first) until none is left,
// then appending resumes. Record numbers of live cases never change.
//
// The object holds only paths: every operation opens the files it needs,
// reads the header anew, works and closes them again.
//
// Nothing is lost in a crash: a new or changed record reaches the disk
// before the header that counts it, so the header never counts a slot that
// holds garbage. A damaged header (see Trusted in store_layout.h) is read
// defensively and mended at the next write; files are never cut short.
//
// One writer at a time: every change runs under the library lock (see
// library_lock.h). An import builds the new library in a staging folder
// beside the old one and switches it in with renames, so that a kill at any
// moment leaves the old library or, once the next Open has finished the
// switch, the whole new one.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "cases/store/case_record.h"
#include "cases/store/file_copy.h"
#include "cases/search_criteria.h"
#include "cases/store/slot_scan.h"
#include "cases/store/store_layout.h"

class DataFile;

// Outcome of an export or an import, for the window to report.
enum class TransferStatus {
    Done,      // everything found was copied
    OwnStore,  // the source or target is the program's own store
    NoStore,   // no store header could be read at the source
    Failed,    // a file could not be copied
    Busy,      // another writer keeps the library (see TransferResult::busyWith)
    Stopped,   // stopped by the user; nothing of it was left behind
    Unfinished,  // the source is a copy cut off midway, or its files disagree with its record
    Partial,     // reports are missing or not plain files: imported only when the user agrees
};

// What the check of an import source found, file by file, for the message.
struct ImportCheck {
    TransferStatus status = TransferStatus::Done;
    std::vector<std::string> missing;   // reports that live cases need: "bazi_f/3.rtf"
    std::vector<std::string> leftOut;   // entries that are not plain files: "bazi_f/0.rtf（符号链接）"
    std::vector<std::string> damaged;   // files that are not what the folder's record says, or no plain file
};

// What the store found damaged: slots that cannot be cases, slots the header
// counts that no file holds, files of the library that are not plain files.
struct StoreDamage {
    int records = 0;                  // damaged or missing slots, skipped
    std::vector<std::string> lines;   // one line per finding, for the user
};

// Why a change to the store failed.
enum class StoreFailure {
    Io,        // a file could not be read or written; detail: which, e.g. "dat/bazi0.dat"
    Busy,      // another writer kept the library locked; detail: who
    Replaced,  // the library was replaced or cleared since Open
    ReadOnly,  // the store was opened for reading only
    Missing,   // the number lies outside the store
};
struct StoreError {
    StoreFailure failure;
    std::string detail;
};
template <class T>
using StoreResult = std::expected<T, StoreError>;

struct TransferResult {
    TransferStatus status = TransferStatus::Done;
    int dataFiles = 0;     // data files copied
    int reportFiles = 0;   // report files copied
    std::string busyWith;  // who kept the library, when Busy
};

class MDataBase {
public:
    // New cases of a store go into deleted slots once this many have piled up.
    static constexpr int32_t kReuseThreshold = 30;

    enum class Access { ReadWrite, ReadOnly };

    // Builds the paths under the program folder and, when dat/bazi0.dat is
    // missing (or empty, as a creation cut off by a crash leaves it), creates
    // it holding a fresh header of the given kind. Also creates dat/ and
    // bazi_f/ when they are missing, finishes an import that was cut off
    // after its new library was complete, and removes the staging and
    // partial files that killed writers left. Io, naming what is missing,
    // when they could not be created.
    // ReadOnly touches nothing (for a library on a read-only disk): only
    // dat/ must exist, and every change is refused (ReadOnly).
    StoreResult<void> Open(const std::string& programFolder, uint8_t kind, Access access = Access::ReadWrite);

    // Slots handed out, live and deleted; 0 when there is no readable store.
    int CaseCount() const;

    // Reads slot `number` into the record and returns whether it is live. A
    // number outside 0 … CaseCount() − 1, or a slot no file holds in full,
    // gives false and leaves the record untouched; a deleted slot fills the
    // record and gives false.
    bool ReadCase(int number, CaseRecord& record) const;

    // Reads the slots of the listed numbers, in list order, and hands every
    // live one to `live`: one pass with each data file opened once, for
    // lists of many cases (the case tree of the whole store). Numbers outside
    // the store and slots no file holds in full are passed over.
    using CaseVisitor = std::function<void(int number, const CaseRecord& record)>;
    void ReadCases(const std::vector<int>& numbers, const CaseVisitor& live) const;

    // Every slot that a data file holds, live or deleted, in slot order.
    // Slots that the header counts but no file holds are passed over
    // without being read one by one.
    void ReadAllSlots(const CaseVisitor& each) const;
    // Visits every slot the header counts, in record order, with its 1256
    // bytes, live or deleted, reading the files in large blocks: for passes
    // over the whole store (the partner ranking). Slots that no file holds in
    // full are passed over. Returns the slot count of the header (0 when
    // there is no readable store).
    int ScanStore(const SlotVisitor& visit) const;
    // The same for the slots first … end − 1 only.
    int ScanStore(int32_t first, int32_t end, const SlotVisitor& visit) const;

    // Overwrites an existing slot with the record; Missing when the number
    // is outside 0 … CaseCount() − 1, Io when the slot is damaged or could
    // not be written.
    StoreResult<void> WriteCase(int number, const CaseRecord& record);

    // Stores the record as a new case and returns its record number, having
    // set the record's number and cleared its deleted flag. In reuse mode the lowest deleted slot is taken; when
    // none is left (the counts no longer match the files) the case is
    // appended and the header's deleted count set right.
    StoreResult<int> AddCase(CaseRecord& record);

    // Marks a live slot deleted and counts it (the slot's other bytes stay).
    // Fails when the number is outside the store or the slot could not be
    // written; deleting a slot that is already deleted changes nothing.
    StoreResult<void> DeleteCase(int number);
    // The same for every number of the list, under one lock and with one
    // write of the header and of each data file's changes to the disk; fails
    // when one of them could not be deleted (the others are).
    StoreResult<void> DeleteCases(const std::vector<int>& numbers);
    // Undoes DeleteCases: every deleted slot of the list is live again with
    // the bytes it kept, and no longer counted; live slots (a deleted slot
    // taken by a new case since) are left alone. Fails as DeleteCases.
    StoreResult<void> RestoreCases(const std::vector<int>& numbers);

    // Gives every live case of the list the category (GBK bytes, as the
    // record's field holds them), leaving the other bytes of each record as
    // they are; deleted slots keep theirs. Fails when a case could not be
    // changed (the others are).
    StoreResult<void> SetCategory(const std::vector<int>& numbers, const char (&category)[15]);

    // The numbers of every live record that passes every active condition,
    // in ascending order.
    void FindCases(const SearchCriteria& criteria, std::vector<int>& numbers) const;

    // Deletes every data file and every report file; Io when one could not
    // be removed. The next Open creates an empty store.
    StoreResult<void> DeleteAll();

    // What is damaged in the library; nothing is changed. Every read passes
    // over damaged slots, and no write goes into one.
    StoreDamage Inspect() const;

    // Copies the data files into the folder and the reports into its
    // bazi_f/ (both created when missing), overwriting, with the folder's
    // record of what it holds (see cases/store/library_folder.h). The program's own
    // dat/ or program folder is refused (OwnStore). An export into an empty
    // (or new) folder can be stopped between two files: what it copied is
    // removed again (Stopped). Into a folder that held files it runs to its
    // end, since it has already replaced some of them.
    TransferResult ExportTo(const std::string& folder, const filecopy::StopCheck& stopped = {}) const;

    // Whether ImportFrom would take this file: OwnStore when it lies in the
    // program's own dat/ folder or its folder's bazi_f/ is the program's
    // own; NoStore unless it is a plain file holding a plausible header
    // (kind 0, counts within range) and the data files beside it that the
    // header's slots need are plain files there in full; Unfinished when the
    // folder is marked unfinished or its files disagree with its record;
    // Partial when entries of bazi_f/ are not plain files, or (a folder
    // without a record) a live case has no report; else Done. Nothing is
    // touched, and no link is followed.
    ImportCheck InspectImportSource(const std::string& path) const;
    TransferStatus CheckImportSource(const std::string& path) const { return InspectImportSource(path).status; }

    // Replaces the whole library with the one beside the chosen file: its
    // data files and its reports (bazi_f/<n>.rtf, plain files only, named
    // by case number) are copied into a staging folder of the program
    // folder, checked against the source's record, forced onto the disk,
    // and only then switched in place of the old data files and reports. A
    // Partial source is taken only with allowPartial, without what it lacks.
    // On any failure the old library is left as it was.
    TransferResult ImportFrom(const std::string& path, bool allowPartial = false);

    // bazi_f/<n>.rtf under the program folder.
    std::string ReportFile(int number) const;

private:
    struct ImportSource;
    ImportCheck PlanImport(const std::string& path, ImportSource& source) const;
    // The data files of this library that hold its slots, in order.
    std::vector<std::string> DataFilesToCopy(const StoreHeader& header) const;
    // The damage among the slots of a store whose first file holds a header.
    void InspectSlots(const StoreHeader& raw, StoreDamage& damage) const;
    // A slot of this store that holds a case (live or deleted) and no damage.
    bool SlotUsable(int32_t slot, unsigned char* bytes) const;
    // Takes part in a change: fails when the store is read-only, the lock is
    // held elsewhere or (checkGeneration) the library was replaced since Open.
    StoreResult<void> MayWrite(const class LibraryLock& lock, bool checkGeneration) const;
    // Io naming the data file that holds the slot.
    std::unexpected<StoreError> IoFailure(int32_t slot = 0) const;
    // Runs `change` on every slot of the list whose deleted flag is
    // `deletedFlag` (0: the live ones) through one patch of the data files,
    // forced onto the disk at the end; the first failure when a number lies
    // outside the store or a slot could not be read or changed.
    StoreResult<void> PatchSlots(const StoreHeader& header, const std::vector<int>& numbers, uint8_t deletedFlag,
                                 const std::function<bool(class SlotPatch&, int)>& change);
    // Sets the deleted flag of the listed slots that do not have it yet and
    // counts them in the header.
    StoreResult<void> SetDeletedFlags(const std::vector<int>& numbers, uint8_t deleted);
    // Moves a complete staged import in place; every step may be repeated.
    void SwitchIn(const std::string& staging);
    // Finishes or removes what killed writers left behind; true when a cut-off
    // import was finished (the library was replaced).
    bool CleanUpAfterKilledWriters();

    // The header of dat/bazi0.dat made safe to act on; false when the file
    // holds no header.
    bool ReadHeader(const DataFile& first, StoreHeader& header) const;
    bool ReadHeader(StoreHeader& header) const;
    bool WriteHeader(DataFile& first, const StoreHeader& header) const;
    // Slots that the data files really hold, counted from the file sizes.
    int32_t SlotsOnDisk() const;
    // Data files present from bazi0.dat on without a gap.
    int FilesOnDisk() const;
    // Reads or overwrites `size` bytes at `within` of a slot that its file
    // holds in full; written bytes are forced onto the disk.
    bool ReadSlot(int32_t slot, unsigned char* bytes) const;
    bool WriteIntoSlot(int32_t slot, std::size_t within, const void* bytes, std::size_t size);
    // Writes a new last slot, creating its file when needed.
    bool AppendSlot(int32_t slot, const CaseBytes& bytes);
    int32_t FirstDeletedSlot(int32_t slotCount) const;

    std::string folder_;        // program folder, with a trailing "/"
    std::string dataFolder_;    // <program>/dat/
    std::string prefix_;        // <program>/dat/bazi
    std::string firstFile_;     // <program>/dat/bazi0.dat
    std::string reportFolder_;  // <program>/bazi_f/
    bool readOnly_ = false;
    long long generation_ = 0;  // the library's generation at Open
};
