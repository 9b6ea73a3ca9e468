#include "cases/store/slot_scan.h"

#include <algorithm>
#include <vector>

#include "cases/store/case_record.h"
#include "cases/store/data_file.h"
#include "cases/store/mapped_read.h"
#include "cases/store/store_layout.h"

namespace {

// About 5 MB per block.
constexpr int32_t kBlockRecords = 4096;

// Visits the slots first … first + count − 1, all of one file, as far as the
// file holds them in full; false when the visitor asked to stop.
bool ScanFile(const std::string& path, int32_t first, int32_t count, std::vector<unsigned char>& buffer,
              const SlotVisitor& visit) {
    DataFile data(path, DataFile::Mode::Read);
    if (!data.IsOpen()) return true;
    const off_t start = AddressOf(first).offset;
    const off_t size = data.Size();
    const auto held = static_cast<int32_t>(
        std::clamp<off_t>((size - start) / static_cast<off_t>(kCaseRecordSize), 0, count));
    for (int32_t done = 0; done < held;) {
        const int32_t records = std::min(kBlockRecords, held - done);
        const off_t offset = start + static_cast<off_t>(done) * static_cast<off_t>(kCaseRecordSize);
        const std::size_t bytes = static_cast<std::size_t>(records) * kCaseRecordSize;
        MappedBytes mapped(data, offset, bytes);
        const unsigned char* block = mapped.Data();
        // Where the file cannot be mapped, the block is read instead.
        if (!block) {
            buffer.resize(bytes);
            if (data.ReadAt(offset, buffer.data(), bytes) != bytes) return true;
            block = buffer.data();
        }
        // A record is touched before it is visited: bytes the file no longer
        // holds (cut short meanwhile, or unreadable) end the file's slots.
        MappedRead guard;
        for (int32_t i = 0; i < records; ++i) {
            const unsigned char* record = block + static_cast<std::size_t>(i) * kCaseRecordSize;
            if (!guard.Touch(record, kCaseRecordSize)) return true;
            if (!visit(first + done + i, record)) return false;
        }
        done += records;
    }
    return true;
}

}  // namespace

void ScanSlots(const std::string& prefix, int32_t first, int32_t end, const SlotVisitor& visit) {
    std::vector<unsigned char> buffer;
    for (int32_t slot = std::max(first, 0); slot < end;) {
        const int file = AddressOf(slot).file;
        const int32_t fileEnd = std::min(end, (file + 1) * kRecordsPerFile);
        if (!ScanFile(DataFilePath(prefix, file), slot, fileEnd - slot, buffer, visit)) return;
        slot = fileEnd;
    }
}
