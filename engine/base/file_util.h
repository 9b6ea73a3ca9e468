// Small file helpers shared by every module that reads or writes data files.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fileutil {

// Whether the last part of a path may be a symbolic link that is followed.
// Paths the user chose (a save dialog, an argument of the command line)
// follow their links, as users expect of their own links; the program's own
// library files never do: a link there is damage, not a way out of the
// library.
enum class Links { Follow, Refuse };

// What lies at a path, its last part not followed when it is a link.
enum class FileKind { Missing, Regular, Folder, Link, Device, Special };
FileKind KindAt(const std::string& path);
// The kind of what a path leads to (links followed); Link only for a link
// that leads nowhere or round in a loop.
FileKind KindBehind(const std::string& path);

// Opens a plain file for reading; −1 for anything else. A FIFO or a device
// is never waited on: the open does not block and the kind is checked on
// the opened file.
int OpenRegularForReading(const std::string& path, Links links = Links::Follow);

// No limit on the bytes ReadAll takes.
inline constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

// Reads the whole file; false when it cannot be opened or read, is not a
// plain file (a folder, a FIFO, a device in its place), is a link that
// `links` refuses, or holds more than maxBytes. Never throws.
bool ReadAll(const std::string& path, std::string& bytes, Links links = Links::Follow,
             std::size_t maxBytes = kAnySize);

// Why ReadAll would refuse the path, for a message: "<path> 不是普通文件",
// "<path> 是符号链接", "<path> 太大（… MB，最多 … MB）"; empty when it is a plain
// file within the limit (or missing: the caller says that).
std::string ReadProblem(const std::string& path, Links links = Links::Follow, std::size_t maxBytes = kAnySize);

// Writes every byte to the descriptor (at its position, or at an offset);
// false when the disk refuses one of them.
bool WriteAll(int fd, const void* data, std::size_t size);
bool WriteAllAt(int fd, off_t offset, const void* data, std::size_t size);

// path + "." + tag + the process id: a temporary name beside the file that
// no other running process uses.
std::string UniqueSibling(const std::string& path, std::string_view tag);

// Replaces the file with these bytes atomically: a sibling temp file is
// written, flushed to disk and renamed over the target, and the folder is
// flushed so that the new name survives a power cut. On failure the old file
// is left as it was. Only a plain file (or none) is replaced: a device is
// written through (/dev/null, a printer), a link is followed to its target
// when `links` allows (else the link itself is replaced, its target left
// alone), and anything else (a folder, a FIFO, a socket) is refused; see
// WriteProblem.
bool WriteAtomically(const std::string& path, std::string_view bytes, Links links = Links::Follow);

// Why WriteAtomically refuses the path ("<path> 不是普通文件"); empty when it
// would write.
std::string WriteProblem(const std::string& path);

// Forces a folder's entries (files created, renamed or removed in it) onto
// the disk; false when it cannot be opened or flushed.
bool SyncFolder(const std::string& folder);
// Forces everything written to the file system holding the folder onto the
// disk, then the folder's own entries: one call for thousands of small files.
bool SyncFileSystem(const std::string& folder);

// Copies a plain file byte for byte (never one reached through a link),
// creating or truncating the target (never through a link either), and
// when durable forces it onto the disk (the case files; not each of
// thousands of small reports); false when any read, write, the forcing or
// the final close failed (the target may then be incomplete). The CRC-32 of
// the bytes copied goes to *crc when given.
bool CopyFile(const std::string& from, const std::string& to, bool durable, uint32_t* crc = nullptr);

bool Exists(const std::string& path);
// Whether the path is a plain file this process can open for reading.
bool ReadableFile(const std::string& path);

// The folder of the running executable, with a trailing "/".
std::string ProgramFolder();

// Joins a folder (with or without a trailing "/") and a relative path.
std::string Join(std::string_view folder, std::string_view relative);

}  // namespace fileutil
