/*
 * Copies a program folder's case files and saved reports into a new backup folder. FilesIn lists
 * the regular files of dat/ or bazi_f/, and HasLibraryFiles uses it to decide whether there is
 * anything to back up. BackUpLibrary collects the data files in number order and has
 * libraryfolder::WriteCopy copy them, with the report folder, into a staging sibling. It then
 * renames the staging folder to the final name and syncs the program folder.
 */
#include "cases/store_backup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "cases/store/file_copy.h"
#include "cases/store/library_folder.h"
#include "cases/store/store_layout.h"
#include "engine/base/file_util.h"

namespace fs = std::filesystem;

namespace librarybackup {
namespace {

// "bazi<digits>.dat": a data file of the case store.
bool IsCaseFileName(const std::string& name) {
    constexpr std::string_view prefix = "bazi", suffix = ".dat";
    // The <= test demands at least one character between prefix and suffix, so "bazi.dat" is
    // refused; the loop then requires all of them to be digits.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    for (std::size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// The paths of the case files in dat/, and of the reports in bazi_f/.
std::vector<fs::path> FilesIn(const std::string& folder, bool caseFiles) {
    std::vector<fs::path> found;
    std::error_code ec;
    // A folder that cannot be opened, or an error partway through, ends the scan with what was
    // found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // symlink_status does not follow links, so symbolic links are skipped along with folders.
        if (it->symlink_status(typeError).type() != fs::file_type::regular) continue;
        const std::string name = it->path().filename().string();
        if (caseFiles ? IsCaseFileName(name) : it->path().extension() == ".rtf") found.push_back(it->path());
    }
    return found;
}

std::string DataFolder(const std::string& programFolder) { return fileutil::Join(programFolder, "dat/"); }
std::string ReportFolder(const std::string& programFolder) { return fileutil::Join(programFolder, "bazi_f/"); }

}  // namespace

bool HasLibraryFiles(const std::string& programFolder) {
    for (const fs::path& file : FilesIn(DataFolder(programFolder), true)) {
        std::error_code ec;
        // A file holding only the 20-byte header has no record. On error file_size returns the
        // largest value, which is why ec is checked as well.
        if (fs::file_size(file, ec) > kStoreHeaderSize && !ec) return true;
    }
    return !FilesIn(ReportFolder(programFolder), false).empty();
}

std::string NewBackupFolder(const std::string& programFolder, std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    const std::string base = fileutil::Join(programFolder, std::string("bazi_backup_") + stamp);
    std::string folder = base;
    std::error_code ec;
    // The first clash tries base_2. An error from exists ends the loop with the last name tried.
    for (int n = 2; fs::exists(folder, ec); ++n) folder = base + "_" + std::to_string(n);
    return folder + "/";
}

bool BackUpLibrary(const std::string& programFolder, const std::string& folder) {
    std::vector<std::string> dataFiles;
    for (int k = 0;; ++k) {
        std::string path = DataFilePath(DataFolder(programFolder) + "bazi", k);
        // Collection stops at the first number without a regular file.
        if (fileutil::KindAt(path) != fileutil::FileKind::Regular) break;
        dataFiles.push_back(std::move(path));
    }
    // Written under a name of its own and renamed only when whole: a backup
    // cut off midway is never taken for one (the next start removes it).
    const std::string final = fileutil::Join(folder, "");
    // final ends in "/", so substr strips it to give the folder's plain name.
    const std::string staging = fileutil::UniqueSibling(final.substr(0, final.size() - 1), filecopy::kPartTag);
    std::error_code ec;
    fs::remove_all(staging, ec);
    const libraryfolder::CopyResult copy = libraryfolder::WriteCopy(dataFiles, ReportFolder(programFolder), staging);
    if (copy.ok) fs::rename(staging, final.substr(0, final.size() - 1), ec);
    // A failed copy or a failed rename both lead here, and the staging folder is removed.
    if (!copy.ok || ec) {
        fs::remove_all(staging, ec);
        return false;
    }
    return fileutil::SyncFolder(fileutil::Join(programFolder, ""));
}

}  // namespace librarybackup
