#include "engine/zones/world_places.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <algorithm>
#include <memory>

#include "engine/base/gbk_codec.h"

namespace worldplaces {

namespace {

const icu::Locale& Chinese() {
    static const icu::Locale locale("zh_CN");
    return locale;
}

icu::UnicodeString Unicode(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The zone's id as ICU keeps it (Asia/Calcutta for Asia/Kolkata): its names
// are filed under that id. Empty for a zone ICU does not know.
icu::UnicodeString CanonicalId(std::string_view zone) {
    icu::UnicodeString canonical;
    UBool system = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(Unicode(zone), canonical, system, status);
    return U_SUCCESS(status) && system ? canonical : icu::UnicodeString();
}

// An ICU service (zone names, collation) for Chinese; nullptr when ICU
// cannot make one.
template <typename Service>
std::unique_ptr<Service> ChineseService() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<Service> made(Service::createInstance(Chinese(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
}

std::string CityOfZone(std::string_view zone) {
    static const std::unique_ptr<icu::TimeZoneNames> names = ChineseService<icu::TimeZoneNames>();
    const icu::UnicodeString id = CanonicalId(zone);
    if (!names || id.isEmpty()) return {};
    icu::UnicodeString city;
    names->getExemplarLocationName(id, city);
    return Utf8(city);
}

std::string CountryName(std::string_view code) {
    if (code.size() != 2) return {};
    icu::UnicodeString name;
    icu::Locale("", std::string(code).c_str()).getDisplayCountry(Chinese(), name);
    const std::string text = Utf8(name);
    return text == code ? std::string() : text;  // ICU falls back to the code itself
}

// The collation key of a text: byte order of keys is pinyin order.
std::string CollationKey(std::string_view text) {
    static const std::unique_ptr<icu::Collator> collator = ChineseService<icu::Collator>();
    if (!collator) return std::string(text);
    const icu::UnicodeString u = Unicode(text);
    std::string key(64, '\0');
    int32_t length = collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);  // without the closing NUL
    return key;
}

bool IsChina(std::string_view country) {
    return country == "CN" || country == "HK" || country == "MO" || country == "TW";
}

float Degrees(int minutes) { return static_cast<float>(minutes / 60.0L); }

}  // namespace

std::string ItemText(std::string_view country, std::string_view city) {
    if (country.empty() || city.starts_with(country)) return std::string(city);
    return std::string(country) + " " + std::string(city);
}

bool MakePlace(std::string country, std::string city, std::string zone, float longitude, float latitude,
               WorldPlace& place) {
    if (city.empty() || CanonicalId(zone).isEmpty()) return false;
    std::string text = ItemText(country, city);
    if (!gbk::Unstorable(text).empty()) return false;
    // A NUL between the two keys: neither holds one, so the country decides
    // first and a shorter country name comes before a longer one it begins.
    std::string key = CollationKey(country) + '\0' + CollationKey(city);
    place = WorldPlace{std::move(country), std::move(city),  std::move(text),
                       std::move(zone),    longitude,        latitude,
                       std::move(key)};
    return true;
}

std::string CountryOfZone(std::string_view zone) {
    char region[8] = {};
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getRegion(Unicode(zone), region, sizeof region, status);
    return U_SUCCESS(status) ? CountryName(region) : std::string();
}

void SortPlaces(std::vector<WorldPlace>& places) {
    std::stable_sort(places.begin(), places.end(),
                     [](const WorldPlace& a, const WorldPlace& b) { return a.sortKey < b.sortKey; });
}

std::vector<WorldPlace> PlacesOfRows(const std::vector<zonetable::Row>& rows) {
    std::vector<WorldPlace> places;
    for (const zonetable::Row& row : rows) {
        WorldPlace place;
        if (IsChina(row.country) ||
            !MakePlace(CountryName(row.country), CityOfZone(row.zone), row.zone, Degrees(row.longitudeMinutes),
                       Degrees(row.latitudeMinutes), place))
            continue;
        places.push_back(std::move(place));
    }
    SortPlaces(places);
    return places;
}

const std::vector<WorldPlace>& WorldPlaces() {
    static const std::vector<WorldPlace> places = PlacesOfRows(zonetable::SystemRows());
    return places;
}

}  // namespace worldplaces
