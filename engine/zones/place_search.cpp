/*
 * Flattens every province's cities, places abroad included, into one vector of Place and searches
 * it by name. AllPlaces must run first. The search functions return pointers into its vector, so
 * that vector must outlive their results and must not be resized while they are in use. Resolve
 * tries its matchers from strict to loose: Named, then short names, then the English city of a
 * zone id, and last the substring search of Find. Matching folds Latin case and drops blanks and
 * underscores.
 */
#include "engine/zones/place_search.h"

#include "engine/places/place_list.h"
#include "engine/zones/abroad_places.h"

namespace placesearch {

namespace {

// Letters in lower case, blanks and underscores dropped: "New_York" and
// "new york" both read "newyork"; Chinese text only loses its blanks.
std::string Folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '_' || c == '\t') continue;
        // Only ASCII letters change case; the bytes of UTF-8 Chinese lie outside 'A' to 'Z' and
        // pass through unchanged.
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The zone id's last part, the English name of its city ("New_York").
std::string_view ZoneCity(std::string_view zone) {
    const std::size_t slash = zone.rfind('/');
    // An id without a slash is taken whole.
    return slash == std::string_view::npos ? zone : zone.substr(slash + 1);
}

// Better keeps the larger enumerator, so the order here makes Start beat Inside and Inside beat
// None.
enum class Fit { None, Inside, Start };

Fit FitOf(std::string_view text, const std::string& query) {
    if (text.empty()) return Fit::None;
    const std::string folded = Folded(text);
    // The caller has already folded the query, so only the text is folded here. For example,
    // "New_York" folds to "newyork": the query "york" is found at 3 (Inside), and "new" at 0
    // (Start).
    const std::size_t at = folded.find(query);
    return at == std::string::npos ? Fit::None : at == 0 ? Fit::Start : Fit::Inside;
}

Fit Better(Fit a, Fit b) { return a > b ? a : b; }

// A name without its closing 市, 省, 区 or 县: "广州市" and "广州" both read "广州".
std::string_view Short(std::string_view name) {
    // The name must be longer than the suffix, so a bare "市" is not cut down to nothing.
    for (std::string_view suffix : {"市", "省", "区", "县"})
        if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    return name;
}

std::vector<const Place*> ByShortName(const std::vector<Place>& places, std::string_view name) {
    const std::string_view wanted = Short(name);
    std::vector<const Place*> found;
    for (const Place& p : places) {
        // A province matches only through its city at index 0, so a province's short name yields
        // one place rather than all of its cities.
        const bool provinceNamed = p.city == 0 && Short(places::kProvinces[p.province]) == wanted;
        if (provinceNamed || Short(p.name) == wanted || (!p.cityAlone.empty() && Short(p.cityAlone) == wanted))
            found.push_back(&p);
    }
    return found;
}

std::vector<const Place*> ByZoneCity(const std::vector<Place>& places, std::string_view name) {
    const std::string wanted = Folded(name);
    std::vector<const Place*> found;
    for (const Place& p : places)
        if (!p.zone.empty() && Folded(ZoneCity(p.zone)) == wanted) found.push_back(&p);
    return found;
}

}  // namespace

std::vector<Place> AllPlaces(const IniDocument& placeFile) {
    std::vector<Place> all;
    for (int p = 0; p < places::kProvinceCount; ++p) {
        if (p == places::kNoPlaceProvince) continue;
        const std::string province(places::kProvinces[p]);
        if (p == places::kAbroadProvince) {
            // Indexes count from 0 in the order AbroadPlaces gives, which is the order
            // BirthplaceCities hands to the panel. Both name and shown take the item text.
            int index = 0;
            for (worldplaces::WorldPlace& w : abroad::AbroadPlaces(placeFile))
                all.push_back({p, index++, w.text, w.text, std::move(w.city), std::move(w.zone), w.longitude,
                               w.latitude});
            continue;
        }
        int index = 0;
        for (places::City& c : places::ReadCities(placeFile, p))
            all.push_back({p, index++, c.name, province + " " + c.name, {}, {}, c.longitude, c.latitude});
    }
    return all;
}

std::vector<const Place*> Find(const std::vector<Place>& places, std::string_view query, std::size_t limit) {
    const std::string q = Folded(query);
    std::vector<const Place*> starting, inside;
    if (q.empty()) return starting;
    // A query holding '/' is matched against the whole zone id instead of only its last part.
    // Folding keeps '/', so the folded query can still match.
    const bool wholeId = query.find('/') != std::string_view::npos;
    for (const Place& p : places) {
        Fit fit = Better(FitOf(p.name, q), FitOf(p.cityAlone, q));
        fit = Better(fit, FitOf(wholeId ? std::string_view(p.zone) : ZoneCity(p.zone), q));
        if (fit == Fit::Start) starting.push_back(&p);
        if (fit == Fit::Inside) inside.push_back(&p);
        // Scanning stops once limit places begin with the query; any Inside matches collected so
        // far are then cut off by the resize below.
        if (starting.size() >= limit) break;
    }
    starting.insert(starting.end(), inside.begin(), inside.end());
    if (starting.size() > limit) starting.resize(limit);
    return starting;
}

std::vector<const Place*> Named(const std::vector<Place>& places, std::string_view name) {
    std::vector<const Place*> found;
    // An empty name matches nothing, even places whose cityAlone or zone is empty.
    if (name.empty()) return found;
    for (const Place& p : places) {
        if (p.name == name || p.cityAlone == name || p.zone == name || Recorded(p) == name) found.push_back(&p);
    }
    return found;
}

std::vector<const Place*> Resolve(const std::vector<Place>& places, std::string_view name, std::size_t limit) {
    std::vector<const Place*> found = Named(places, name);
    // The guards send an empty name straight to Find, which returns nothing when the folded query
    // is empty.
    if (found.empty() && !name.empty()) found = ByShortName(places, name);
    if (found.empty() && !name.empty()) found = ByZoneCity(places, name);
    if (found.empty()) found = Find(places, name, limit);
    return found;
}

// For example, province "海外" with name "美国 纽约" gives "海外-美国 纽约", which Named compares against the
// name it was given.
std::string Recorded(const Place& place) { return std::string(places::kProvinces[place.province]) + "-" + place.name; }

}  // namespace placesearch
