/*
 * Formats printf-style text into a std::string, pads text to a width measured by gbk::Width,
 * replaces a trailing UTF-8 character, and builds CSV cells and CRLF-ended lines.
 */
#include "engine/base/text_format.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/gbk_codec.h"

std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the full length the text needs even when it truncates, so one call both
    // tries the stack buffer and measures.
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return {};
    // n equal to 256 means the terminator did not fit and the text was cut, so only a smaller n is
    // taken from the buffer.
    if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
    std::string out(static_cast<std::size_t>(n), '\0');
    // The first vsnprintf used up args, so the list must be started again before the second pass.
    va_start(args, format);
    // Passing size() + 1 lets the terminator land in the string's own terminating slot; for n =
    // 300 it writes 301 bytes.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    std::size_t w = gbk::Width(text);
    if (w < width) out.append(width - w, ' ');
    return out;
}

void ReplaceLastChar(std::string& text, std::string_view with) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    text.replace(start, std::string::npos, with);
}

std::string CsvCell(std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(cell);
    std::string quoted = "\"";
    for (char ch : cell) {
        // A quote is doubled inside the quoted cell, so a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + CsvCell(cells[i]);
    return line + "\r\n";
}
