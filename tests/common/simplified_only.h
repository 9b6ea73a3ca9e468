// Which characters only simplified Chinese writes: those that OpenCC's
// character table turns into something else and never gives back as a
// traditional form of any character (发 is simplified only; 丑, 干, 里 and
// 后 are traditional characters too).
#pragma once

#include <opencc/MarisaDict.hpp>
#include <opencc/SerializableDict.hpp>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

class SimplifiedOnly {
public:
    SimplifiedOnly() {
        FILE* file = std::fopen("/usr/share/opencc/STCharacters.ocd2", "rb");
        if (!file) return;
        auto dict = opencc::MarisaDict::NewFromFile(file);
        std::fclose(file);
        std::set<std::string> traditional;
        for (const auto& entry : *dict->GetLexicon())
            for (const std::string& value : entry->Values()) traditional.insert(value);
        for (const auto& entry : *dict->GetLexicon())
            if (!traditional.count(entry->Key())) characters_.insert(entry->Key());
        loaded_ = true;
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
    std::set<std::string> characters_;
    bool loaded_ = false;
};
