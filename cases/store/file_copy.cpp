#include "cases/store/file_copy.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/file_util.h"

namespace fs = std::filesystem;

namespace filecopy {
namespace {

// The *.rtf entries directly inside a folder other than folders (a link is
// removed as a link, its target left alone); none when it cannot be listed.
std::vector<fs::path> Reports(const std::string& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->path().extension() == ".rtf" && it->symlink_status(typeError).type() != fs::file_type::directory)
            found.push_back(it->path());
    }
    return found;
}

}  // namespace

bool CopyReplacing(const std::string& from, const std::string& to, bool durable, uint32_t* crc) {
    const std::string part = fileutil::UniqueSibling(to, kPartTag);
    std::error_code ec;
    bool ok = fileutil::CopyFile(from, part, durable, crc);
    if (ok) fs::rename(part, to, ec);
    ok = ok && !ec;
    if (!ok) fs::remove(part, ec);
    return ok;
}

bool RemoveReports(const std::string& folder) {
    bool ok = true;
    for (const fs::path& report : Reports(folder)) ok = RemoveFile(report.string()) && ok;
    return ok;
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace filecopy
