// The program's own phrase list for OpenCC: the words that OpenCC's
// standard conversion writes otherwise than a book on the four pillars
// (or the program's own texts) needs. OpenCC looks a phrase of this list up
// before its own, and no later step of its conversion (Taiwan's words,
// the regional variants) changes what the list gave.
#pragma once

#include <span>
#include <string_view>

namespace script {

struct PhraseFix {
    std::string_view simplified;
    std::string_view taiwan;
    std::string_view hongKong;  // empty: as in Taiwan
};

std::span<const PhraseFix> PhraseFixes();

// Surnames whose traditional form is not that of the same character in a
// word: 范 (not 範), 钟 (鍾, not 鐘).
struct SurnameForm {
    std::string_view simplified;
    std::string_view traditional;
};

std::span<const SurnameForm> SurnameForms();

}  // namespace script
