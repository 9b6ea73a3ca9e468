// Copying and removing the files of a whole case store (export, import,
// clearing the history).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace filecopy {

// Copies a plain file (never one reached through a link) over another: the
// copy is written beside the target (under a name ending in ".part<process
// id>") and renamed over it once complete, so an interrupted copy never
// leaves half a case file; false when any write failed, the target then
// untouched. durable forces the copy onto the disk before the rename; the
// CRC-32 of the bytes copied goes to *crc when given.
constexpr const char* kPartTag = "part";
bool CopyReplacing(const std::string& from, const std::string& to, bool durable = true, uint32_t* crc = nullptr);

// Asked between two files of a long copy: true stops it there.
using StopCheck = std::function<bool()>;

// Removes every *.rtf of a folder; false when one could not be removed.
bool RemoveReports(const std::string& folder);

// Removes a file; true also when it did not exist.
bool RemoveFile(const std::string& path);

// Whether both paths name the same existing folder (links followed).
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace filecopy
