/*
 * Keeps one write-mode DataFile per file number, opened lazily the first time a slot in that file
 * is touched. Read and Write locate a slot through AddressOf and refuse any slot its file does not
 * hold in full. Finish flushes the opened files once, and only if some Write was attempted.
 */
#include "cases/store/slot_patch.h"

#include <utility>

#include "cases/store/case_record.h"
#include "cases/store/store_layout.h"

SlotPatch::SlotPatch(std::string prefix) : prefix_(std::move(prefix)) {}

DataFile* SlotPatch::FileHolding(int32_t slot) {
    const SlotAddress at = AddressOf(slot);
    std::unique_ptr<DataFile>& file = files_[at.file];
    // A file whose open failed stays in the map and is never reopened.
    if (!file) file = std::make_unique<DataFile>(DataFilePath(prefix_, at.file), DataFile::Mode::Write);
    // The whole slot must end inside the file, so a write can never extend it.
    if (!file->IsOpen() || file->Size() < at.offset + static_cast<off_t>(kCaseRecordSize)) return nullptr;
    return file.get();
}

bool SlotPatch::Read(int32_t slot, std::size_t within, void* bytes, std::size_t size) {
    DataFile* file = FileHolding(slot);
    return file && file->ReadFullAt(AddressOf(slot).offset + static_cast<off_t>(within), bytes, size);
}

bool SlotPatch::Write(int32_t slot, std::size_t within, const void* bytes, std::size_t size) {
    DataFile* file = FileHolding(slot);
    // Set even when the write fails, so Finish still flushes the files that did change.
    written_ = true;
    return file && file->WriteAt(AddressOf(slot).offset + static_cast<off_t>(within), bytes, size);
}

bool SlotPatch::Finish() {
    bool flushed = true;
    if (written_)
        for (auto& [number, file] : files_)
            if (file->IsOpen()) flushed = file->Flush() && flushed;
    return flushed;
}
