/*
 * File helpers built on POSIX calls: classifying a path with lstat/stat, opening only regular
 * files without blocking on FIFOs, reading whole files under a size cap, writing every byte while
 * retrying after EINTR, and replacing a file atomically through a sibling temp file, an fsync and
 * a rename. WriteAll and WriteAllAt draw on one process-wide write budget, set by FailWritesAfter,
 * so a full disk can be simulated for every writer at once. Descriptors are held by Fd, which
 * closes them when it leaves scope unless Close was already called.
 */
#include "engine/base/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/crc32.h"
#include "engine/base/write_fault.h"

namespace fileutil {
namespace {

// Bytes that may still be written before every write fails as on a full
// disk; negative while writes are not limited.
std::atomic<long long> writeBudget{-1};

// How much of `size` bytes the disk takes now; 0 with errno ENOSPC when the
// budget of a failing disk is spent.
std::size_t Allowance(std::size_t size) {
    // Budget 100 and a 250-byte write: 100 are allowed and the budget drops to 0, so the next call
    // fails with ENOSPC and the write stops after 100 bytes.
    long long budget = writeBudget.load();
    if (budget < 0) return size;
    if (budget == 0) {
        errno = ENOSPC;
        return 0;
    }
    std::size_t allowed = std::min<std::size_t>(size, static_cast<std::size_t>(budget));
    writeBudget -= static_cast<long long>(allowed);
    return allowed;
}

class Fd {
public:
    // Takes ownership of the descriptor; a negative value means there is nothing to close.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting whether the close (the last chance for a delayed
    // write error) succeeded.
    bool Close() {
        int fd = fd_;
        // Cleared before the close, so the destructor never closes the descriptor a second time,
        // even when this close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool ReadFd(int fd, std::string& bytes, std::size_t maxBytes) {
    std::string out;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        // Checked after each append, so memory stays within maxBytes plus one buffer.
        if (out.size() > maxBytes) return false;
    }
    // bytes is assigned only on success; on any failure the caller's string is left as it was.
    bytes = std::move(out);
    return true;
}

FileKind KindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return FileKind::Regular;
    if (S_ISDIR(st.st_mode)) return FileKind::Folder;
    // Only lstat can produce this case; stat always reports the link's target.
    if (S_ISLNK(st.st_mode)) return FileKind::Link;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return FileKind::Device;
    return FileKind::Special;
}

bool IsRegularFile(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Rounds up to whole mebibytes: 0 gives "0", 1 gives "1" and 1048577 gives "2".
std::string Megabytes(unsigned long long bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20); }

// Writes the bytes into an existing device (or a file reached through a
// link to one) in place.
bool WriteThrough(const std::string& path, std::string_view bytes) {
    // No O_CREAT or O_TRUNC: the device must already exist. O_NOCTTY keeps a terminal from
    // becoming the controlling terminal.
    Fd file(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return false;
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size());
    // A device that cannot be flushed (a terminal, /dev/null) has nothing to keep.
    ok = ok && (::fsync(file.get()) == 0 || errno == EINVAL || errno == EROFS);
    // Close comes first, so the descriptor is closed even after a failed write, and a failed close
    // also counts as a failure.
    return file.Close() && ok;
}

// Replaces a plain file (or none) at path with the bytes through a sibling
// temporary file.
bool ReplaceFile(const std::string& path, std::string_view bytes) {
    // The temp file is a sibling so the rename stays on one file system, where it is atomic.
    std::string temp = UniqueSibling(path, "tmp");
    // O_NOFOLLOW refuses a link at the temp name; O_TRUNC discards a leftover from an earlier
    // interrupted run.
    Fd file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) return false;
    // Flushed before the rename, so the new name never points at data that is not yet on disk.
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size()) && ::fsync(file.get()) == 0;
    ok = file.Close() && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    // On any failure the temp file is removed and the old file at path is left as it was.
    if (!ok) std::remove(temp.c_str());
    // Flushing the folder makes the rename durable; its result does not change what is returned.
    if (ok) SyncFolder(std::filesystem::path(path).parent_path().string());
    return ok;
}

}  // namespace

// Any non-negative value starts the count; 0 makes the very next write fail.
void FailWritesAfter(long long bytes) { writeBudget = bytes; }
void StopFailingWrites() { writeBudget = -1; }

FileKind KindAt(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? KindOf(st) : FileKind::Missing;
}

FileKind KindBehind(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return KindOf(st);
    // stat failed: lstat then tells a dangling or looping link apart from nothing at all.
    return KindAt(path) == FileKind::Link ? FileKind::Link : FileKind::Missing;
}

int OpenRegularForReading(const std::string& path, Links links) {
    const FileKind kind = links == Links::Follow ? KindBehind(path) : KindAt(path);
    if (kind != FileKind::Regular) {
        // Checked before opening so the caller gets ENOENT for a missing file and EINVAL for the
        // wrong kind.
        errno = kind == FileKind::Missing ? ENOENT : EINVAL;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO swapped in meanwhile; with Refuse,
    // O_NOFOLLOW makes the open fail on a link swapped in.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return -1;
    // Swapped for something else since the look above: refused all the same.
    if (!IsRegularFile(fd)) {
        ::close(fd);
        // Set after close, which may itself change errno.
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Blocking mode has just been restored, so ReadFd sees ordinary reads.
    return fd;
}

bool ReadAll(const std::string& path, std::string& bytes, Links links, std::size_t maxBytes) {
    Fd file(OpenRegularForReading(path, links));
    return file.get() >= 0 && ReadFd(file.get(), bytes, maxBytes);
}

std::string ReadProblem(const std::string& path, Links links, std::size_t maxBytes) {
    const FileKind at = KindAt(path);
    // Tested before following, since KindBehind would only see the link's target.
    if (at == FileKind::Link && links == Links::Refuse) return path + " 是符号链接";
    const FileKind kind = KindBehind(path);
    if (kind == FileKind::Missing) return {};
    if (kind != FileKind::Regular) return path + " 不是普通文件";
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Too large is reported only when the size could be read.
    if (!ec && size > maxBytes)
        return path + " 太大（" + Megabytes(size) + " MB，最多 " + Megabytes(maxBytes) + " MB）";
    return {};
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t allowed = Allowance(size);
        // With nothing allowed, this counts as a failed write with the ENOSPC that Allowance set,
        // so the EINTR retry never fires.
        ssize_t n = allowed == 0 ? -1 : ::write(fd, p, allowed);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes is treated as failure so the loop cannot spin forever.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAllAt(int fd, off_t offset, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t allowed = Allowance(size);
        ssize_t n = allowed == 0 ? -1 : ::pwrite(fd, p, allowed, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        // pwrite leaves the file position alone, so the offset is advanced here by hand.
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string UniqueSibling(const std::string& path, std::string_view tag) {
    // "a.dat" with tag "tmp" in process 1234 gives "a.dat.tmp1234".
    return path + "." + std::string(tag) + std::to_string(getpid());
}

bool WriteAtomically(const std::string& path, std::string_view bytes, Links links) {
    std::string target = path;
    // With Refuse, the path is kept as is, so a link is itself renamed over and its target never
    // touched.
    if (links == Links::Follow && KindAt(path) == FileKind::Link) {
        std::error_code ec;
        // A link is followed to the file it names, which is then replaced.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
        if (ec) {
            // Any failure to resolve the link is reported as ELOOP.
            errno = ELOOP;
            return false;
        }
        target = resolved.string();
    }
    switch (KindAt(target)) {
        case FileKind::Missing:
        case FileKind::Regular:
        case FileKind::Link:  // only a library's own file: the link is replaced, never written through
            return ReplaceFile(target, bytes);
        // A device is written in place, since renaming over it would replace the device node
        // itself.
        case FileKind::Device: return WriteThrough(target, bytes);
        case FileKind::Folder:
        case FileKind::Special: break;
    }
    errno = EINVAL;
    return false;
}

std::string WriteProblem(const std::string& path) {
    const FileKind kind = KindBehind(path);
    // Mirrors the kinds WriteAtomically refuses; a missing path, a link or a device gives an empty
    // string.
    return kind == FileKind::Folder || kind == FileKind::Special ? path + " 不是普通文件" : std::string();
}

bool SyncFolder(const std::string& folder) {
    // An empty folder means the current one, as when ReplaceFile flushes the parent of a bare file
    // name.
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.get() >= 0 && ::fsync(dir.get()) == 0;
}

bool SyncFileSystem(const std::string& folder) {
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // syncfs flushes the whole file system in one call, far cheaper than an fsync per file.
    return dir.get() >= 0 && ::syncfs(dir.get()) == 0 && ::fsync(dir.get()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to, bool durable, uint32_t* crc) {
    Fd source(OpenRegularForReading(from, Links::Refuse));
    if (source.get() < 0) return false;
    Fd target(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    // O_NOFOLLOW stops only links; this check catches a FIFO or device already at the target name.
    if (target.get() < 0 || !IsRegularFile(target.get())) return false;
    char buffer[1 << 16];
    uint32_t sum = 0;
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        // A read error ends the copy as a failure; end of file ends it normally.
        if (n <= 0) break;
        // Starts from 0 as crc32::Of does, so the result equals the checksum of the whole source.
        sum = crc32::Update(sum, buffer, static_cast<std::size_t>(n));
        if (!WriteAll(target.get(), buffer, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
    }
    if (durable) ok = ok && ::fsync(target.get()) == 0;
    // Written even when the copy failed; only the return value tells whether it covers the whole
    // file.
    if (crc) *crc = sum;
    return target.Close() && ok;
}

bool Exists(const std::string& path) {
    struct stat st;
    // stat follows links, so a dangling link counts as missing.
    return ::stat(path.c_str(), &st) == 0;
}

bool ReadableFile(const std::string& path) {
    // Uses the default Links::Follow.
    Fd file(OpenRegularForReading(path));
    return file.get() >= 0;
}

std::string ProgramFolder() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // /proc/self/exe exists only on Linux; if it cannot be read, the current folder "./" is used.
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<std::size_t>(n));
    // Keeps the trailing slash: "/usr/bin/prog" gives "/usr/bin/"; with no slash, npos plus one is
    // 0 and the result is empty.
    return exe.substr(0, exe.rfind('/') + 1);
}

std::string Join(std::string_view folder, std::string_view relative) {
    std::string out(folder);
    // "a" and "b.dat" give "a/b.dat"; "a/" is not doubled, and an empty folder gives "b.dat".
    if (!out.empty() && out.back() != '/') out += '/';
    out += relative;
    return out;
}

}  // namespace fileutil
