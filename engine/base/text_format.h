// printf-style formatting into std::string, and padding of chart columns,
// whose widths are GBK bytes (a Chinese character counts 2).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text that snprintf would write for this format and these arguments.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text followed by blanks up to `width` GBK bytes (a text that is
// already as wide or wider is returned as it is).
std::string PadRight(std::string_view text, std::size_t width);

// Replaces the last character of a non-empty text (a whole UTF-8 sequence,
// such as the final "，" of a list) by `with`.
void ReplaceLastChar(std::string& text, std::string_view with);

// The byte-order mark that lets spreadsheets read a CSV file as UTF-8.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A CSV cell, quoted when it holds a comma, a quote or a line end.
std::string CsvCell(std::string_view cell);
// The cells as one CSV line, ended with "\r\n".
std::string CsvLine(const std::vector<std::string>& cells);
