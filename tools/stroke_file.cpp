/*
 * Reads a file of fixed-size records, one per GB2312 character of rows 16 to 87, stored row after
 * row so that a character's two bytes give its record's offset. RecordIndex turns the bytes into
 * that position. ReadRecord fetches one record with a positioned read, and ReadAllRecords decodes
 * the whole file at once; both go through Decode for the byte layout.
 */
#include "tools/stroke_file.h"

#include <unistd.h>

#include <algorithm>

#include "engine/base/file_util.h"
#include "engine/base/data_folder.h"

namespace strokes {

namespace {

constexpr int kFirstRow = 16;
constexpr int kLastRow = 87;
constexpr int kColumns = 94;

StrokeRecord Decode(const unsigned char* bytes) {
    StrokeRecord r;
    r.code[0] = bytes[0];
    r.code[1] = bytes[1];
    // The count is stored low byte first.
    r.count = static_cast<std::int16_t>(bytes[2] | (bytes[3] << 8));
    return r;
}

}  // namespace

std::string StrokeFilePath(std::string_view programFolder) {
    return datafolder::ShippedFile(programFolder, "dat/hzlen.dat");
}

// Bytes 0xB0 0xA1 (row 16, column 1) are record 0, and each further row adds 94 records; bytes
// outside rows 16–87 or columns 1–94 give −1.
int RecordIndex(unsigned char first, unsigned char second) {
    // A GB2312 byte is 0xA0 + its row or column number.
    const int row = first - 0xA0;
    const int column = second - 0xA0;
    if (row < kFirstRow || row > kLastRow || column < 1 || column > kColumns) return -1;
    return (row - kFirstRow) * kColumns + column - 1;
}

bool ReadRecord(const std::string& path, int index, StrokeRecord& record) {
    if (index < 0 || index >= kRecordCount) return false;
    // A plain file only: a FIFO in its place is never waited on.
    const int fd = fileutil::OpenRegularForReading(path);
    if (fd < 0) return false;
    unsigned char bytes[kRecordSize];
    const ssize_t n = ::pread(fd, bytes, kRecordSize, static_cast<off_t>(index) * kRecordSize);
    ::close(fd);
    if (n != static_cast<ssize_t>(kRecordSize)) return false;
    record = Decode(bytes);
    return true;
}

std::vector<StrokeRecord> ReadAllRecords(const std::string& path) {
    std::vector<StrokeRecord> records;
    std::string bytes;
    if (!fileutil::ReadAll(path, bytes)) return records;
    // Reading stops at kRecordCount records and drops a short trailing record; a failed read gives
    // an empty vector.
    const std::size_t n = std::min<std::size_t>(bytes.size() / kRecordSize, kRecordCount);
    records.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        records.push_back(Decode(reinterpret_cast<const unsigned char*>(bytes.data()) + i * kRecordSize));
    return records;
}

}  // namespace strokes
