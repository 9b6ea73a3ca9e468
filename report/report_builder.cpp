#include "report/report_builder.h"

#include <cstdint>
#include <cstring>

namespace {

// The characters of UTF-8 text: every byte but the continuation bytes
// (10xxxxxx), eight bytes at a time.
int Characters(std::string_view utf8) {
    constexpr uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t i = 0;
    int continuation = 0;
    for (; i + 8 <= utf8.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, utf8.data() + i, 8);
        // Bit 7 of a byte set and bit 6 clear; the eight flags summed by
        // the multiplication into the top byte.
        const uint64_t flags = (w & ~(w << 1) & kHigh) >> 7;
        continuation += static_cast<int>((flags * 0x0101010101010101ULL) >> 56);
    }
    for (; i < utf8.size(); ++i) continuation += (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
    return static_cast<int>(utf8.size()) - continuation;
}

}  // namespace

int ReportBuilder::Append(std::string_view utf8) {
    const int start = characters_;
    text_.append(utf8);
    characters_ += Characters(utf8);
    return start;
}

void ReportBuilder::Style(int from, int to, StyleSpan style) {
    if (to <= from) return;
    style.start = from;
    style.length = to - from;
    spans_.push_back(style);
}

StyleSpan Looks(SpanColour colour, bool bold) {
    StyleSpan s;
    s.colour = colour;
    s.hasBold = bold;
    s.bold = bold;
    return s;
}

StyleSpan Looks(SpanColour colour, int sizeDelta, bool bold) {
    StyleSpan s = Looks(colour, bold);
    s.hasSize = true;
    s.sizeDelta = sizeDelta;
    return s;
}
