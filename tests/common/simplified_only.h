// Which characters only simplified Chinese writes: those that OpenCC's
// character table turns into something else and never gives back as a
// traditional form of any character (发 is simplified only; 丑, 干, 里 and
// 后 are traditional characters too), less those that the region's own
// standard writes (Hong Kong writes 温, as simplified Chinese does).
#pragma once

#include <opencc/DictEntry.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>

class SimplifiedOnly {
public:
    // variants: the region's variant table of OpenCC ("HKVariants.ocd2",
    // "TWVariants.ocd2").
    explicit SimplifiedOnly(const std::string& variants) {
        std::set<std::string> traditional;
        loaded_ = Each("STCharacters.ocd2", [&](const opencc::DictEntry& entry) {
            for (const std::string& value : entry.Values()) traditional.insert(value);
        });
        loaded_ = loaded_ && Each(variants, [&](const opencc::DictEntry& entry) {
            for (const std::string& value : entry.Values()) traditional.insert(value);
        });
        Each("STCharacters.ocd2", [&](const opencc::DictEntry& entry) {
            if (!traditional.count(entry.Key())) characters_.insert(entry.Key());
        });
    }

    bool Loaded() const { return loaded_; }

    // The simplified-only characters of a UTF-8 text, each once, in order.
    std::string In(const std::string& text) const {
        std::string found;
        for (std::size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            const std::string character = text.substr(i, n);
            if (characters_.count(character) && found.find(character) == std::string::npos) found += character;
            i += n;
        }
        return found;
    }

private:
    static bool Each(const std::string& file, const std::function<void(const opencc::DictEntry&)>& visit) {
        FILE* f = std::fopen(("/usr/share/opencc/" + file).c_str(), "rb");
        if (!f) return false;
        const auto dict = opencc::MarisaDict::NewFromFile(f);
        std::fclose(f);
        for (const auto& entry : *dict->GetLexicon()) visit(*entry);
        return true;
    }

    std::set<std::string> characters_;
    bool loaded_ = false;
};
