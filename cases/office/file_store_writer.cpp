/*
 * Writes the data files of a file library in one pass. Add fills every number passed over with a
 * deleted record, and Put encodes each record into block_, switching to the next data file when
 * the slot's address says so. Flush writes block_ out, and Finish writes the real header over the
 * zeros reserved at the start of file 0. Once an open or write fails, ok_ stays false and stops
 * every later write.
 */
#include "cases/office/file_store_writer.h"

#include "cases/store/store_layout.h"

namespace office {

namespace {

// Records gathered before a write.
constexpr std::size_t kBlockRecords = 4096;

}  // namespace

FileStoreWriter::FileStoreWriter(std::string prefix) : prefix_(std::move(prefix)) {
    block_.reserve(kBlockRecords * kCaseRecordSize);
}

bool FileStoreWriter::Add(const CaseRecord& record) {
    // Example: with slots 0 to 2 written, a record numbered 5 first puts deleted records 3 and 4,
    // so it lands in slot 5.
    while (ok_ && slots_ < record.number) {
        CaseRecord gap{};
        gap.number = slots_;
        gap.deleted = 1;
        ++deleted_;
        Put(gap);
    }
    return ok_ && Put(record);
}

bool FileStoreWriter::Put(const CaseRecord& record) {
    // A record that begins the next data file sends the block to the last.
    if (AddressOf(slots_).file != file_ && !Flush()) return false;
    // The block belongs to the old file, so it must be flushed before out_ switches, or its
    // records would land in the new file.
    if (AddressOf(slots_).file != file_) {
        out_.close();
        file_ = AddressOf(slots_).file;
        out_.open(DataFilePath(prefix_, file_), std::ios::binary | std::ios::trunc);
        // File 0 begins with the header, written by Finish.
        if (file_ == 0) out_.write(std::string(kStoreHeaderSize, '\0').data(), kStoreHeaderSize);
        ok_ = static_cast<bool>(out_);
    }
    const CaseBytes bytes = EncodeCase(record);
    block_.insert(block_.end(), bytes.begin(), bytes.end());
    ++slots_;
    // The block is written out only when it holds kBlockRecords records; until then the result is
    // true.
    return block_.size() < kBlockRecords * kCaseRecordSize || Flush();
}

bool FileStoreWriter::Flush() {
    if (!block_.empty()) out_.write(reinterpret_cast<const char*>(block_.data()), static_cast<std::streamsize>(block_.size()));
    block_.clear();
    return ok_ = ok_ && static_cast<bool>(out_);
}

bool FileStoreWriter::Finish() {
    // file_ is still -1 only when Put never ran, so file 0 does not exist yet and is made here
    // with just its header.
    if (file_ < 0) {  // no case: the header alone
        file_ = 0;
        out_.open(DataFilePath(prefix_, 0), std::ios::binary | std::ios::trunc);
        out_.write(std::string(kStoreHeaderSize, '\0').data(), kStoreHeaderSize);
    }
    Flush();
    out_.close();
    StoreHeader header = FreshHeader(0);
    header.slotCount = slots_;
    header.deletedCount = deleted_;
    header.fileCount = static_cast<int16_t>(FilesForSlots(slots_));
    const HeaderBytes bytes = EncodeHeader(header);
    // Opened for both input and output, so it does not truncate: the header overwrites the zero
    // placeholder and leaves the records behind it.
    std::fstream first(DataFilePath(prefix_, 0), std::ios::binary | std::ios::in | std::ios::out);
    first.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    first.close();
    return ok_ && !out_.fail() && static_cast<bool>(first);
}

}  // namespace office
