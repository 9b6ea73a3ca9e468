// Finding a birthplace by name across every province (the search box of the
// birth panels and dialogs, the command line's place=), and the city a
// saved birth points to when the list of places abroad has changed.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/gbk_codec.h"
#include "engine/places/place_list.h"
#include "engine/zones/abroad_places.h"
#include "engine/zones/place_search.h"

namespace {

const std::vector<placesearch::Place>& ShippedPlaces() {
    static const std::vector<placesearch::Place> all =
        placesearch::AllPlaces(IniDocument::Load(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini"));
    return all;
}

std::vector<std::string> Shown(const std::vector<const placesearch::Place*>& found) {
    std::vector<std::string> shown;
    for (const placesearch::Place* p : found) shown.push_back(p->shown);
    return shown;
}

TEST(PlaceSearch, PartOfANameFindsThePlacesOfEveryProvince) {
    const struct {
        const char* query;
        const char* first;  // the first place offered
    } cases[] = {
        {"梁平", "重庆市 梁平区"},
        {"york", "美国 纽约"},
        {"NEW_York", "美国 纽约"},         // letter case and "_" do not count
        {"new york", "美国 纽约"},
        {"美国纽约", "美国 纽约"},         // nor blanks
        {"纽约", "美国 纽约"},
        {"吉隆坡", "马来西亚 吉隆坡"},
        {"kuala", "马来西亚 吉隆坡"},
        {"America/New", "美国 纽约"},      // with "/" the whole zone id counts
        {"杭州", "浙江省 杭州市"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> shown = Shown(placesearch::Find(ShippedPlaces(), c.query, 50));
        ASSERT_FALSE(shown.empty()) << c.query;
        EXPECT_EQ(shown.front(), c.first) << c.query;
    }
    // "America" alone names no city: only a query with "/" reads the region.
    for (const placesearch::Place* p : placesearch::Find(ShippedPlaces(), "america", 50))
        EXPECT_EQ(p->shown.find("美国"), std::string::npos) << p->shown;
    EXPECT_TRUE(placesearch::Find(ShippedPlaces(), "", 50).empty());
    EXPECT_TRUE(placesearch::Find(ShippedPlaces(), "  ", 50).empty());
    EXPECT_TRUE(placesearch::Find(ShippedPlaces(), "火星基地", 50).empty());
}

TEST(PlaceSearch, NamesBeginningWithTheQueryComeFirstUpToTheLimit) {
    // "阳" begins 阳泉市, 阳江市 … and stands inside 朝阳区, 沈阳市 ….
    const std::vector<const placesearch::Place*> found = placesearch::Find(ShippedPlaces(), "阳", 500);
    ASSERT_GT(found.size(), 20u);
    bool inside = false;
    for (const placesearch::Place* p : found) {
        const bool starts = p->name.rfind("阳", 0) == 0;
        EXPECT_FALSE(inside && starts) << p->shown << " after a name that only holds the query";
        inside = inside || !starts;
    }
    EXPECT_EQ(placesearch::Find(ShippedPlaces(), "阳", 5).size(), 5u);
}

TEST(PlaceSearch, TheFoundIndexesAreThoseOfTheCityLists) {
    const IniDocument file = IniDocument::Load(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini");
    for (const char* query : {"梁平", "york", "悉尼", "福州"}) {
        const placesearch::Place& p = *placesearch::Find(ShippedPlaces(), query, 1).front();
        const places::CityChoice choice = abroad::BirthplaceCities(file, p.province);
        ASSERT_LT(p.city, static_cast<int>(choice.cities.size())) << query;
        EXPECT_EQ(choice.cities[static_cast<std::size_t>(p.city)].name, p.name) << query;
        EXPECT_FLOAT_EQ(choice.cities[static_cast<std::size_t>(p.city)].longitude, p.longitude) << query;
    }
}

TEST(PlaceSearch, ExactNames) {
    const struct {
        const char* name;
        std::size_t count;
        const char* shown;
    } cases[] = {
        {"纽约", 1, "美国 纽约"},
        {"美国 纽约", 1, "美国 纽约"},
        {"海外-美国 纽约", 1, "美国 纽约"},
        {"America/New_York", 1, "美国 纽约"},
        {"新加坡", 1, "新加坡"},
        {"梁平区", 1, "重庆市 梁平区"},
        {"浙江省-杭州市", 1, "浙江省 杭州市"},
        {"连江县", 2, "福建省 连江县"},  // also 台湾省 连江县
        {"york", 0, nullptr},            // a part of a name is not a name
        {"", 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<const placesearch::Place*> found = placesearch::Named(ShippedPlaces(), c.name);
        ASSERT_EQ(found.size(), c.count) << c.name;
        if (c.count > 0) EXPECT_EQ(found.front()->shown, c.shown) << c.name;
    }
}

// A saved birth abroad keeps the index its city had then; a newer zone
// database may list the places in another order or without that place.
TEST(StoredCity, AbroadByTheNameInThePlaceTextElseByTheIndex) {
    const places::CityChoice abroad = abroad::BirthplaceCities(IniDocument(), places::kAbroadProvince);
    int newYork = -1, longest = -1;
    for (std::size_t i = 0; i < abroad.cities.size(); ++i) {
        if (abroad.cities[i].name == "美国 纽约") newYork = static_cast<int>(i);
        if (abroad.cities[i].name == "南乔治亚和南桑威奇群岛 南乔治亚") longest = static_cast<int>(i);
    }
    ASSERT_GE(newYork, 0);
    ASSERT_GE(longest, 0);
    const places::CityChoice fujian = abroad::BirthplaceCities(
        IniDocument::Load(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini"), 0);
    // The place text as a record holds it: cut to 31 GBK bytes.
    auto stored = [](const places::CityChoice& choice, int province, int city) {
        return gbk::Truncate(places::PlaceText(choice, province, city), places::kMaxPlaceTextBytes);
    };
    const struct {
        const char* what;
        const places::CityChoice& choice;
        int province;
        std::string placeText;
        int storedCity;
        int expected;
    } cases[] = {
        {"abroad, moved", abroad, places::kAbroadProvince, "海外-美国 纽约", 3, newYork},
        {"abroad, in place", abroad, places::kAbroadProvince, "海外-美国 纽约", newYork, newYork},
        {"abroad, name cut to the field", abroad, places::kAbroadProvince, stored(abroad, 35, longest), 0, longest},
        {"abroad, name gone", abroad, places::kAbroadProvince, "海外-亚特兰蒂斯 海城", 7, 7},
        {"abroad, name and index gone", abroad, places::kAbroadProvince, "海外-亚特兰蒂斯 海城", 99999, -1},
        // In China the index counts, whatever the text (as cases always did).
        {"China", fujian, 0, "福建省-厦门市", 0, 0},
        {"China, index past the end", fujian, 0, "福建省-福州市", 9999, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(places::StoredCityIndex(c.choice, c.province, c.placeText, c.storedCity), c.expected) << c.what;
    EXPECT_GT(gbk::Width("海外-南乔治亚和南桑威奇群岛 南乔治亚"), places::kMaxPlaceTextBytes);
}

// Names as people say them: the strictest reading that finds a place wins,
// and a name that fits several places lists them.
TEST(PlaceSearch, NamesAsPeopleSayThem) {
    const struct {
        const char* name;
        std::vector<std::string> recorded;
    } cases[] = {
        {"广州市", {"广东省-广州市"}},
        {"广州", {"广东省-广州市"}},              // without 市
        {"北京市", {"北京市-东城区"}},            // a province: its first city
        {"北京", {"北京市-东城区"}},
        {"香港", {"香港-中西区"}},
        {"梁平", {"重庆市-梁平区"}},              // without 区
        {"纽约", {"海外-美国 纽约"}},
        {"New York", {"海外-美国 纽约"}},         // the English name of the zone's city
        {"tokyo", {"海外-日本 东京"}},
        {"连江县", {"福建省-连江县", "台湾省-连江县"}},  // exact, but twice
        {"火星基地", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> recorded;
        for (const placesearch::Place* p : placesearch::Resolve(ShippedPlaces(), c.name, 12))
            recorded.push_back(placesearch::Recorded(*p));
        EXPECT_EQ(recorded, c.recorded) << c.name;
    }
    // Found only as a part of names: as many as the search box lists, at most the limit.
    EXPECT_EQ(placesearch::Resolve(ShippedPlaces(), "阳", 12).size(), 12u);
}

}  // namespace
