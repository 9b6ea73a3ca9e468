/*
 * Keeps a case library as numbered fixed-size slots spread over data files dat/bazi<k>.dat, with a
 * header at the start of bazi0.dat, and report files under bazi_f/. Every writing method takes the
 * library lock for its own call and checks through MayWrite that the generation it saw at Open is
 * still current, so instances left open elsewhere fail with Replaced after DeleteAll or ImportFrom
 * raises it. Readers take no lock; they trust the header's slot count only when it is plausible
 * and otherwise count slots from the file sizes. Imports are built in a staging folder, marked
 * complete by a commit file and switched in by renames, and Open finishes or drops what a killed
 * writer left.
 */
#include "cases/MDataBase.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "cases/store/data_file.h"
#include "cases/store/file_copy.h"
#include "cases/store/library_lock.h"
#include "cases/store/slot_patch.h"
#include "cases/store/library_folder.h"
#include "cases/store/record_check.h"
#include "cases/store/slot_scan.h"
#include "engine/base/crc32.h"
#include "engine/base/file_util.h"

namespace fs = std::filesystem;

namespace {

// The largest int16_t, the type the header's file count is stored in (see the cast in AddCase); it
// also bounds every loop that probes data files by number.
constexpr int kMaxFiles = 32767;

// Reads the header exactly as stored, with no check; ReadHeader is the checked variant. Fails when
// bazi0.dat is shorter than a header.
bool ReadRawHeader(const DataFile& file, StoreHeader& header) {
    HeaderBytes bytes;
    if (!file.ReadFullAt(0, bytes.data(), bytes.size())) return false;
    header = DecodeHeader(bytes.data());
    return true;
}

// A count outside 0..kMaxSlots marks a damaged header: ReadHeader then falls back to SlotsOnDisk,
// and PlanImport refuses the store.
bool SlotCountPlausible(const StoreHeader& header) {
    return header.slotCount >= 0 && header.slotCount <= kMaxSlots;
}

// Records a file holds in full, from its size.
int32_t RecordsHeld(off_t size, int file) {
    // A trailing partial record is not counted, and the result is capped at kRecordsPerFile so an
    // overlong file never claims slots of the next one; a file no longer than its first-record
    // offset holds 0.
    off_t bytes = size - FirstRecordOffset(file);
    if (bytes <= 0) return 0;
    return static_cast<int32_t>(std::min<off_t>(bytes / static_cast<off_t>(kCaseRecordSize), kRecordsPerFile));
}

// The bytes of a slot whose case was lost (its file ended before it): marked
// deleted, so that it never shows up as a live case of zero bytes.
CaseBytes LostSlot(int32_t slot) {
    CaseRecord record{};
    record.number = slot;
    record.deleted = 1;
    return EncodeCase(record);
}

// A flag byte other than 0 or 1 makes a slot neither live nor deleted, so FindCases, ReadCases and
// FirstDeletedSlot all skip it.
bool IsDeleted(const unsigned char* bytes) { return bytes[caselayout::kDeleted] == 1; }
bool IsLive(const unsigned char* bytes) { return bytes[caselayout::kDeleted] == 0; }

// An import's new library is built in <program>/bazi_import_<process id>/;
// the file "commit" in it (holding the number of its data files) says that
// it is complete and is being switched in.
constexpr std::string_view kStagingPrefix = "bazi_import_";
constexpr const char* kCommitFile = "commit";

// Whether a file name ends in ".<tag><process id>" of a process that is gone.
bool LeftByDeadProcess(const std::string& name) {
    // Only the last occurrence of each tag is looked at; a tag whose tail is not all digits lets
    // the next tag be tried, while the first one followed by digits decides alone. E.g.
    // "bazi0.dat.part4242" goes only if process 4242 no longer exists.
    for (const char* tag : {".part", ".tmp"}) {
        std::size_t at = name.rfind(tag);
        if (at == std::string::npos) continue;
        std::string digits = name.substr(at + std::string_view(tag).size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 only probes; EPERM, a living process of another user, does not count as gone,
        // so its files are kept.
        return ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    return false;
}

void RemoveLeftoverParts(const std::string& folder) {
    std::error_code ec;
    // A listing error ends the loop quietly and removal errors are ignored; the same cleanup runs
    // at every Open that holds the lock.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        if (LeftByDeadProcess(it->path().filename().string())) fs::remove_all(it->path(), removeError);
    }
}

// The size a data file of a store with `slots` slots must have at least.
off_t NeededSize(int file, int32_t slots) {
    // E.g. with kRecordsPerFile + 3 slots, file 0 must hold a full share and file 1 must reach
    // FirstRecordOffset(1) plus 3 records.
    int32_t held = std::min(kRecordsPerFile, slots - file * kRecordsPerFile);
    return FirstRecordOffset(file) + static_cast<off_t>(held) * static_cast<off_t>(kCaseRecordSize);
}

// Builds the error value every failing StoreResult path returns; detail names the file or the
// holder concerned.
std::unexpected<StoreError> Fail(StoreFailure failure, std::string detail = {}) {
    return std::unexpected(StoreError{failure, std::move(detail)});
}

// The largest size a data file may have; PlanImport refuses a source file above it, as it would
// hold more slots than its share.
off_t FullSize(int file) {
    return FirstRecordOffset(file) + static_cast<off_t>(kRecordsPerFile) * static_cast<off_t>(kCaseRecordSize);
}

}  // namespace

StoreResult<void> MDataBase::Open(const std::string& programFolder, uint8_t kind, Access access) {
    // Joining with "" leaves the folder with a trailing separator, so the paths below are plain
    // concatenations.
    folder_ = fileutil::Join(programFolder, "");
    dataFolder_ = folder_ + "dat/";
    prefix_ = dataFolder_ + "bazi";
    firstFile_ = DataFilePath(prefix_, 0);
    reportFolder_ = folder_ + "bazi_f/";
    readOnly_ = access == Access::ReadOnly;

    std::error_code ec;
    // Read-only opening creates nothing, takes no lock and reads no generation; MayWrite refuses
    // every write before the generation would matter.
    if (readOnly_) {
        if (!fs::is_directory(dataFolder_, ec)) return Fail(StoreFailure::Io, "dat/");
        return {};
    }
    // Creation errors are not checked here; the directory test below and the lock decide.
    fs::create_directories(dataFolder_, ec);
    fs::create_directories(reportFolder_, ec);
    if (!fs::is_directory(reportFolder_, ec)) return Fail(StoreFailure::Io, "bazi_f/");

    LibraryLock lock(dataFolder_);
    // Without the lock the generation is only peeked, so that a write made after the other holder
    // is gone still notices a replacement made meanwhile.
    generation_ = lock.Held() ? lock.Generation() : LibraryLock::PeekGeneration(dataFolder_);
    // A writer that keeps the library is alive: its files are left to it.
    if (!lock.Held()) {
        // A library another writer holds still opens for reading; only one with no bazi0.dat yet
        // is Busy, since it cannot be created here.
        if (!fileutil::Exists(firstFile_)) return Fail(StoreFailure::Busy, lock.OtherHolder());
        return {};
    }
    // A switched-in import replaced the library, so the generation is raised before this instance
    // records it, and other open instances then get Replaced.
    if (CleanUpAfterKilledWriters()) lock.RaiseGeneration();
    generation_ = lock.Generation();
    DataFile first(firstFile_, DataFile::Mode::Create);
    if (!first.IsOpen()) return IoFailure();
    // A non-empty bazi0.dat means the library exists and its header is kept as it is; only an
    // empty file gets a fresh header.
    if (first.Size() != 0) return {};
    if (!WriteHeader(first, FreshHeader(kind))) return IoFailure();
    return {};
}

// Counts slots, deleted ones included; 0 when the header cannot be read.
int MDataBase::CaseCount() const {
    StoreHeader header;
    return ReadHeader(header) ? header.slotCount : 0;
}

// For a deleted slot the record is still filled but false is returned; an unsound slot leaves
// record untouched.
bool MDataBase::ReadCase(int number, CaseRecord& record) const {
    StoreHeader header;
    if (!ReadHeader(header) || number < 0 || number >= header.slotCount) return false;
    CaseBytes bytes;
    if (!SlotUsable(number, bytes.data())) return false;
    record = DecodeCase(bytes.data());
    return record.deleted == 0;
}

// Out-of-range numbers are skipped, as are deleted and unsound slots; live is called in the order
// of numbers.
void MDataBase::ReadCases(const std::vector<int>& numbers, const CaseVisitor& live) const {
    StoreHeader header;
    if (!ReadHeader(header)) return;
    // Runs of consecutive numbers (the usual list) are read a block at a time.
    constexpr std::size_t kBlockRecords = 256;
    std::vector<unsigned char> block(kBlockRecords * kCaseRecordSize);
    std::unique_ptr<DataFile> file;
    int openFile = -1;
    for (std::size_t i = 0; i < numbers.size();) {
        const int first = numbers[i];
        if (first < 0 || first >= header.slotCount) {
            ++i;
            continue;
        }
        const SlotAddress at = AddressOf(first);
        std::size_t run = 1;
        // A run grows while the numbers rise by one, stay below the slot count and stay in the
        // same data file, up to 256 records. E.g. {5, 6, 7, 9} gives one read of 3 records from
        // slot 5 and one of 1 record at 9.
        while (run < kBlockRecords && i + run < numbers.size() && numbers[i + run] == first + static_cast<int>(run) &&
               first + static_cast<int>(run) < header.slotCount &&
               AddressOf(first + static_cast<int32_t>(run)).file == at.file)
            ++run;
        // The open file is kept across runs in the same data file; numbers that jump between files
        // reopen it each time.
        if (at.file != openFile) {
            file = std::make_unique<DataFile>(DataFilePath(prefix_, at.file), DataFile::Mode::Read);
            openFile = at.file;
        }
        // A short read, as from a truncated file, yields fewer whole records, and the rest of the
        // run is skipped without a call.
        const std::size_t held = file->ReadAt(at.offset, block.data(), run * kCaseRecordSize) / kCaseRecordSize;
        for (std::size_t k = 0; k < held; ++k) {
            const unsigned char* bytes = block.data() + k * kCaseRecordSize;
            if (IsLive(bytes) && RecordSound(bytes)) live(first + static_cast<int>(k), DecodeCase(bytes));
        }
        i += run;
    }
}

// Unlike FindCases, deleted slots are passed too, with their flag decoded; only unsound ones are
// dropped.
void MDataBase::ReadAllSlots(const CaseVisitor& each) const {
    StoreHeader header;
    if (!ReadHeader(header)) return;
    ScanSlots(prefix_, 0, header.slotCount, [&](int32_t slot, const unsigned char* bytes) {
        if (RecordSound(bytes)) each(slot, DecodeCase(bytes));
        return true;
    });
}

// kMaxSlots is cut to the header's slot count in the overload below.
int MDataBase::ScanStore(const SlotVisitor& visit) const { return ScanStore(0, kMaxSlots, visit); }

int MDataBase::ScanStore(int32_t first, int32_t end, const SlotVisitor& visit) const {
    StoreHeader header;
    if (!ReadHeader(header)) return 0;
    // Unsound slots are stepped over without reaching visit, and visit returning false stops the
    // scan. The return is the header's slot count, not the number visited, and 0 when the header
    // cannot be read.
    ScanSlots(prefix_, first, std::min(end, header.slotCount), [&](int32_t slot, const unsigned char* bytes) {
        return !RecordSound(bytes) || visit(slot, bytes);
    });
    return header.slotCount;
}

// Only an existing, sound slot may be overwritten; the record is encoded as given, its own number
// and deleted fields included.
StoreResult<void> MDataBase::WriteCase(int number, const CaseRecord& record) {
    LibraryLock lock(dataFolder_);
    if (auto may = MayWrite(lock, true); !may) return may;
    StoreHeader header;
    if (!ReadHeader(header)) return IoFailure();
    if (number < 0 || number >= header.slotCount) return Fail(StoreFailure::Missing);
    CaseBytes bytes;
    // A damaged slot keeps its bytes for whoever mends the file by hand.
    if (!SlotUsable(number, bytes.data())) return IoFailure(number);
    bytes = EncodeCase(record);
    if (!WriteIntoSlot(number, 0, bytes.data(), bytes.size())) return IoFailure(number);
    return {};
}

// record.number and record.deleted are set here, so the caller's record comes back with the slot
// it got.
StoreResult<int> MDataBase::AddCase(CaseRecord& record) {
    LibraryLock lock(dataFolder_);
    if (auto may = MayWrite(lock, true); !may) return std::unexpected(std::move(may.error()));
    DataFile first(firstFile_, DataFile::Mode::Write);
    StoreHeader header;
    if (!first.IsOpen() || !ReadHeader(first, header)) return IoFailure();

    // The first sound deleted slot is looked for only when the header's reuse flag is set;
    // otherwise, or when none is found, the case is appended. E.g. slotCount 100 with reuse off
    // gives slot 100 and slotCount 101.
    int32_t slot = header.reuse ? FirstDeletedSlot(header.slotCount) : -1;
    bool reusing = slot >= 0;
    // A full store fails naming the data file of its last slot.
    if (!reusing && header.slotCount >= kMaxSlots) return IoFailure(header.slotCount - 1);
    if (!reusing) slot = header.slotCount;

    record.number = slot;
    record.deleted = 0;
    CaseBytes bytes = EncodeCase(record);
    // The record is written before the header, so within this call a failed write leaves the
    // header unchanged.
    bool written = reusing ? WriteIntoSlot(slot, 0, bytes.data(), bytes.size()) : AppendSlot(slot, bytes);
    if (!written) return IoFailure(slot);

    if (reusing) {
        header.deletedCount -= 1;
    } else {
        if (header.reuse) header.deletedCount = 0;  // counted slots that no longer exist
        header.slotCount = slot + 1;
        header.fileCount = static_cast<int16_t>(FilesForSlots(header.slotCount));
    }
    // Reuse is switched off once no deleted slot is counted, so later adds skip the scan of
    // FirstDeletedSlot.
    if (header.deletedCount == 0) header.reuse = 0;
    if (!WriteHeader(first, header)) return IoFailure();
    return slot;
}

StoreResult<void> MDataBase::DeleteCase(int number) { return DeleteCases({number}); }

StoreResult<void> MDataBase::DeleteCases(const std::vector<int>& numbers) { return SetDeletedFlags(numbers, 1); }

StoreResult<void> MDataBase::RestoreCases(const std::vector<int>& numbers) { return SetDeletedFlags(numbers, 0); }

// Only slots whose flag is the opposite of the new value are patched and counted, so deleting a
// case already deleted changes neither the slot nor deletedCount.
StoreResult<void> MDataBase::SetDeletedFlags(const std::vector<int>& numbers, uint8_t deleted) {
    LibraryLock lock(dataFolder_);
    if (auto may = MayWrite(lock, true); !may) return may;
    DataFile first(firstFile_, DataFile::Mode::Write);
    StoreHeader header;
    if (!first.IsOpen() || !ReadHeader(first, header)) return IoFailure();
    int32_t changed = 0;
    const StoreResult<void> patched = PatchSlots(header, numbers, deleted ? 0 : 1, [&](SlotPatch& patch, int number) {
        if (!patch.Write(number, caselayout::kDeleted, &deleted, 1)) return false;
        ++changed;
        return true;
    });
    // Without any change the header is not rewritten, and patched carries whatever failure was
    // found.
    if (changed == 0) return patched;
    if (deleted) {
        header.deletedCount += changed;
        // Reuse starts only once kReuseThreshold deletions accumulate; restoring lowers the count,
        // never below 0, and reuse stays on until it reaches 0.
        if (header.deletedCount >= kReuseThreshold) header.reuse = 1;
    } else {
        header.deletedCount = std::max<int32_t>(0, header.deletedCount - changed);
        if (header.deletedCount == 0) header.reuse = 0;
    }
    if (!WriteHeader(first, header)) return IoFailure();
    return patched;
}

// Passing 0 as the flag limits the change to live slots, so deleted ones keep their category; all
// 15 bytes of the field are written.
StoreResult<void> MDataBase::SetCategory(const std::vector<int>& numbers, const char (&category)[15]) {
    LibraryLock lock(dataFolder_);
    if (auto may = MayWrite(lock, true); !may) return may;
    StoreHeader header;
    if (!ReadHeader(header)) return IoFailure();
    return PatchSlots(header, numbers, 0, [&](SlotPatch& patch, int number) {
        return patch.Write(number, caselayout::kCategory, category, sizeof category);
    });
}

// deletedFlag is the flag a slot must have for change to be called. Every number is tried even
// after a failure; note keeps only the first, so the result names the earliest problem in the
// given order.
StoreResult<void> MDataBase::PatchSlots(const StoreHeader& header, const std::vector<int>& numbers,
                                        uint8_t deletedFlag, const std::function<bool(SlotPatch&, int)>& change) {
    SlotPatch patch(prefix_);
    StoreResult<void> result;
    const auto note = [&](std::unexpected<StoreError> failure) {
        if (result) result = std::move(failure);
    };
    for (const int number : numbers) {
        CaseBytes bytes;
        if (number < 0 || number >= header.slotCount)
            note(Fail(StoreFailure::Missing));
        else if (!patch.Read(number, 0, bytes.data(), bytes.size()) || !RecordSound(bytes.data()))
            note(IoFailure(number));  // a damaged slot is left as it is
        else if (bytes[caselayout::kDeleted] == deletedFlag && !change(patch, number))
            note(IoFailure(number));
    }
    // Finish runs even after failures, so the patches already made are completed; its own failure
    // is reported only when nothing failed before.
    if (!patch.Finish()) note(IoFailure());
    return result;
}

// A full scan of every slot; numbers come out in ascending order.
void MDataBase::FindCases(const SearchCriteria& criteria, std::vector<int>& numbers) const {
    numbers.clear();
    StoreHeader header;
    if (!ReadHeader(header)) return;
    const CaseSearch search(criteria);
    ScanSlots(prefix_, 0, header.slotCount, [&](int32_t slot, const unsigned char* bytes) {
        if (IsLive(bytes) && RecordSound(bytes) && search.Matches(bytes)) numbers.push_back(slot);
        return true;
    });
}

// The generation is not checked, so a replaced instance may still clear the library; raising it
// first makes every other open instance see Replaced.
StoreResult<void> MDataBase::DeleteAll() {
    LibraryLock lock(dataFolder_);
    if (auto may = MayWrite(lock, false); !may) return may;
    lock.RaiseGeneration();
    generation_ = lock.Generation();
    StoreHeader header;
    int files = FilesOnDisk();
    // Taking the larger of the consecutive files found and the header's count also removes files
    // the header counts beyond a gap.
    if (ReadHeader(header)) files = std::max<int>(files, header.fileCount);
    StoreResult<void> result;
    for (int k = 0; k < files; ++k)
        if (!filecopy::RemoveFile(DataFilePath(prefix_, k)) && result) result = IoFailure(k * kRecordsPerFile);
    if (!filecopy::RemoveReports(reportFolder_)) return Fail(StoreFailure::Io, "bazi_f/");
    return result;
}

// Collects readable findings without changing anything; damage.records counts slots that are
// missing or cannot be cases.
StoreDamage MDataBase::Inspect() const {
    StoreDamage damage;
    const auto name = [&](const std::string& path, const std::string& shown) {
        const fileutil::FileKind kind = fileutil::KindAt(path);
        if (kind != fileutil::FileKind::Regular && kind != fileutil::FileKind::Missing)
            damage.lines.push_back(shown + " 不是普通文件（" + libraryfolder::KindName(path) + "），未读取");
    };
    name(dataFolder_ + "bazi.lock", "dat/bazi.lock");
    StoreHeader raw;
    // The raw header is what an implausible slot count is reported from; InspectSlots walks the
    // checked count.
    if (ReadRawHeader(DataFile(firstFile_, DataFile::Mode::Read), raw)) {
        InspectSlots(raw, damage);
    } else {
        name(firstFile_, "dat/bazi0.dat");
        if (fileutil::KindAt(firstFile_) == fileutil::FileKind::Regular)
            damage.lines.push_back("dat/bazi0.dat 没有完整的文件头");
    }
    for (const std::string& entry : libraryfolder::ListReports(reportFolder_).other)
        damage.lines.push_back(entry + " 不是普通文件，未读取");
    return damage;
}

void MDataBase::InspectSlots(const StoreHeader& raw, StoreDamage& damage) const {
    // The first findings are named, the rest only counted.
    constexpr std::size_t kNamed = 10;
    // kNamed counts every line in damage, those Inspect added before included.
    int unnamed = 0;
    const auto note = [&](std::string line) {
        if (damage.lines.size() < kNamed)
            damage.lines.push_back(std::move(line));
        else
            ++unnamed;
    };
    StoreHeader header;
    // The result is not checked: Inspect calls this only after the raw header was read.
    ReadHeader(header);
    if (!SlotCountPlausible(raw))
        note("dat/bazi0.dat 的文件头记有 " + std::to_string(raw.slotCount) + " 条记录，不可能");
    // Slots the header counts that no data file holds.
    for (int k = 0; k < FilesForSlots(header.slotCount); ++k) {
        const std::string path = DataFilePath(prefix_, k);
        const std::string shown = "dat/bazi" + std::to_string(k) + ".dat";
        // E.g. with kRecordsPerFile + 5 slots, file 1 must hold 5 records; if it holds 2,
        // damage.records grows by 3.
        const int32_t needed = std::min(kRecordsPerFile, header.slotCount - k * kRecordsPerFile);
        DataFile file(path, DataFile::Mode::Read);
        const int32_t held = file.IsOpen() ? RecordsHeld(file.Size(), k) : 0;
        if (held >= needed) continue;
        damage.records += needed - held;
        const fileutil::FileKind kind = fileutil::KindAt(path);
        // A missing or short plain file reports only its absent records; a file of another kind is
        // not read, and all it should hold is named.
        note(kind == fileutil::FileKind::Regular || kind == fileutil::FileKind::Missing
                 ? shown + " 缺少文件头所记的 " + std::to_string(needed - held) + " 条记录"
                 : shown + " 不是普通文件（" + libraryfolder::KindName(path) + "），其中 " + std::to_string(needed) +
                       " 条记录未读取");
    }
    // Slots that cannot be cases.
    ScanSlots(prefix_, 0, header.slotCount, [&](int32_t slot, const unsigned char* bytes) {
        // An empty text means a sound record; each unsound slot counts once, whatever its deleted
        // flag.
        const std::string fault = RecordDamage(bytes);
        if (fault.empty()) return true;
        ++damage.records;
        note("第 " + std::to_string(slot) + " 号记录：" + fault);
        return true;
    });
    if (unnamed > 0) damage.lines.push_back("另有 " + std::to_string(unnamed) + " 处损坏未列出");
}

// The header's file count, not the slot count, bounds the copy.
std::vector<std::string> MDataBase::DataFilesToCopy(const StoreHeader& header) const {
    std::vector<std::string> files;
    // A file missing or not plain ends the row: the files after it could not
    // keep their numbers.
    for (int k = 0; k < header.fileCount; ++k) {
        std::string path = DataFilePath(prefix_, k);
        if (fileutil::KindAt(path) != fileutil::FileKind::Regular) break;
        files.push_back(std::move(path));
    }
    return files;
}

TransferResult MDataBase::ExportTo(const std::string& folder, const filecopy::StopCheck& stopped) const {
    TransferResult result;
    std::string target = fileutil::Join(folder, "");
    std::error_code ec;
    fs::create_directories(target, ec);
    // Exporting into the library's own data or report folder would copy files onto themselves.
    if (filecopy::SameFolder(target, dataFolder_) || filecopy::SameFolder(target + "bazi_f", reportFolder_)) {
        result.status = TransferStatus::OwnStore;
        return result;
    }
    StoreHeader header;
    if (!ReadHeader(header)) {
        result.status = TransferStatus::NoStore;
        return result;
    }
    // Only what this export wrote may be taken back.
    const bool fresh = fs::is_empty(target, ec) && !ec;
    const libraryfolder::CopyResult copy = libraryfolder::WriteCopy(
        DataFilesToCopy(header), reportFolder_, target, [&] { return fresh && stopped && stopped(); });
    if (copy.stopped) {
        std::vector<fs::path> written;
        // The entries are gathered first so that the folder is not changed while it is being
        // listed.
        for (const fs::directory_entry& entry : fs::directory_iterator(target, ec)) written.push_back(entry.path());
        for (const fs::path& path : written) fs::remove_all(path, ec);
        return {TransferStatus::Stopped, 0, 0, {}};
    }
    return {copy.ok ? TransferStatus::Done : TransferStatus::Failed, copy.dataFiles, copy.reports, {}};
}

// The plan PlanImport fills and ImportFrom copies from.
struct MDataBase::ImportSource {
    std::string folder;                // the chosen file's folder, with a trailing "/"
    int dataFiles = 0;                 // data files that hold the header's slots
    std::vector<long long> reports;    // numbers of the reports to take
    std::map<std::string, libraryfolder::Entry> recorded;  // the folder's record, by name; empty without one
};

namespace {

using libraryfolder::Entry;

// Whether the file at path is a plain file of the size and checksum the
// record gives.
bool Matches(const std::string& path, const Entry& entry) {
    // Links are refused, so a link never passes for the recorded file.
    std::string bytes;
    return fileutil::ReadAll(path, bytes, fileutil::Links::Refuse) && bytes.size() == entry.size &&
           crc32::Of(bytes) == entry.crc;
}

// Reads the folder's record; false when there is one that cannot be read.
bool ReadRecord(const std::string& folder, std::map<std::string, Entry>& recorded, bool& present) {
    // A missing record is no error: present turns false and the folder is judged by its reports.
    // Anything else at that path must be read, within 64 MiB, and parse.
    const std::string path = folder + libraryfolder::kContentsFile;
    present = fileutil::KindAt(path) != fileutil::FileKind::Missing;
    if (!present) return true;
    std::string text;
    libraryfolder::Contents contents;
    if (!fileutil::ReadAll(path, text, fileutil::Links::Refuse, 64u << 20) || !libraryfolder::Parse(text, contents))
        return false;
    for (const Entry& entry : contents.files) recorded[entry.name] = entry;
    return true;
}

// Ranks Done, Partial, Unfinished, then any other status; on a tie the first is kept. E.g.
// Worst(Partial, Done) is Partial.
TransferStatus Worst(TransferStatus a, TransferStatus b) {
    auto rank = [](TransferStatus s) {
        return s == TransferStatus::Done ? 0 : s == TransferStatus::Partial ? 1 : s == TransferStatus::Unfinished ? 2 : 3;
    };
    return rank(a) >= rank(b) ? a : b;
}

}  // namespace

// The first hard refusal ends the plan, in the order own folder, chosen file, header, data file
// sizes, unfinished marker, record; the reports then set Partial or Unfinished.
ImportCheck MDataBase::PlanImport(const std::string& path, ImportSource& source) const {
    ImportCheck check;
    fs::path chosen(path);
    // A bare file name means the current folder.
    source.folder = fileutil::Join(chosen.has_parent_path() ? chosen.parent_path().string() : ".", "");
    const auto refuse = [&check](TransferStatus status) {
        check.status = status;
        return check;
    };
    if (filecopy::SameFolder(source.folder, dataFolder_) ||
        filecopy::SameFolder(source.folder + "bazi_f", reportFolder_))
        return refuse(TransferStatus::OwnStore);
    if (fileutil::KindAt(path) != fileutil::FileKind::Regular) {
        if (fileutil::KindAt(path) != fileutil::FileKind::Missing)
            check.damaged.push_back(chosen.filename().string() + "（" + libraryfolder::KindName(path) + "）");
        return refuse(TransferStatus::NoStore);
    }
    StoreHeader header;
    if (!ReadRawHeader(DataFile(path, DataFile::Mode::Read), header)) return refuse(TransferStatus::NoStore);
    // The file count may exceed what the slots need, never fall short of it.
    const bool plausible = header.kind == 0 && SlotCountPlausible(header) && header.deletedCount >= 0 &&
                           header.deletedCount <= header.slotCount && header.reuse <= 1 &&
                           header.fileCount >= FilesForSlots(header.slotCount);
    if (!plausible) return refuse(TransferStatus::NoStore);
    source.dataFiles = FilesForSlots(header.slotCount);
    const std::string prefix = source.folder + "bazi";
    for (int k = 0; k < source.dataFiles; ++k) {
        const std::string file = DataFilePath(prefix, k);
        if (fileutil::KindAt(file) != fileutil::FileKind::Regular &&
            fileutil::KindAt(file) != fileutil::FileKind::Missing)
            check.damaged.push_back("bazi" + std::to_string(k) + ".dat（" + libraryfolder::KindName(file) + "）");
        DataFile data(file, DataFile::Mode::Read);
        const off_t size = data.IsOpen() ? data.Size() : -1;
        // A missing data file gives size -1 and refuses the store, as does one too short for its
        // slots or longer than a full file; a non-plain kind is noted in damaged first.
        if (size < NeededSize(k, header.slotCount) || size > FullSize(k)) return refuse(TransferStatus::NoStore);
    }

    // A copy cut off midway is never taken, whatever it holds.
    if (fileutil::KindAt(source.folder + libraryfolder::kUnfinishedFile) != fileutil::FileKind::Missing)
        return refuse(TransferStatus::Unfinished);
    bool hasRecord = false;
    if (!ReadRecord(source.folder, source.recorded, hasRecord)) {
        check.damaged.push_back(libraryfolder::kContentsFile);
        return refuse(TransferStatus::Unfinished);
    }
    const std::string reportFolder = source.folder + "bazi_f/";
    const libraryfolder::ReportEntries entries = libraryfolder::ListReports(reportFolder);
    // Report entries that are not plain files are left out, which makes the import Partial at
    // best.
    check.leftOut = entries.other;
    if (!check.leftOut.empty()) check.status = TransferStatus::Partial;
    if (hasRecord) {
        for (const auto& [name, entry] : source.recorded) {
            const std::string file = source.folder + name;
            // Only names under "bazi_f/" get a report number; others, such as data files, get -1
            // and are still checked against the record.
            const long long number = name.starts_with("bazi_f/") ? libraryfolder::ReportNumber(name.substr(7)) : -1;
            const fileutil::FileKind kind = fileutil::KindAt(file);
            // What is not a plain file is already among the left-out entries.
            if (number >= 0 && kind != fileutil::FileKind::Regular && kind != fileutil::FileKind::Missing) continue;
            if (kind == fileutil::FileKind::Missing)
                check.missing.push_back(name);
            else if (!Matches(file, entry))
                check.damaged.push_back(name);
            else if (number >= 0)
                source.reports.push_back(number);
        }
        // A recorded file missing or changed means the copy is incomplete: Unfinished, which
        // ImportFrom never accepts.
        if (!check.missing.empty() || !check.damaged.empty()) check.status = TransferStatus::Unfinished;
        return check;
    }
    // A folder of an earlier version: whole when every live case has its report.
    for (const long long number : entries.plain)
        if (number < header.slotCount) source.reports.push_back(number);
    ScanSlots(prefix, 0, header.slotCount, [&](int32_t slot, const unsigned char* bytes) {
        if (IsLive(bytes) && RecordSound(bytes) &&
            !std::binary_search(entries.plain.begin(), entries.plain.end(), static_cast<long long>(slot))) {
            const std::string name = "bazi_f/" + libraryfolder::ReportName(slot);
            // A report already left out as not a plain file is not listed as missing too.
            if (std::find_if(check.leftOut.begin(), check.leftOut.end(),
                             [&](const std::string& s) { return s.starts_with(name + "（"); }) == check.leftOut.end())
                check.missing.push_back(name);
        }
        return true;
    });
    // Missing reports make the folder Partial, taken by ImportFrom only with allowPartial.
    if (!check.missing.empty()) check.status = Worst(check.status, TransferStatus::Partial);
    return check;
}

// Runs the same checks as ImportFrom and discards the plan.
ImportCheck MDataBase::InspectImportSource(const std::string& path) const {
    ImportSource source;
    return PlanImport(path, source);
}

TransferResult MDataBase::ImportFrom(const std::string& path, bool allowPartial) {
    TransferResult result;
    ImportSource source;
    result.status = PlanImport(path, source).status;
    // Unfinished, NoStore and OwnStore always end the import here.
    if (result.status == TransferStatus::Partial && allowPartial) result.status = TransferStatus::Done;
    if (result.status != TransferStatus::Done) return result;
    LibraryLock lock(dataFolder_);
    // No generation is checked: the import replaces whatever library is there; a busy lock is
    // reported with its holder.
    if (auto may = MayWrite(lock, false); !may) {
        result.status = TransferStatus::Busy;
        result.busyWith = may.error().detail;
        return result;
    }

    // The new library is built completely before anything of the old one goes;
    // every name in it is the library's own, never one read from the source.
    const std::string staging = folder_ + std::string(kStagingPrefix) + std::to_string(getpid()) + "/";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging + "bazi_f", ec);
    bool ok = !ec;
    // Each copy must be the file the source's record describes, when it has one.
    const auto copy = [&](const std::string& name, bool durable) {
        uint32_t crc = 0;
        if (!filecopy::CopyReplacing(source.folder + name, staging + name, durable, &crc)) return false;
        const auto recorded = source.recorded.find(name);
        return recorded == source.recorded.end() || recorded->second.crc == crc;
    };
    // ok ends both loops at the first failed copy; the counts cover the files copied before it.
    for (int k = 0; ok && k < source.dataFiles; ++k) {
        ok = copy("bazi" + std::to_string(k) + ".dat", true);
        if (ok) ++result.dataFiles;
    }
    for (std::size_t i = 0; ok && i < source.reports.size(); ++i) {
        ok = copy("bazi_f/" + libraryfolder::ReportName(source.reports[i]), false);
        if (ok) ++result.reportFiles;
    }
    // Everything staged is on the disk before the commit says it is complete.
    ok = ok && fileutil::SyncFileSystem(staging + "bazi_f") && fileutil::SyncFolder(staging);
    // The commit holds the data file count SwitchIn needs; written atomically, it is either whole
    // or absent.
    ok = ok && fileutil::WriteAtomically(staging + kCommitFile, std::to_string(source.dataFiles),
                                         fileutil::Links::Refuse);
    if (!ok) {
        fs::remove_all(staging, ec);
        return {TransferStatus::Failed, 0, 0, {}};
    }
    // The generation is raised before the switch so that other open instances refuse to write into
    // the new library.
    lock.RaiseGeneration();
    generation_ = lock.Generation();
    SwitchIn(staging);
    return result;
}

// Each step can be repeated: staged files already renamed are gone, so a switch cut off by a kill
// is finished by the next Open through CleanUpAfterKilledWriters.
void MDataBase::SwitchIn(const std::string& staging) {
    std::string count;
    fileutil::ReadAll(staging + kCommitFile, count);
    // An unreadable or zero count becomes 1 and large counts stop at kMaxFiles. E.g. "3" renames
    // bazi0 to bazi2 into place and removes bazi3 and the consecutive files after it.
    const int files = std::clamp(std::atoi(count.c_str()), 1, kMaxFiles);
    std::error_code ec;
    // Each data file is replaced by a rename, which no kill can cut in half.
    for (int k = 0; k < files; ++k) {
        const std::string staged = DataFilePath(staging + "bazi", k);
        if (fileutil::Exists(staged)) fs::rename(staged, DataFilePath(prefix_, k), ec);
    }
    // Removal stops at the first absent number, so old files beyond a gap stay.
    for (int k = files; k < kMaxFiles && fileutil::Exists(DataFilePath(prefix_, k)); ++k)
        fs::remove(DataFilePath(prefix_, k), ec);
    // The report folders trade places: the old one is set aside, then the
    // new one moves in.
    const std::string stagedReports = staging + "bazi_f";
    if (fs::exists(stagedReports, ec)) {
        // The old reports move inside the staging folder and are removed with it below.
        if (fs::exists(reportFolder_, ec)) fs::rename(fileutil::Join(folder_, "bazi_f"), staging + "old_bazi_f", ec);
        fs::rename(stagedReports, fileutil::Join(folder_, "bazi_f"), ec);
    }
    // The new names reach the disk before the commit goes: a staging folder
    // without one is dropped.
    fileutil::SyncFolder(dataFolder_);
    fileutil::SyncFolder(folder_);
    // The commit goes before the rest, so a kill during removal leaves an uncommitted folder that
    // the next cleanup only drops.
    fs::remove(staging + kCommitFile, ec);
    fs::remove_all(staging, ec);
}

// Runs from Open only while the lock is held. Returns whether a committed import was switched in,
// which makes Open raise the generation.
bool MDataBase::CleanUpAfterKilledWriters() {
    bool switched = false;
    std::error_code ec;
    std::vector<fs::path> staged;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(kStagingPrefix)) staged.push_back(it->path());
    for (const fs::path& staging : staged) {
        std::error_code removeError;
        // A committed folder is complete and is finished; one without a commit may be partial and
        // is discarded.
        if (fileutil::Exists((staging / kCommitFile).string())) {
            SwitchIn(fileutil::Join(staging.string(), ""));
            switched = true;
        } else
            fs::remove_all(staging, removeError);
    }
    RemoveLeftoverParts(dataFolder_);
    RemoveLeftoverParts(reportFolder_);
    // Backups cut off midway (bazi_backup_….part<process id>).
    RemoveLeftoverParts(folder_);
    return switched;
}

// Names the data file holding the slot; negative slots name bazi0.dat. E.g. slot kRecordsPerFile
// names dat/bazi1.dat.
std::unexpected<StoreError> MDataBase::IoFailure(int32_t slot) const {
    return Fail(StoreFailure::Io, "dat/bazi" + std::to_string(AddressOf(std::max(slot, 0)).file) + ".dat");
}

// checkGeneration is false for DeleteAll and ImportFrom, which replace the whole library.
StoreResult<void> MDataBase::MayWrite(const LibraryLock& lock, bool checkGeneration) const {
    if (readOnly_) return Fail(StoreFailure::ReadOnly);
    if (!lock.Opened()) return Fail(StoreFailure::Io, "dat/bazi.lock");
    if (!lock.Held()) return Fail(StoreFailure::Busy, lock.OtherHolder());
    if (checkGeneration && lock.Generation() != generation_) return Fail(StoreFailure::Replaced);
    return {};
}

std::string MDataBase::ReportFile(int number) const {
    return reportFolder_ + std::to_string(number) + ".rtf";
}

bool MDataBase::ReadHeader(const DataFile& first, StoreHeader& header) const {
    StoreHeader raw;
    if (!ReadRawHeader(first, raw)) return false;
    // An implausible slot count is replaced by what the data files hold, so reads never go past
    // kMaxSlots on a damaged header.
    header = Trusted(raw, SlotCountPlausible(raw) ? raw.slotCount : SlotsOnDisk());
    return true;
}

bool MDataBase::ReadHeader(StoreHeader& header) const {
    return ReadHeader(DataFile(firstFile_, DataFile::Mode::Read), header);
}

bool MDataBase::WriteHeader(DataFile& first, const StoreHeader& header) const {
    HeaderBytes bytes = EncodeHeader(header);
    // The flush is part of success, so a header that did not reach the file fails the call.
    return first.WriteAt(0, bytes.data(), bytes.size()) && first.Flush();
}

int MDataBase::FilesOnDisk() const {
    int files = 0;
    while (files < kMaxFiles && fileutil::Exists(DataFilePath(prefix_, files))) ++files;
    return files;
}

int32_t MDataBase::SlotsOnDisk() const {
    int files = FilesOnDisk();
    if (files == 0) return 0;
    int last = files - 1;
    DataFile file(DataFilePath(prefix_, last), DataFile::Mode::Read);
    // E.g. with three files: 2 × kRecordsPerFile plus the whole records in bazi2.dat.
    return last * kRecordsPerFile + RecordsHeld(file.Size(), last);
}

bool MDataBase::SlotUsable(int32_t slot, unsigned char* bytes) const {
    return ReadSlot(slot, bytes) && RecordSound(bytes);
}

bool MDataBase::ReadSlot(int32_t slot, unsigned char* bytes) const {
    SlotAddress at = AddressOf(slot);
    DataFile file(DataFilePath(prefix_, at.file), DataFile::Mode::Read);
    // A slot cut off by the end of its file fails this read and so is never usable.
    return file.ReadFullAt(at.offset, bytes, kCaseRecordSize);
}

bool MDataBase::WriteIntoSlot(int32_t slot, std::size_t within, const void* bytes, std::size_t size) {
    SlotPatch patch(prefix_);
    // The write counts only once Finish succeeds.
    return patch.Write(slot, within, bytes, size) && patch.Finish();
}

bool MDataBase::AppendSlot(int32_t slot, const CaseBytes& bytes) {
    SlotAddress at = AddressOf(slot);
    DataFile file(DataFilePath(prefix_, at.file), DataFile::Mode::Create);
    if (!file.IsOpen()) return false;
    off_t size = file.Size();
    if (size < 0) return false;
    // Slots the header counts but the file lost are marked deleted first.
    for (int32_t lost = at.file * kRecordsPerFile + RecordsHeld(size, at.file); lost < slot; ++lost) {
        CaseBytes mark = LostSlot(lost);
        if (!file.WriteAt(AddressOf(lost).offset, mark.data(), mark.size())) return false;
    }
    return file.WriteAt(at.offset, bytes.data(), bytes.size()) && file.Flush();
}

// Returns -1 when there is no sound deleted slot; AddCase then appends.
int32_t MDataBase::FirstDeletedSlot(int32_t slotCount) const {
    int32_t found = -1;
    ScanSlots(prefix_, 0, slotCount, [&](int32_t slot, const unsigned char* bytes) {
        if (!IsDeleted(bytes) || !RecordSound(bytes)) return true;
        found = slot;
        return false;
    });
    return found;
}
