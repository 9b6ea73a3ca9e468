#include "engine/chart/birth_spec.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/calendar/years.h"
#include "engine/base/gbk_codec.h"
#include "engine/places/place_list.h"
#include "engine/zones/place_search.h"

namespace {

// A whole number of the whole text, optionally signed.
bool ParseInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || text.find_first_not_of("-0123456789") != std::string::npos) return false;
    value = static_cast<int>(v);
    return true;
}

// A decimal number making up the whole text, within [low, high].
bool ParseDegrees(const std::string& text, float low, float high, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value) && value >= low && value <= high;
}

// Whether GBK holds every character of the text (records and files are GBK).
bool FitsGbk(const std::string& text) { return gbk::ToUtf8(gbk::FromUtf8(text)) == text; }

// The most places an ambiguous name lists.
constexpr std::size_t kMostListed = 12;

// "未知", or a place of the place file or abroad by any name
// placesearch::Resolve takes ("浙江省-杭州市", "梁平区", "广州", "北京",
// "纽约", "New York", "America/New_York"): sets the record's indexes and
// place text and points `chosen` at the place. False with `error` set for an
// ambiguous name, false alone for an unknown one.
bool ParsePlace(const std::string& text, const IniDocument& placeFile, BirthData& b, const placesearch::Place*& chosen,
                std::vector<placesearch::Place>& all, std::string& error) {
    chosen = nullptr;
    b.province = places::kNoPlaceProvince;
    b.city = 0;
    gbk::WriteField(b.place, places::kNoPlaceText);
    if (text == places::kNoPlaceText) return true;
    all = placesearch::AllPlaces(placeFile);
    const std::vector<const placesearch::Place*> found = placesearch::Resolve(all, text, kMostListed);
    if (found.size() > 1) {
        std::string names;
        for (const placesearch::Place* p : found) names += (names.empty() ? "" : "、") + placesearch::Recorded(*p);
        error = "place \"" + text + "\" 不明确，可以是：" + names;
        return false;
    }
    if (found.empty()) return false;
    const placesearch::Place& p = *found.front();
    b.province = static_cast<int16_t>(p.province);
    b.city = static_cast<int16_t>(p.city);
    gbk::WriteField(b.place, placesearch::Recorded(p));
    chosen = &p;
    return true;
}

// Whether the text is one of the place's own names (as placesearch::Named
// takes them), so that nothing else was taken for it.
bool IsNameOf(const placesearch::Place& place, const std::string& text) {
    return text == place.name || text == place.cityAlone || text == place.zone || text == placesearch::Recorded(place);
}

}  // namespace

bool ParseYear(const std::string& text, int& year) {
    if (!ParseInt(text, year) || !years::IsEnterable(year)) return false;
    year = years::Stored(year);
    return true;
}

bool ParseDateFields(const std::string& text, CalDate& date) {
    size_t second = text.rfind('-');
    size_t first = second == std::string::npos || second == 0 ? std::string::npos : text.rfind('-', second - 1);
    if (first == std::string::npos || first == 0) return false;
    int year, month, day;
    if (!ParseYear(text.substr(0, first), year) || !ParseInt(text.substr(first + 1, second - first - 1), month) ||
        !ParseInt(text.substr(second + 1), day))
        return false;
    date = {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day), 0, 0};
    return true;
}

bool ParseTime(const std::string& text, CalDate& date) {
    size_t colon = text.find(':');
    int hour, minute;
    if (colon == std::string::npos || !ParseInt(text.substr(0, colon), hour) ||
        !ParseInt(text.substr(colon + 1), minute) || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return false;
    date.hour = static_cast<int16_t>(hour);
    date.minute = static_cast<int16_t>(minute);
    return true;
}

bool ParseSpec(const std::string& spec, int person, const IniDocument& placeFile, BirthData& b,
               std::string& error, std::string* placeTaken) {
    b = BirthData{};
    b.person = static_cast<uint8_t>(person);
    b.male = person == 0 ? 1 : 0;
    b.longitude = 120.0f;
    b.latitude = 30.0f;
    b.province = places::kNoPlaceProvince;
    std::string name = "某人";
    gbk::WriteField(b.place, places::kNoPlaceText);
    bool haveDate = false, haveTime = false, haveLongitude = false, haveLatitude = false;
    CalDate date{};
    std::vector<placesearch::Place> allPlaces;
    const placesearch::Place* chosen = nullptr;

    std::size_t pos = 0;
    while (pos <= spec.size()) {
        std::size_t comma = spec.find(',', pos);
        if (comma == std::string::npos) comma = spec.size();
        std::string item = spec.substr(pos, comma - pos);
        pos = comma + 1;
        std::size_t eq = item.find('=');
        if (eq == std::string::npos) {
            error = "应为 key=value，却是 \"" + item + "\"";
            return false;
        }
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        bool ok = true;
        if (key == "name") {
            name = value;
            ok = !value.empty() && FitsGbk(value) && gbk::Width(value) <= 10;
        } else if (key == "sex") {
            ok = value == "男" || value == "女";
            b.male = value == "男" ? 1 : 0;
        } else if (key == "date") {
            ok = haveDate = ParseDateFields(value, date);
        } else if (key == "time") {
            ok = haveTime = ParseTime(value, date);
        } else if (key == "cal") {
            ok = value == "公历" || value == "农历";
            b.lunar = value == "农历" ? 1 : 0;
        } else if (key == "leap") {
            ok = value == "0" || value == "1";
            b.leap = value == "1" ? 1 : 0;
        } else if (key == "lon") {
            ok = haveLongitude = ParseDegrees(value, -180, 180, b.longitude);
        } else if (key == "lat") {
            ok = haveLatitude = ParseDegrees(value, -90, 90, b.latitude);
        } else if (key == "place") {
            ok = ParsePlace(value, placeFile, b, chosen, allPlaces, error);
            if (!ok && !error.empty()) return false;
            if (ok && placeTaken && chosen && !IsNameOf(*chosen, value))
                *placeTaken = "place \"" + value + "\" 取作 " + placesearch::Recorded(*chosen);
        } else {
            error = "没有这个键 \"" + key + "\"";
            return false;
        }
        if (!ok) {
            error = "无效的 " + key + " \"" + value + "\"";
            return false;
        }
    }
    if (!haveDate || !haveTime) {
        error = std::string("缺少键 \"") + (haveDate ? "time" : "date") + "\"";
        return false;
    }
    gbk::WriteField(b.name, name);
    // A place brings its coordinates, as the window's place lists do: the
    // solar and local mean time are those of its longitude, and the clocks
    // of a place abroad may have kept local mean time.
    if (chosen) {
        if (!haveLongitude) b.longitude = chosen->longitude;
        if (!haveLatitude) b.latitude = chosen->latitude;
    }
    b.year = date.year;
    b.month = date.month;
    b.day = date.day;
    b.hour = date.hour;
    b.minute = date.minute;
    return true;
}
