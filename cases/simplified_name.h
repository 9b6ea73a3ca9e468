// Names compared whichever script they were typed in: a search turns both
// the name it looks for and every stored name into simplified characters
// before it compares them, so that 張 finds 张 and 张 finds 張. Each GBK
// character goes to the character OpenCC's t2s makes of it, looked up in a
// table built once from OpenCC, so that a search over a large library of
// names in 繁體 stays as fast as over names in 简体.
#pragma once

#include <string>
#include <string_view>

// The GBK name in simplified characters, as GBK.
std::string SimplifiedGbkName(std::string_view gbkName);
