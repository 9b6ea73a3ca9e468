/*
 * Reads the place file's province sections and turns each key and value into a city. It parses and
 * checks place values, and maps between a chosen city and the place text a birth record stores.
 * ParsePlaceValue splits "deg:min*deg:min", and ReadPlaceValue falls back to the default value.
 * ReadCities converts the minutes to decimal degrees, and PanelCities makes sure a panel always
 * has one entry. StoredCityIndex finds a saved place abroad by name before it trusts the stored
 * index, and CheckPlaceInput validates the editor's four boxes.
 */
#include "engine/places/place_list.h"

#include <charconv>

#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"

namespace places {

// Records store these indexes, so the order is fixed; 34 and 35 must stay "未知地" and "海外" to match
// kNoPlaceProvince and kAbroadProvince.
const std::array<std::string_view, kProvinceCount> kProvinces = {
    "福建省", "北京市", "天津市", "河北省", "山西省", "内蒙古", "辽宁省", "吉林省", "黑龙江省",
    "上海市", "江苏省", "浙江省", "安徽省", "江西省", "山东省", "河南省", "湖北省", "湖南省",
    "广东省", "广西",   "海南省", "四川省", "重庆市", "贵州省", "云南省", "西藏",   "陕西省",
    "甘肃省", "青海省", "宁夏",   "新疆",   "台湾省", "香港",   "澳门",   "未知地", "海外",
};

namespace {

// Every listed province except "未知地" has a section, "海外" included.
bool HasSection(int province) { return province >= 0 && province < kProvinceCount && province != kNoPlaceProvince; }

std::string_view Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    // b found a non-blank character, so find_last_not_of cannot return npos here.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A whole decimal integer, optionally signed; false for anything else.
bool ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    // from_chars takes a leading '-' but not a '+', so the '+' is removed first; a lone "+" then
    // fails as empty.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed, so "12a" fails, and an out-of-range number fails through
    // its error code.
    return err == std::errc() && end == text.data() + text.size();
}

// "deg:min" → both numbers.
bool ParseDegreesMinutes(std::string_view text, int& degrees, int& minutes) {
    // Splits at the first colon, so "1:2:3" fails because "2:3" is not a whole integer.
    std::size_t colon = text.find(':');
    return colon != std::string_view::npos && ParseInt(text.substr(0, colon), degrees) &&
           ParseInt(text.substr(colon + 1), minutes);
}

int IntOr(std::string_view text, int fallback) {
    int n = 0;
    return ParseInt(text, n) ? n : fallback;
}

}  // namespace

std::string PlaceFilePath(std::string_view programFolder) {
    return fileutil::Join(programFolder, "dat/dili.ini");
}

bool ParsePlaceValue(std::string_view text, PlaceValue& value) {
    std::size_t star = text.find('*');
    if (star == std::string_view::npos) return false;
    PlaceValue v;
    if (!ParseDegreesMinutes(text.substr(0, star), v.longitudeDegrees, v.longitudeMinutes) ||
        !ParseDegreesMinutes(text.substr(star + 1), v.latitudeDegrees, v.latitudeMinutes))
        return false;
    value = v;
    return true;
}

PlaceValue ReadPlaceValue(std::string_view text) {
    PlaceValue value;
    // kDefaultValue always parses, so "abc" or an empty value reads as 120° 0′, 30° 0′.
    if (!ParsePlaceValue(text, value)) ParsePlaceValue(kDefaultValue, value);
    return value;
}

std::string FormatPlaceValue(const PlaceValue& v) {
    return std::to_string(v.longitudeDegrees) + ":" + std::to_string(v.longitudeMinutes) + "*" +
           std::to_string(v.latitudeDegrees) + ":" + std::to_string(v.latitudeMinutes);
}

float DecimalDegrees(int degrees, int minutes) {
    // For example 120 degrees and 30 minutes give 120.5.
    return static_cast<float>(static_cast<long double>(degrees) + static_cast<long double>(minutes) / 60.0L);
}

std::vector<City> ReadCities(const IniDocument& placeFile, int province) {
    std::vector<City> cities;
    if (!HasSection(province)) return cities;
    // Values arrive in file order, which is the city list's order.
    std::vector<std::pair<std::string, std::string>> values = placeFile.ReadSectionValues(kProvinces[province]);
    cities.reserve(values.size());
    for (auto& [key, text] : values) {
        PlaceValue v = ReadPlaceValue(text);
        // key is not used again, so its string is moved into the City; zone stays empty.
        cities.push_back({std::move(key), DecimalDegrees(v.longitudeDegrees, v.longitudeMinutes),
                          DecimalDegrees(v.latitudeDegrees, v.latitudeMinutes)});
    }
    return cities;
}

CityChoice PanelCities(const IniDocument& placeFile, int province) {
    CityChoice choice{ReadCities(placeFile, province), false};
    if (choice.cities.empty()) {
        // A province without cities still offers one entry, so panels can index city 0.
        choice.cities.push_back({std::string(kNoPlaceName), kDefaultLongitude, kDefaultLatitude});
        choice.noPlace = true;
    }
    return choice;
}

std::string PlaceText(const CityChoice& choice, int province, int city) {
    // Both a no-place choice and a city index outside the list give "未知".
    if (choice.noPlace || !HasSection(province) || city < 0 || city >= static_cast<int>(choice.cities.size()))
        return std::string(kNoPlaceText);
    return std::string(kProvinces[province]) + "-" + choice.cities[city].name;
}

int StoredCityIndex(const CityChoice& choice, int province, std::string_view placeText, int city) {
    const int count = static_cast<int>(choice.cities.size());
    const std::string prefix = std::string(kAbroadName) + "-";
    // Only a place abroad, with a real list and a stored text starting "海外-", is looked up by
    // name.
    if (province == kAbroadProvince && !choice.noPlace && placeText.starts_with(prefix)) {
        const std::string_view name = placeText.substr(prefix.size());
        // A text that fills the record's field may be a longer name cut
        // short (on a character boundary, so one byte may stay free).
        const bool mayBeCut = gbk::Width(placeText) + 1 >= kMaxPlaceTextBytes;
        for (int i = 0; i < count; ++i) {
            const std::string& listed = choice.cities[static_cast<std::size_t>(i)].name;
            // The first city wins whose name equals the stored name, or, for a cut text, whose
            // full "海外-" text truncated to 31 bytes gives exactly the stored text.
            if (listed == name || (mayBeCut && listed.starts_with(name) &&
                                   gbk::Truncate(prefix + listed, kMaxPlaceTextBytes) == placeText))
                return i;
        }
    }
    // Otherwise the stored index counts if it lies in the list.
    return city >= 0 && city < count ? city : -1;
}

PlaceInputError CheckPlaceInput(std::string_view longitudeDegrees, std::string_view longitudeMinutes,
                                std::string_view latitudeDegrees, std::string_view latitudeMinutes,
                                PlaceValue& value) {
    // A box that is not a number reads as a value outside its range.
    PlaceValue v{IntOr(longitudeDegrees, -300), IntOr(longitudeMinutes, -1), IntOr(latitudeDegrees, -300),
                 IntOr(latitudeMinutes, -1)};
    auto minutesOk = [](int m) { return m >= 0 && m <= 59; };
    if (v.longitudeDegrees < -179 || v.longitudeDegrees > 179 || !minutesOk(v.longitudeMinutes))
        return PlaceInputError::Longitude;
    if (v.latitudeDegrees < -89 || v.latitudeDegrees > 89 || !minutesOk(v.latitudeMinutes))
        return PlaceInputError::Latitude;
    // value is written only when all four boxes pass.
    value = v;
    return PlaceInputError::None;
}

}  // namespace places
