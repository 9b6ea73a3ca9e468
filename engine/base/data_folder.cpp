/*
 * Works out which folders the program reads and writes, and readies them. Locate probes for a
 * writable dat/ beside the executable: if found, that folder serves as both the user and the
 * shipped folder; if not, the user folder comes from the environment and the shipped folder is the
 * executable's own or ../share/marivo beside it. Prepare must follow Locate: it creates the user
 * folders and seeds them with missing shipped files. The environment is passed in as a function,
 * so a caller can supply its own lookup instead of the process environment.
 */
#include "engine/base/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/file_util.h"

namespace fs = std::filesystem;

namespace datafolder {

namespace {

// Appended to the user and shipped folders alike, so Locate's probe and Prepare's copy both look
// at the same subfolder name.
constexpr std::string_view kDataSubfolder = "dat";

std::string WithSlash(std::string folder) {
    // An empty folder stays empty rather than becoming "/", so callers can still test for
    // "unknown"; "/home/a" becomes "/home/a/" and "/home/a/" is unchanged.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool IsWritableFolder(const std::string& path) {
    std::error_code ec;
    // On a folder, write plus search permission is what creating files inside it takes; the
    // error_code overload keeps a failed stat from throwing.
    return fs::is_directory(path, ec) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

// The home folder: $HOME, else the account's entry in the password database.
std::string HomeFolder(const Environment& env) {
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = env("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

// Creates the folder (and its parents) when missing; a folder made here is
// readable by the user alone, so that other accounts never see the cases.
bool MakeFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        fs::create_directories(path, ec);
        // Only the last folder of the path gets owner-only permissions; parents made on the way
        // keep the umask's mode, and a folder that already existed is left alone.
        if (!ec) fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    // Checked after the attempt, so a failed create and a plain file standing at the path both end
    // up here.
    if (!fs::is_directory(path, ec)) {
        error = "无法建立数据文件夹 " + path;
        return false;
    }
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        error = "数据文件夹 " + path + " 不能写入";
        return false;
    }
    return true;
}

}  // namespace

std::string UserDataFolder(const Environment& env) {
    const char* xdg = env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and the home folder is used instead; XDG_DATA_HOME=/x
    // gives "/x/marivo/".
    if (xdg && xdg[0] == '/') return WithSlash(xdg) + "marivo/";
    const std::string home = HomeFolder(env);
    return home.empty() ? std::string() : WithSlash(home) + ".local/share/marivo/";
}

Folders Locate(const std::string& executableFolder, const Environment& env) {
    const std::string exe = WithSlash(executableFolder);
    const std::string beside = exe + std::string(kDataSubfolder);
    // Portable: user and shipped are both the executable's folder.
    if (IsWritableFolder(beside)) return {exe, exe, false};
    std::error_code ec;
    // A read-only portable copy (a CD, a shared folder) ships its data beside
    // the executable; an install keeps it under <prefix>/share/marivo.
    std::string shipped = fs::is_directory(beside, ec) ? exe : exe + "../share/marivo/";
    // "/usr/bin/" plus "../share/marivo/" is normalised to "/usr/share/marivo/"; a path that does
    // not exist is kept as written.
    if (fs::is_directory(shipped, ec)) shipped = WithSlash(fs::weakly_canonical(shipped, ec).string());
    return {UserDataFolder(env), shipped, true};
}

Folders Locate() {
    return Locate(fileutil::ProgramFolder(), [](const char* name) { return std::getenv(name); });
}

bool IsReadOnlyShippedFile(std::string_view fileName) {
    static constexpr std::array<std::string_view, 3> kReadOnly = {"hzlen.dat", "bzpingyu.dat", "bzzs.html"};
    for (std::string_view name : kReadOnly)
        if (fileName == name) return true;
    // The program's help pages, Marivo.html or Marivo.chm.
    return fileName.starts_with("Marivo.");
}

bool Prepare(const Folders& folders, std::string& error) {
    if (!folders.installed) return true;
    if (folders.user.empty()) {
        error = "找不到用户的主文件夹（没有设置 HOME），无法建立数据文件夹";
        return false;
    }
    const std::string userData = folders.user + std::string(kDataSubfolder);
    // The user folder is made explicitly first so that it, and not only dat/, gets owner-only
    // permissions.
    if (!MakeFolder(folders.user, error) || !MakeFolder(userData, error)) return false;

    std::error_code ec;
    const fs::path shippedData = folders.shipped + std::string(kDataSubfolder);
    bool ok = true;
    // A shipped dat/ that cannot be opened ends the loop with nothing copied and no error.
    for (fs::directory_iterator it(shippedData, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(ec) || IsReadOnlyShippedFile(name)) continue;
        const fs::path target = fs::path(userData) / name;
        std::error_code copyError;
        if (fs::exists(target, copyError)) continue;  // the user's own file stays as it is
        fs::copy_file(it->path(), target, fs::copy_options::skip_existing, copyError);
        // Copying continues past a failure, so one bad file does not keep the others from being
        // copied.
        if (copyError) ok = false;
    }
    if (!ok) error = "有些文件没能复制到数据文件夹 " + userData;
    return ok;
}

std::string RunFolder(std::string& error) {
    const Folders folders = Locate();
    // Prepare leaves error untouched on success, so a caller that passes an empty string can
    // detect failure by its being non-empty.
    Prepare(folders, error);
    return folders.user;
}

std::string ShippedFile(std::string_view userFolder, std::string_view relative) {
    const std::string own = fileutil::Join(userFolder, relative);
    if (fileutil::Exists(own)) return own;
    // Locate runs again here, re-reading the environment and the file system on each call.
    const std::string shipped = fileutil::Join(Locate().shipped, relative);
    // User "/u/" and "dat/hzlen.dat": "/u/dat/hzlen.dat" if present, else the shipped one, else
    // "/u/dat/hzlen.dat" again.
    return fileutil::Exists(shipped) ? shipped : own;
}

}  // namespace datafolder
