/*
 * Converts simplified Chinese display text to Taiwan or Hong Kong traditional script, and
 * traditional back to simplified, with OpenCC. Each of the three converters is loaded from its
 * standard config on first use. The two traditional ones are rebuilt so the program's phrase list
 * comes before every OpenCC dictionary. Convert, ConvertKeeping and ConvertSurname pick a
 * converter by script. PieceConversion converts in pieces and records how code-point positions
 * shift, so a position in the simplified text can be mapped into the converted one. A failed load
 * leaves a null converter: text then passes through unchanged, and Ready reports the stored error.
 */
#include "engine/script/display_script.h"

#include <opencc/Config.hpp>
#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictEntry.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/MaxMatchSegmentation.hpp>
#include <opencc/TextDict.hpp>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <list>
#include <mutex>

#include "engine/script/phrase_list.h"

namespace script {

namespace {

// OpenCC's converters: Taiwan, Hong Kong, and 繁體 back to 简体.
enum Slot { kTaiwan, kHongKong, kSimplified, kSlots };

// One per slot: once guards loading, converter stays null on failure, and error then holds the
// message.
struct Loaded {
    std::once_flag once;
    opencc::ConverterPtr converter;
    std::string error;
};

Loaded& LoadedOf(Slot slot) {
    // A function-local static, created on first call and shared by every thread; call_once below
    // lets only one thread load each slot.
    static Loaded slots[kSlots];
    return slots[slot];
}

opencc::DictPtr PhraseDict(bool fromSimplified, Slot slot) {
    auto lexicon = std::make_shared<opencc::Lexicon>();
    for (const PhraseFix& fix : PhraseFixes()) {
        // Hong Kong takes its own form when the fix gives one, and Taiwan's otherwise.
        const std::string_view value = slot == kHongKong && !fix.hongKong.empty() ? fix.hongKong : fix.taiwan;
        // With fromSimplified the key is the simplified phrase; otherwise the traditional text
        // maps to itself, so a later step finds it and leaves it unchanged.
        lexicon->Add(opencc::DictEntryFactory::New(std::string(fromSimplified ? fix.simplified : value),
                                                   std::string(value)));
    }
    // Sorting also puts equal keys next to each other, which the duplicate filter below relies on.
    lexicon->Sort();
    // Two phrases of the list may give the same traditional text.
    if (!fromSimplified) {
        auto lexiconUnique = std::make_shared<opencc::Lexicon>();
        std::string last;
        for (const auto& entry : *lexicon)
            if (entry->Key() != last) {
                last = entry->Key();
                // Only the first entry of each key is kept.
                lexiconUnique->Add(opencc::DictEntryFactory::New(entry.get()));
            }
        lexicon = lexiconUnique;
    }
    // A trie, as OpenCC's own tables are: a sorted list would be searched
    // once for every length at every character.
    return opencc::MarisaDict::NewFromDict(opencc::TextDict(lexicon));
}

opencc::DictPtr Before(const opencc::DictPtr& first, const opencc::DictPtr& then) {
    return std::make_shared<opencc::DictGroup>(std::list<opencc::DictPtr>{first, then});
}

// OpenCC's standard conversion with the phrase list put in front: the
// segmentation and the first step (simplified to traditional) look the
// list's phrases up before their own, and every later step (Taiwan's
// words, the regional variants) leaves what the list gave as it is.
opencc::ConverterPtr WithPhraseList(const opencc::ConverterPtr& standard, Slot slot) {
    auto segmentation = std::dynamic_pointer_cast<opencc::MaxMatchSegmentation>(standard->GetSegmentation());
    // The throw happens inside the call_once lambda, where it is caught and stored as the slot's
    // error.
    if (!segmentation) throw std::runtime_error("OpenCC 的转换配置不是按词切分的");
    const opencc::DictPtr fixes = PhraseDict(true, slot);
    const opencc::DictPtr fixed = PhraseDict(false, slot);
    std::list<opencc::ConversionPtr> steps;
    // The first step gets the simplified-to-traditional fixes, and each later step gets the
    // identity entries in front of its own dictionary.
    for (const opencc::ConversionPtr& step : standard->GetConversionChain()->GetConversions())
        steps.push_back(
            std::make_shared<opencc::Conversion>(Before(steps.empty() ? fixes : fixed, step->GetDict())));
    return std::make_shared<opencc::Converter>(
        "marivo", std::make_shared<opencc::MaxMatchSegmentation>(Before(fixes, segmentation->GetDict())),
        std::make_shared<opencc::ConversionChain>(steps));
}

const opencc::Converter* Load(Slot slot) {
    Loaded& loaded = LoadedOf(slot);
    std::call_once(loaded.once, [&] {
        static const char* const kConfigs[kSlots] = {"s2twp.json", "s2hk.json", "t2s.json"};
        try {
            opencc::ConverterPtr standard = opencc::Config().NewFromFile(kConfigs[slot]);
            // Converting back to simplified uses OpenCC's configuration unchanged.
            loaded.converter = slot == kSimplified ? standard : WithPhraseList(standard, slot);
        } catch (const std::exception& e) {
            loaded.error = std::string("无法载入 OpenCC 的繁简转换（") + kConfigs[slot] + "）：" + e.what();
        }
    });
    return loaded.converter.get();
}

Slot SlotFor(Script script) { return script == Script::HantHk ? kHongKong : kTaiwan; }

bool Ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ConvertWith(Slot slot, std::string_view text) {
    // Pure ASCII text has nothing to convert, so it never triggers a load.
    const opencc::Converter* converter = Ascii(text) ? nullptr : Load(slot);
    // A null converter, from ASCII text or a failed load, returns the text unchanged.
    return converter ? converter->Convert(std::string(text)) : std::string(text);
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte ranges of the kept texts in `text`, in order, none overlapping.
std::vector<std::pair<std::size_t, std::size_t>> KeptRanges(std::string_view text,
                                                            const std::vector<std::string>& kept) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const std::string& k : kept) {
        if (k.empty()) continue;
        // The search resumes after each whole match, so the occurrences of one kept text never
        // overlap; overlaps between different kept texts are merged below.
        for (std::size_t at = text.find(k); at != std::string_view::npos; at = text.find(k, at + k.size()))
            ranges.emplace_back(at, at + k.size());
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& r : ranges) {
        // For example (2,5) and (4,8) merge into (2,8), while (2,5) and (5,7) stay separate
        // because they only touch.
        if (!merged.empty() && r.first < merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    return merged;
}

std::size_t CodePoints(std::string_view text) {
    // One lead byte per code point.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !ContinuationByte(c); }));
}

}  // namespace

std::string_view Name(Script script) {
    switch (script) {
    case Script::HantTw: return "hant-tw";
    case Script::HantHk: return "hant-hk";
    case Script::Hans: break;
    }
    return "hans";
}

std::optional<Script> FromName(std::string_view name) {
    for (Script s : kScripts)
        if (Name(s) == name) return s;
    return std::nullopt;
}

Script FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string head(locale.substr(0, locale.find_first_of(".@")));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(head.begin(), head.end(), '-', '_');
    if (head == "zh_tw") return Script::HantTw;
    if (head == "zh_hk" || head == "zh_mo") return Script::HantHk;
    return Script::Hans;
}

Script FromEnvironment() {
    // The first non-empty variable wins, in POSIX precedence order.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return Script::Hans;
}

std::string Convert(std::string_view simplified, Script script) {
    if (script == Script::Hans) return std::string(simplified);
    return ConvertWith(SlotFor(script), simplified);
}

std::string ConvertKeeping(std::string_view simplified, Script script, const std::vector<std::string>& kept) {
    if (script == Script::Hans) return std::string(simplified);
    std::string out;
    std::size_t done = 0;
    // Each stretch between kept texts is converted on its own, so no conversion spans a kept text,
    // and the kept bytes are copied verbatim.
    for (const auto& [begin, end] : KeptRanges(simplified, kept)) {
        out += Convert(simplified.substr(done, begin - done), script);
        out += simplified.substr(begin, end - begin);
        done = end;
    }
    return out + Convert(simplified.substr(done), script);
}

std::string ConvertSurname(std::string_view simplified, Script script) {
    if (script == Script::Hans) return std::string(simplified);
    // The surname table comes first, and a name not in it goes through the ordinary conversion.
    for (const SurnameForm& form : SurnameForms())
        if (form.simplified == simplified) return std::string(form.traditional);
    return Convert(simplified, script);
}

std::string ToSimplified(std::string_view text) { return ConvertWith(kSimplified, text); }

bool Ready(Script script, std::string* error) {
    if (script == Script::Hans) return true;
    const Slot slot = SlotFor(script);
    if (Load(slot)) return true;
    // The load error is written only when the caller passes a place for it.
    if (error) *error = LoadedOf(slot).error;
    return false;
}

PieceConversion::PieceConversion(std::string_view simplified, Script script, std::vector<int> cuts,
                                 const std::vector<std::string>& kept) {
    // Byte offset of every code point, and of the end.
    std::vector<std::size_t> offsets;
    // One offset per code point, from its lead byte, plus the end, so offsets[length] is the size.
    for (std::size_t i = 0; i < simplified.size(); ++i)
        if (!ContinuationByte(simplified[i])) offsets.push_back(i);
    const int length = static_cast<int>(offsets.size());
    offsets.push_back(simplified.size());
    // Maps a byte offset to its code-point index; kept ranges start and end on lead bytes or at
    // the end.
    auto pointAt = [&](std::size_t byte) {
        return static_cast<int>(std::lower_bound(offsets.begin(), offsets.end(), byte) - offsets.begin());
    };

    for (int i = 0; i < length; ++i) {
        const char c = simplified[offsets[i]];
        // Each line end becomes a piece of its own, so no conversion spans a line.
        if (c == '\r' || c == '\n') {
            cuts.push_back(i);
            cuts.push_back(i + 1);
        }
    }
    std::vector<std::pair<int, int>> keptPoints;
    for (const auto& [begin, end] : KeptRanges(simplified, kept)) {
        keptPoints.emplace_back(pointAt(begin), pointAt(end));
        cuts.push_back(keptPoints.back().first);
        cuts.push_back(keptPoints.back().second);
    }
    cuts.push_back(0);
    cuts.push_back(length);
    // Caller cuts outside the text are clamped, then the cuts are sorted and duplicates dropped,
    // so the pieces are non-empty and in order.
    for (int& c : cuts) c = std::clamp(c, 0, length);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    int written = 0;
    std::size_t nextKept = 0;
    boundaries_.push_back({0, 0});
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const std::string_view piece = simplified.substr(offsets[cuts[k]], offsets[cuts[k + 1]] - offsets[cuts[k]]);
        while (nextKept < keptPoints.size() && keptPoints[nextKept].second <= cuts[k]) ++nextKept;
        const bool keep = nextKept < keptPoints.size() && keptPoints[nextKept].first <= cuts[k];
        const std::string shown = keep ? std::string(piece) : Convert(piece, script);
        text_ += shown;
        written += static_cast<int>(CodePoints(shown));
        // Each boundary pairs a cut's position in the simplified text with the code points written
        // so far.
        boundaries_.push_back({cuts[k + 1], written});
    }
}

// Returns the output position of the last boundary at or before position. With boundaries (0,0)
// and (3,2), position 4 maps to 2 and position 2 maps to 0; a negative position counts as 0.
int PieceConversion::Map(int position) const {
    position = std::max(position, 0);
    auto after = std::upper_bound(boundaries_.begin(), boundaries_.end(), position,
                                  [](int p, const Boundary& b) { return p < b.before; });
    return (after - 1)->after;
}

}  // namespace script
