// Rows in the text form of PostgreSQL's COPY, which moves whole tables out
// of the server far faster than statements: one line a row, the fields
// parted by tabs, a backslash before the tab, newline, carriage return and
// backslash inside a field (\t, \n, \r, \\).
#pragma once

#include <string>
#include <string_view>

namespace office {

// Splits a line as COPY … TO STDOUT writes it into `count` fields, undoing
// the escapes in place: the views point into `line`. False when the line
// has another number of fields.
bool SplitCopyLine(std::string& line, std::string_view* fields, int count);

}  // namespace office
