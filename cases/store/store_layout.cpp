/*
 * Converts the store header to and from little-endian bytes at fixed offsets, and repairs the
 * fields of a header read from disk. AddressOf maps a slot number to its data file and byte
 * offset. File 0 starts its records after the header; every other file starts them at 0.
 */
#include "cases/store/store_layout.h"

#include <algorithm>

#include "cases/store/case_record.h"
#include "cases/store/little_endian.h"

HeaderBytes EncodeHeader(const StoreHeader& header) {
    // Bytes 1 to 3 and byte 13 stay zero.
    HeaderBytes bytes{};
    bytes[0] = header.kind;
    le::PutI32(&bytes[4], header.slotCount);
    le::PutI32(&bytes[8], header.deletedCount);
    bytes[12] = header.reuse;
    le::PutI16(&bytes[14], header.fileCount);
    return bytes;
}

StoreHeader DecodeHeader(const unsigned char* bytes) {
    StoreHeader header{};
    header.kind = bytes[0];
    header.slotCount = le::GetI32(bytes + 4);
    header.deletedCount = le::GetI32(bytes + 8);
    header.reuse = bytes[12];
    header.fileCount = le::GetI16(bytes + 14);
    return header;
}

StoreHeader FreshHeader(uint8_t kind) {
    // A new store has no slots and a single file.
    return StoreHeader{kind, 0, 0, 0, 1};
}

int FilesForSlots(int32_t slots) {
    // 0 slots gives 1 file, kRecordsPerFile slots give 1, and kRecordsPerFile + 1 give 2.
    return slots <= 0 ? 1 : (slots - 1) / kRecordsPerFile + 1;
}

StoreHeader Trusted(StoreHeader header, int32_t slotsOnDisk) {
    // The fields are repaired in order, each against the ones before it. For example, a
    // deletedCount of −3 becomes 0, which then forces reuse to 0.
    if (header.slotCount < 0 || header.slotCount > kMaxSlots) header.slotCount = slotsOnDisk;
    header.deletedCount = std::clamp(header.deletedCount, 0, header.slotCount);
    header.reuse = header.reuse != 0 && header.deletedCount > 0 ? 1 : 0;
    header.fileCount = static_cast<int16_t>(
        std::max<int>(header.fileCount, FilesForSlots(header.slotCount)));
    return header;
}

off_t FirstRecordOffset(int file) {
    return file == 0 ? static_cast<off_t>(kStoreHeaderSize) : 0;
}

SlotAddress AddressOf(int32_t slot) {
    // Slot kRecordsPerFile is the first record of file 1, at offset 0.
    int file = slot / kRecordsPerFile;
    off_t inFile = static_cast<off_t>(slot % kRecordsPerFile) * static_cast<off_t>(kCaseRecordSize);
    return {file, FirstRecordOffset(file) + inFile};
}

std::string DataFilePath(std::string_view prefix, int file) {
    return std::string(prefix) + std::to_string(file) + ".dat";
}
