// A report written piece by piece with its looks: every piece is appended
// to the text and its position counted as it is written, so that the style
// spans come from the writing itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/report_style.h"

class ReportBuilder {
public:
    ReportBuilder() { text_.reserve(32 * 1024); }  // a couple's report, with room to spare
    // Appends text and returns the position (in characters) where it starts.
    int Append(std::string_view utf8);
    // The position after the last character written.
    int End() const { return characters_; }
    // Styles the characters [from, to); the window applies the spans in the
    // order they are added, a later one over an earlier one.
    void Style(int from, int to, StyleSpan style);

    std::string TakeText() { return std::move(text_); }
    std::vector<StyleSpan> TakeSpans() { return std::move(spans_); }

private:
    std::string text_;
    std::vector<StyleSpan> spans_;
    int characters_ = 0;
};

// The looks a span can give: a colour, a size relative to the report's font
// size, bold.
StyleSpan Looks(SpanColour colour, bool bold = false);
StyleSpan Looks(SpanColour colour, int sizeDelta, bool bold = false);
