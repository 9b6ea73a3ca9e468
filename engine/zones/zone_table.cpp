/*
 * Reads the tzdata zone table into rows. Each line is split at its tabs, and comment lines and
 * blank lines are skipped. The country code is cut at its first comma, and the ISO 6709
 * coordinates become signed whole minutes. SystemRows finds the table file, and ParseRows drops
 * any line it cannot read instead of failing.
 */
#include "engine/zones/zone_table.h"

#include <cstdlib>

#include "engine/base/file_util.h"

namespace zonetable {

namespace {

// "+0310" (degrees 2 digits) or "+10142" (3 digits), with optional seconds:
// the value in minutes, rounded to the nearest; false unless the whole text
// is one such coordinate.
bool ParseCoordinate(std::string_view text, int degreeDigits, int& minutes) {
    // Only two lengths pass: sign, degrees and minutes, or those plus two digits of seconds. For a
    // latitude, "+0310" has 5 characters and "+031015" has 7.
    const std::size_t length = text.size();
    if (length != static_cast<std::size_t>(1 + degreeDigits + 2) &&
        length != static_cast<std::size_t>(1 + degreeDigits + 4))
        return false;
    if (text[0] != '+' && text[0] != '-') return false;
    for (char c : text.substr(1))
        if (c < '0' || c > '9') return false;
    auto number = [&](std::size_t from, std::size_t count) { return std::atoi(std::string(text.substr(from, count)).c_str()); };
    const int degrees = number(1, degreeDigits);
    const int wholeMinutes = number(1 + degreeDigits, 2);
    // Seconds begin right after the minutes, at 3 + degreeDigits, and 30 or more rounds up:
    // "+1014230" gives 101·60 + 42 + 1 = 6103 minutes.
    const int seconds = length > static_cast<std::size_t>(1 + degreeDigits + 2) ? number(3 + degreeDigits, 2) : 0;
    const int value = degrees * 60 + wholeMinutes + (seconds >= 30 ? 1 : 0);
    minutes = text[0] == '-' ? -value : value;
    return true;
}

// "+0310+10142": latitude, then longitude.
bool ParseCoordinates(std::string_view text, Row& row) {
    // The search starts at 1 so that the latitude's own sign is not taken as the split. When there
    // is no second sign, the row fails.
    const std::size_t split = text.find_first_of("+-", 1);
    return split != std::string_view::npos && ParseCoordinate(text.substr(0, split), 2, row.latitudeMinutes) &&
           ParseCoordinate(text.substr(split), 3, row.longitudeMinutes);
}

// Empty fields between two tabs are kept, so each field stays at its position. A line with no tab
// is one field.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
        const std::size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos) return fields;
        from = tab + 1;
    }
}

}  // namespace

std::vector<Row> ParseRows(std::string_view text) {
    std::vector<Row> rows;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = Fields(line);
        if (f.size() < 3) continue;
        Row row;
        // Of "MY,SG" only "MY" is kept, and a code of any length but two drops the row.
        row.country = std::string(f[0].substr(0, f[0].find(',')));
        row.zone = std::string(f[2]);
        if (row.country.size() != 2 || row.zone.empty() || !ParseCoordinates(f[1], row)) continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> SystemRows() {
    const char* tzdir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    const std::string folder = tzdir && *tzdir ? tzdir : "/usr/share/zoneinfo";
    for (const char* name : {"zone.tab", "zone1970.tab"}) {
        std::string text;
        if (fileutil::ReadAll(fileutil::Join(folder, name), text)) {
            std::vector<Row> rows = ParseRows(text);
            // A file that can be read but yields no row falls through to the next name.
            if (!rows.empty()) return rows;
        }
    }
    return {};
}

}  // namespace zonetable
