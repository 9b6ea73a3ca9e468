/*
 * Wraps one file descriptor for a case file. The constructor opens the file with flags that refuse
 * links and never block, then closes it again unless it is a regular file, so IsOpen alone tells
 * whether it can be used. Reads loop over pread, and writes go through fileutil::WriteAllAt.
 * MappedBytes, through friendship, uses the descriptor to map a read-only, page-aligned window of
 * the file.
 */
#include "cases/store/data_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/file_util.h"

namespace {

// A case file is never reached through a link (a link in dat/ is damage,
// not a way to write outside the library), and a FIFO or device in its place
// is never waited on.
constexpr int kAlways = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

int OpenFlags(DataFile::Mode mode) {
    switch (mode) {
        case DataFile::Mode::Read: return O_RDONLY | kAlways;
        case DataFile::Mode::Write: return O_RDWR | kAlways;
        case DataFile::Mode::Create: return O_RDWR | O_CREAT | kAlways;
    }
    // Reached only for a value outside the enum, and falls back to read only.
    return O_RDONLY | kAlways;
}

bool IsRegular(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

DataFile::DataFile(const std::string& path, Mode mode) {
    // With an empty path, fd_ stays -1 and open is never called.
    if (path.empty()) return;
    // The 0644 mode applies only when Create makes the file.
    fd_ = ::open(path.c_str(), OpenFlags(mode), 0644);
    // With O_NONBLOCK a FIFO opens at once; it is closed here like a folder or device, so IsOpen
    // is false for it.
    if (fd_ >= 0 && !IsRegular(fd_)) {
        ::close(fd_);
        fd_ = -1;
    }
}

DataFile::~DataFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t DataFile::ReadAt(off_t offset, void* buffer, std::size_t size) const {
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd_, p + done, size - done, offset + static_cast<off_t>(done));
        // An interrupted read is retried. Any other error, or end of file, stops with the bytes
        // read so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool DataFile::ReadFullAt(off_t offset, void* buffer, std::size_t size) const {
    return ReadAt(offset, buffer, size) == size;
}

bool DataFile::WriteAt(off_t offset, const void* buffer, std::size_t size) {
    return fileutil::WriteAllAt(fd_, offset, buffer, size);
}

bool DataFile::Flush() {
    // fdatasync forces the data, and any size change needed to read it back, but not other
    // metadata.
    return ::fdatasync(fd_) == 0;
}

off_t DataFile::Size() const {
    struct stat st;
    return ::fstat(fd_, &st) == 0 ? st.st_size : -1;
}

MappedBytes::MappedBytes(const DataFile& file, off_t offset, std::size_t size) {
    if (file.fd_ < 0 || size == 0) return;
    // A mapping starts on a page boundary.
    const off_t page = ::sysconf(_SC_PAGESIZE);
    // mmap needs a page-aligned offset. With 4096-byte pages, offset 10000 maps from 8192 and the
    // length grows by 1808.
    const off_t start = offset / page * page;
    length_ = size + static_cast<std::size_t>(offset - start);
    void* base = ::mmap(nullptr, length_, PROT_READ, MAP_PRIVATE, file.fd_, start);
    if (base == MAP_FAILED) return;
    ::madvise(base, length_, MADV_SEQUENTIAL);
    base_ = base;
    // data_ points at the requested offset inside the aligned mapping; base_ and length_ are what
    // munmap needs.
    data_ = static_cast<const unsigned char*>(base) + (offset - start);
}

MappedBytes::~MappedBytes() {
    if (base_) ::munmap(base_, length_);
}
