/*
 * Picks a command's program folder: the user's, with any setup message on stderr, or the --dir
 * folder once it proves to hold dat/.
 */
#include "cli/program_folder.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/data_folder.h"

std::string UserProgramFolder() {
    std::string error;
    const std::string folder = datafolder::RunFolder(error);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return folder;
}

std::optional<std::string> ChosenProgramFolder(const std::string& dir, const std::string& command) {
    if (dir.empty()) return UserProgramFolder();
    std::error_code ec;
    const std::filesystem::path folder(dir);
    // With the error_code, a path is_directory cannot inspect gives false instead of throwing, so
    // it is reported as missing.
    const char* fault = !std::filesystem::is_directory(folder, ec) ? " 这个文件夹不存在"
                        : !std::filesystem::is_directory(folder / "dat", ec) ? " 不是程序文件夹（其中没有 dat 文件夹）"
                                                                            : nullptr;
    if (!fault) return dir;
    std::fprintf(stderr, "%s: %s%s\n", command.c_str(), dir.c_str(), fault);
    return std::nullopt;
}
