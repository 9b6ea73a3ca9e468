// The zone table of the system's time zone database (tzdata's zone.tab):
// one row per country and zone, with the coordinates of the zone's
// principal city. It names the places a birth abroad can be chosen from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zonetable {

struct Row {
    std::string country;  // ISO 3166 code, "MY"
    std::string zone;     // IANA id, "Asia/Kuala_Lumpur"
    // Degrees, rounded to the whole minute; east and north are positive.
    int longitudeMinutes = 0;
    int latitudeMinutes = 0;
};

// The rows of a table's text: tab-separated country code(s), coordinates
// (ISO 6709, ±DDMM±DDDMM or ±DDMMSS±DDDMMSS, latitude first) and zone id;
// '#' starts a comment line. Of a row that lists several countries
// (zone1970.tab) the first is taken, the country of the principal city.
// Rows that cannot be read are left out.
std::vector<Row> ParseRows(std::string_view text);

// The system's table: /usr/share/zoneinfo/zone.tab, else zone1970.tab
// (TZDIR, when set, names the folder). Empty when neither can be read.
std::vector<Row> SystemRows();

}  // namespace zonetable
