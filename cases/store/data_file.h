// One case file opened for the length of one store operation and closed
// when the object goes out of scope. Only a plain file is opened: a link, a
// folder, a FIFO or a device in its place counts as a missing file (and is
// named as damage by the store's inspection).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

class DataFile {
public:
    enum class Mode { Read, Write, Create };

    // Read: read only. Write: read and write an existing file. Create: read
    // and write, creating the file when it is missing.
    DataFile(const std::string& path, Mode mode);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Reads up to size bytes at offset; returns the bytes read (short at the
    // end of the file, 0 on error).
    std::size_t ReadAt(off_t offset, void* buffer, std::size_t size) const;
    bool ReadFullAt(off_t offset, void* buffer, std::size_t size) const;
    bool WriteAt(off_t offset, const void* buffer, std::size_t size);
    // Forces what was written onto the disk.
    bool Flush();
    // File size in bytes; −1 on error.
    off_t Size() const;

private:
    friend class MappedBytes;
    int fd_ = -1;
};

// Bytes of an open data file mapped into memory for reading: a scan of the
// whole store reads the page cache in place instead of copying every record
// out of it, several times faster for a store of a million cases. The store
// never shortens a data file, so the mapped bytes stay readable.
class MappedBytes {
public:
    // Maps `size` bytes at offset; Data() is nullptr when they cannot be mapped.
    MappedBytes(const DataFile& file, off_t offset, std::size_t size);
    ~MappedBytes();
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    const unsigned char* Data() const { return data_; }

private:
    void* base_ = nullptr;
    std::size_t length_ = 0;
    const unsigned char* data_ = nullptr;
};
