// The branch numbers of the program (0 亥, 1 子 … 11 戌) by name, for tables
// of test cases written as the almanacs write them.
#pragma once

#include <string>

#include "engine/symbols/symbols.h"

inline int Branch(const char* name) {
    for (int b = 0; b < 12; ++b)
        if (std::string(sym::kBranchNames[b]) == name) return b;
    return -1;
}
