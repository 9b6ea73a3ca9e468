/*
 * Serialises writers of a library by placing an exclusive flock on dat/bazi.lock. The lock file
 * always has a fixed width of 122 bytes: a 20-digit generation, a newline, the holder padded to
 * 100 blanks, and a newline. The constructor retries the lock until its patience runs out. On
 * success it rewrites the file with this process as holder, keeping the generation. Generation,
 * OtherHolder and RaiseGeneration all read the open descriptor.
 */
#include "cases/store/library_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/base/file_util.h"

namespace {

constexpr std::size_t kGenerationDigits = 20;
constexpr std::size_t kHolderWidth = 100;
constexpr std::size_t kFileSize = kGenerationDigits + 1 + kHolderWidth + 1;
// With the default patience of 3000 ms, this allows about 120 attempts.
constexpr std::chrono::milliseconds kRetry{25};

std::string LockPath(const std::string& dataFolder) { return fileutil::Join(dataFolder, "bazi.lock"); }

std::string ReadLockFile(int fd) {
    std::string bytes(kFileSize, '\0');
    // A descriptor that is not open, or a failed read, gives an empty string.
    ssize_t n = fd < 0 ? -1 : ::pread(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

long long GenerationIn(const std::string& bytes) {
    // An empty or new file parses as 0, which is the generation of a library never replaced.
    return std::strtoll(bytes.substr(0, kGenerationDigits).c_str(), nullptr, 10);
}

// "marivo-cli (process 1234)", for the message of a writer that has to wait.
std::string ThisProcess() {
    std::filesystem::path exe;
    std::error_code ec;
    exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Falls back to a fixed name when the executable's path cannot be read.
    std::string name = ec ? std::string("marivo") : exe.filename().string();
    return name + " (process " + std::to_string(getpid()) + ")";
}

bool WriteLockFile(int fd, long long generation, const std::string& holder) {
    char digits[kGenerationDigits + 1];
    // Generation 7 is written as "00000000000000000007".
    std::snprintf(digits, sizeof digits, "%020lld", generation);
    std::string text = std::string(digits) + "\n" + holder.substr(0, kHolderWidth);
    // The holder is cut to 100 bytes and padded with blanks. Every write then covers the whole
    // file, so no tail of a longer earlier holder is left behind.
    text.resize(kFileSize - 1, ' ');
    text += '\n';
    return fileutil::WriteAllAt(fd, 0, text.data(), text.size());
}

}  // namespace

LibraryLock::LibraryLock(const std::string& dataFolder, std::chrono::milliseconds patience) {
    // Never through a link, never waiting on a FIFO: such a lock file is
    // damage, and the library is then not written.
    fd_ = ::open(LockPath(dataFolder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    struct stat st;
    // A lock file that is not a regular file is never used.
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Any other error, or the deadline, gives up with held_ still false. The descriptor stays
        // open so that OtherHolder can read who holds the lock.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(kRetry);
    }
    held_ = true;
    // The generation read is written straight back; only the holder changes.
    WriteLockFile(fd_, Generation(), ThisProcess());
}

LibraryLock::~LibraryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::string LibraryLock::OtherHolder() const {
    std::string bytes = ReadLockFile(fd_);
    // A file shorter than the full layout, such as a fresh one, names no holder.
    if (bytes.size() < kFileSize) return "another program";
    std::string holder = bytes.substr(kGenerationDigits + 1, kHolderWidth);
    // For a holder that is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // whole string is erased.
    holder.erase(holder.find_last_not_of(' ') + 1);
    return holder.empty() ? "another program" : holder;
}

long long LibraryLock::Generation() const { return GenerationIn(ReadLockFile(fd_)); }

bool LibraryLock::RaiseGeneration() {
    if (!held_) return false;
    // The raised generation is forced onto the disk before success is returned.
    return WriteLockFile(fd_, Generation() + 1, ThisProcess()) && ::fdatasync(fd_) == 0;
}

long long LibraryLock::PeekGeneration(const std::string& dataFolder) {
    // Read-only and refusing links. A missing file yields generation 0.
    int fd = fileutil::OpenRegularForReading(LockPath(dataFolder), fileutil::Links::Refuse);
    long long generation = GenerationIn(ReadLockFile(fd));
    if (fd >= 0) ::close(fd);
    return generation;
}
