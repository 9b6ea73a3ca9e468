// The province "海外": the places abroad that a birth panel lists, each with
// its time zone. They are the places of the time zone database
// (world_places.h) and the cities the user added in the place editor: those
// stand in the place file's section "海外" with the usual value
// "经度*纬度", so that every value of the file keeps the grammar older
// readers know, and their zones in a section of their own, "海外时区"
// (city=zone id), which older readers never open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ini_file.h"
#include "engine/places/place_list.h"
#include "engine/zones/world_places.h"

namespace abroad {

inline constexpr std::string_view kZoneSection = "海外时区";

// The places of the database and the user's cities, in the order of
// worldplaces::SortPlaces; a user's city named like a place of the database
// stands in its stead. A user's city without a zone that ICU knows is left
// out: its clocks are unknown.
std::vector<worldplaces::WorldPlace> AbroadPlaces(const IniDocument& placeFile);

// What a birth panel offers for a province (places::PanelCities), with the
// places abroad and their zones for "海外".
places::CityChoice BirthplaceCities(const IniDocument& placeFile, int province);

// BirthplaceCities of "海外" for the place file at `path`, kept per thread
// and read again only when the file's size or modification time changed:
// the chart engine finds every birth abroad's zone in it without parsing
// the whole place file each time.
const places::CityChoice& AbroadCitiesOfFile(const std::string& path);

// The zone of a city the user added, as the place file gives it; empty when
// it has none.
std::string UserCityZone(const IniDocument& placeFile, std::string_view city);

}  // namespace abroad
