// Finding a birthplace by name across every province, so that a user need
// not know which province a county lies in: "梁平" finds 重庆市 梁平区,
// "york" (the English name in the zone id) finds 美国 纽约.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ini_file.h"

namespace placesearch {

struct Place {
    int province = 0;  // index in the province list
    int city = 0;      // index in the province's city list (as a birth panel shows it)
    std::string name;  // the city list's item: "梁平区", "美国 纽约"
    std::string shown; // "重庆市 梁平区"; a place abroad as its item, "美国 纽约"
    std::string cityAlone;  // a place abroad: the city without its country, "纽约"
    std::string zone;  // a place abroad: its zone id
    float longitude = 0, latitude = 0;
};

// Every place of every province (not "未知地"), in province and city order.
std::vector<Place> AllPlaces(const IniDocument& placeFile);

// The places whose name holds the query (blanks ignored) or, abroad, whose
// zone id's city holds it regardless of letter case ("york", "new york",
// "New_York"; a query with "/" is looked for in the whole id). Names that
// begin with the query come first; at most `limit`.
std::vector<const Place*> Find(const std::vector<Place>& places, std::string_view query, std::size_t limit);

// The places a name denotes exactly: a city's item ("梁平区", "美国 纽约"),
// the city of a place abroad without its country ("纽约"), a province and
// its city as a birth record writes them ("海外-美国 纽约") or a zone id
// ("America/New_York"). Several when the name is ambiguous.
std::vector<const Place*> Named(const std::vector<Place>& places, std::string_view name);

// The places a name as people say it denotes, read from the strictest way
// to the loosest, the first way that finds anything winning: exactly
// (Named); by its short name, a city or province without its 市, 省, 区 or
// 县 ("广州", "北京市" — a province stands for its first city, as a birth
// panel offers it when the province is picked); by the English name of a
// zone's city ("New York", "tokyo"); and last as the search box finds it
// (Find), at most `limit`. Several places when the name is ambiguous.
std::vector<const Place*> Resolve(const std::vector<Place>& places, std::string_view name, std::size_t limit);

// A place as a birth record writes it: "北京市-东城区", "海外-美国 纽约".
std::string Recorded(const Place& place);

}  // namespace placesearch
