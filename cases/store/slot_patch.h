// Changes to a few bytes of many stored slots in one go (a category renamed,
// a category's cases deleted): each data file is opened once and forced onto
// the disk once at the end, instead of once per case, so that a category of a
// hundred thousand cases changes in about a second, not in minutes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "cases/store/data_file.h"

class SlotPatch {
public:
    // prefix: the store's data files without their number (see DataFilePath).
    explicit SlotPatch(std::string prefix);

    // Reads `size` bytes at `within` of a slot; false when its file does not
    // hold the slot in full.
    bool Read(int32_t slot, std::size_t within, void* bytes, std::size_t size);
    // Overwrites `size` bytes at `within` of a slot that its file holds in
    // full (never one beyond the end: that would leave a hole of zero bytes,
    // which reads as live cases).
    bool Write(int32_t slot, std::size_t within, const void* bytes, std::size_t size);
    // Forces every file written onto the disk; false when one failed.
    bool Finish();

private:
    // The file holding the slot when it holds it in full; nullptr otherwise.
    DataFile* FileHolding(int32_t slot);

    std::string prefix_;
    std::map<int, std::unique_ptr<DataFile>> files_;
    bool written_ = false;
};
