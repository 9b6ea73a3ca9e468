// The places abroad that the time zone database knows: one per zone of its
// zone table, named in Chinese by ICU ("马来西亚 吉隆坡", "美国 纽约"), with
// the table's coordinates. The zones of China — the mainland, Hong Kong,
// Macau and Taiwan — are left out: those births are chosen by province.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zones/zone_table.h"

namespace worldplaces {

struct WorldPlace {
    std::string country;  // "马来西亚"
    std::string city;     // "吉隆坡"
    std::string text;     // what the city list shows: "马来西亚 吉隆坡"
    std::string zone;     // "Asia/Kuala_Lumpur"
    float longitude = 0;  // degrees, east positive
    float latitude = 0;   // degrees, north positive
    // Orders the places by country, then city, as a Chinese reader looks
    // them up: in pinyin order (ICU's Chinese collation).
    std::string sortKey;
};

// "国家 城市"; the city alone where its name begins with the country's
// (新加坡, or a user's "马来西亚槟城").
std::string ItemText(std::string_view country, std::string_view city);

// The place of a zone, named and keyed; false when ICU does not know the
// zone or GBK cannot hold the name (the place files are GBK).
bool MakePlace(std::string country, std::string city, std::string zone, float longitude, float latitude,
               WorldPlace& place);

// The Chinese name of the country a zone lies in ("美国" for
// America/New_York); empty when ICU does not tell one.
std::string CountryOfZone(std::string_view zone);

// Sorted by sortKey.
void SortPlaces(std::vector<WorldPlace>& places);

// The places of the rows of a zone table, sorted; rows of China and zones
// ICU does not know are left out.
std::vector<WorldPlace> PlacesOfRows(const std::vector<zonetable::Row>& rows);

// PlacesOfRows of the system's zone table, built once per process.
const std::vector<WorldPlace>& WorldPlaces();

}  // namespace worldplaces
