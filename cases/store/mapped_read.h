// Reading the bytes of a mapped data file without dying of a bus error. A
// page of a mapping whose file was cut short by another program after it
// was mapped, or that the disk cannot read, ends the process with SIGBUS
// when it is touched; a read with pread would just come back short. While a
// MappedRead lives, such a page of this thread's reads is replaced by a page
// of zero bytes and the read is marked as failed, so that the scan can pass
// over what the file no longer holds, as it does for a short file.
#pragma once

#include <cstddef>

class MappedRead {
public:
    MappedRead();
    ~MappedRead();
    MappedRead(const MappedRead&) = delete;
    MappedRead& operator=(const MappedRead&) = delete;

    // Touches every page of the bytes; false when one of them (or one read
    // earlier under this guard) could not be read.
    bool Touch(const unsigned char* bytes, std::size_t size);
};
