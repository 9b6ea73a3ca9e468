// The script the program shows its texts in: 简体 as they are written, or
// 繁體 as Taiwan or as Hong Kong writes it. Every text of the program is
// written in simplified characters; it is converted on its way to the screen
// (or to the command line's output) with OpenCC's standard conversions
// (s2twp, s2hk, which also change the words where Taiwan or Hong Kong say it
// differently) and the program's own phrase list for the terms of the
// four pillars that OpenCC would get wrong (phrase_list.h). Files on disk
// stay simplified. Text the user typed is never converted; to compare names
// whichever script they were typed in, both sides go through ToSimplified.
//
// The converters are built on first use, once per script, and shared by all
// threads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class Script { Hans, HantTw, HantHk };

inline constexpr Script kScripts[] = {Script::Hans, Script::HantTw, Script::HantHk};

// "hans", "hant-tw", "hant-hk": the names of the settings file and the
// command line.
std::string_view Name(Script script);
std::optional<Script> FromName(std::string_view name);

// The script a locale name asks for ("zh_TW.UTF-8" → Taiwan; zh_HK and
// zh_MO → Hong Kong; anything else 简体).
Script FromLocale(std::string_view locale);
// The script of the user's locale for messages (LC_ALL, LC_MESSAGES, LANG).
Script FromEnvironment();

// The simplified text in `script`; 简体 gives it back as it is. When
// OpenCC's data cannot be loaded the text stays simplified (Ready says why).
std::string Convert(std::string_view simplified, Script script);
// The same, leaving every occurrence of the kept texts (names the user
// typed) as it is.
std::string ConvertKeeping(std::string_view simplified, Script script, const std::vector<std::string>& kept);
// A surname of the surname list: surnames keep forms that a word of the
// same character would not (范 stays 范, 钟 becomes 鍾).
std::string ConvertSurname(std::string_view simplified, Script script);

// Any text in simplified characters (OpenCC's t2s), for comparing names.
std::string ToSimplified(std::string_view text);

// Loads the converter of the script if needed; false with the reason when
// OpenCC or its data is missing. 简体 is always ready.
bool Ready(Script script, std::string* error = nullptr);

// The text converted piece by piece: the pieces run between the cuts
// (positions in code points), every line end cuts as well, and each
// occurrence of a kept text is a piece of its own left as it is. A phrase
// conversion may change a piece's length; Map gives the new position of an
// old one.
class PieceConversion {
public:
    PieceConversion(std::string_view simplified, Script script, std::vector<int> cuts,
                    const std::vector<std::string>& kept = {});

    const std::string& Text() const { return text_; }
    // The converted position of a cut, of a piece boundary or of the end;
    // a position inside a piece maps to the start of its converted piece.
    int Map(int position) const;

private:
    struct Boundary {
        int before;  // code points, in the simplified text
        int after;   // code points, in the converted text
    };
    std::string text_;
    std::vector<Boundary> boundaries_;
};

}  // namespace script
