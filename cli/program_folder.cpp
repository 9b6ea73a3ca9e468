#include "cli/program_folder.h"

#include <cstdio>

#include "engine/base/data_folder.h"

std::string UserProgramFolder() {
    std::string error;
    const std::string folder = datafolder::RunFolder(error);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return folder;
}
