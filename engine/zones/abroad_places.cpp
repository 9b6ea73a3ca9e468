/*
 * Builds the list of places abroad by merging the database's places with the user's own cities
 * from the place file, and hands that list to a birth panel as a city choice. Each user city gets
 * its zone from UserCityZone and its country from that zone before MakePlace accepts or rejects
 * it. AbroadCitiesOfFile keeps one such choice per thread and path, and reads the file again only
 * when its size or modification time differs.
 */
#include "engine/zones/abroad_places.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace abroad {

using worldplaces::WorldPlace;

std::vector<WorldPlace> AbroadPlaces(const IniDocument& placeFile) {
    std::vector<WorldPlace> all = worldplaces::WorldPlaces();
    const std::vector<places::City> own = places::ReadCities(placeFile, places::kAbroadProvince);
    for (const places::City& city : own) {
        std::string zone = UserCityZone(placeFile, city.name);
        std::string country = worldplaces::CountryOfZone(zone);
        WorldPlace place;
        if (!worldplaces::MakePlace(std::move(country), city.name, std::move(zone), city.longitude, city.latitude,
                                    place))
            continue;
        // Places match by item text, which is country and city together, so a user's city replaces
        // a database place only when both agree; two user cities with the same text also collide,
        // and the later one wins.
        auto same = std::find_if(all.begin(), all.end(), [&](const WorldPlace& p) { return p.text == place.text; });
        if (same != all.end())
            *same = std::move(place);
        else
            all.push_back(std::move(place));
    }
    // WorldPlaces is already sorted by PlacesOfRows, so sorting is needed only after user cities
    // were read.
    if (!own.empty()) worldplaces::SortPlaces(all);
    return all;
}

places::CityChoice BirthplaceCities(const IniDocument& placeFile, int province) {
    if (province != places::kAbroadProvince) return places::PanelCities(placeFile, province);
    places::CityChoice choice;
    for (WorldPlace& p : AbroadPlaces(placeFile))
        choice.cities.push_back({std::move(p.text), p.longitude, p.latitude, std::move(p.zone)});
    // With no place abroad at all, the panel gets what PanelCities gives for the no-place province
    // rather than an empty list.
    if (choice.cities.empty()) return places::PanelCities(IniDocument(), places::kNoPlaceProvince);
    return choice;
}

const places::CityChoice& AbroadCitiesOfFile(const std::string& path) {
    struct Read {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        places::CityChoice cities;
    };
    thread_local std::map<std::string, Read> files;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    // When last_write_time fails, ec is set and the size is taken as 0 without calling file_size,
    // so a missing file is cached under that pair and read again once either changes.
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
    auto [it, added] = files.try_emplace(path);
    Read& read = it->second;
    // The returned reference points into a thread_local map whose entries are never erased, so it
    // stays valid for the thread, but its contents change when a later call rereads the same path.
    if (added || read.time != time || read.size != size) {
        read.time = time;
        read.size = size;
        read.cities = BirthplaceCities(IniDocument::Load(path), places::kAbroadProvince);
    }
    return read.cities;
}

std::string UserCityZone(const IniDocument& placeFile, std::string_view city) {
    // The empty default means a city absent from the zone section yields an empty zone.
    return placeFile.ReadString(kZoneSection, city, "");
}

}  // namespace abroad
