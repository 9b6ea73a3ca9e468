// Writes the data files of a file library (dat/bazi0.dat, …; see
// store_layout.h) in one pass, records in number order, many records to a
// write: an export of a whole office library need not add its cases one
// at a time. Numbers passed over become deleted slots, so that every case
// keeps its number.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "cases/store/case_record.h"

namespace office {

class FileStoreWriter {
public:
    // prefix: "<program folder>/dat/bazi", the folder made already.
    explicit FileStoreWriter(std::string prefix);

    // Adds the record in the slot of its number, which is above every
    // number added before. False when a write failed.
    bool Add(const CaseRecord& record);

    // Writes what is left and the header; false when a write failed.
    bool Finish();

private:
    bool Put(const CaseRecord& record);
    bool Flush();

    std::string prefix_;
    std::ofstream out_;
    int file_ = -1;         // the data file open in out_
    int32_t slots_ = 0;     // slots written (or waiting in block_)
    int32_t deleted_ = 0;   // of them deleted
    std::vector<unsigned char> block_;
    bool ok_ = true;
};

}  // namespace office
