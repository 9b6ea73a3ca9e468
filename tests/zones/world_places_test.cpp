// The places abroad: the zone table read (coordinates of both widths, the
// several countries of zone1970.tab, damaged rows), the list the system's
// table and ICU give (names, coordinates, China left out, pinyin order by
// country then city), and the user's own cities merged into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/gbk_codec.h"
#include "engine/places/place_list.h"
#include "engine/zones/abroad_places.h"
#include "engine/zones/world_places.h"
#include "engine/zones/zone_table.h"

namespace {

using worldplaces::WorldPlace;

const WorldPlace* Find(const std::vector<WorldPlace>& places, std::string_view zone) {
    auto it = std::find_if(places.begin(), places.end(), [&](const WorldPlace& p) { return p.zone == zone; });
    return it == places.end() ? nullptr : &*it;
}

std::ptrdiff_t Position(const std::vector<WorldPlace>& places, std::string_view text) {
    auto it = std::find_if(places.begin(), places.end(), [&](const WorldPlace& p) { return p.text == text; });
    return it == places.end() ? -1 : it - places.begin();
}

TEST(ZoneTable, RowsWithTheirCoordinates) {
    const std::vector<zonetable::Row> rows = zonetable::ParseRows(
        "# comment\n"
        "MY\t+0310+10142\tAsia/Kuala_Lumpur\tMalaysia (peninsula)\n"
        "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\r\n"
        "SG,AQ,MY\t+0117+10351\tAsia/Singapore\tpeninsular Malaysia\n"
        "AU\t-3352+15113\tAustralia/Sydney\n"
        "XX\t+0310\tBroken/Coordinates\n"
        "YY\tnorth\tBroken/Text\n"
        "ZZ\t+0310+10142\n"
        "\n");
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        const char* country;
        const char* zone;
        int longitude, latitude;  // minutes
    } expected[] = {
        {"MY", "Asia/Kuala_Lumpur", 101 * 60 + 42, 3 * 60 + 10},
        // 40°42'51" rounds up to 40°43', 74°00'23" down to 74°00'.
        {"US", "America/New_York", -(74 * 60), 40 * 60 + 43},
        // Several countries share a zone of zone1970.tab: the first is the
        // country of its principal city.
        {"SG", "Asia/Singapore", 103 * 60 + 51, 1 * 60 + 17},
        {"AU", "Australia/Sydney", 151 * 60 + 13, -(33 * 60 + 52)},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].country, expected[i].country);
        EXPECT_EQ(rows[i].zone, expected[i].zone);
        EXPECT_EQ(rows[i].longitudeMinutes, expected[i].longitude) << rows[i].zone;
        EXPECT_EQ(rows[i].latitudeMinutes, expected[i].latitude) << rows[i].zone;
    }
}

TEST(WorldPlaces, NamedInChineseWithTheTableCoordinates) {
    const std::vector<WorldPlace>& places = worldplaces::WorldPlaces();
    ASSERT_GT(places.size(), 300u);
    const struct {
        const char* zone;
        const char* text;
        float longitude, latitude;
    } cases[] = {
        {"Asia/Kuala_Lumpur", "马来西亚 吉隆坡", 101 + 42 / 60.0f, 3 + 10 / 60.0f},
        {"Asia/Singapore", "新加坡", 103 + 51 / 60.0f, 1 + 17 / 60.0f},  // the city is named as its country
        {"America/Vancouver", "加拿大 温哥华", -(123 + 7 / 60.0f), 49 + 16 / 60.0f},
        {"America/New_York", "美国 纽约", -74.0f, 40 + 43 / 60.0f},
        {"Europe/London", "英国 伦敦", -(8 / 60.0f), 51 + 31 / 60.0f},  // 51°30'30" N, 0°07'31" W
        {"Australia/Sydney", "澳大利亚 悉尼", 151 + 13 / 60.0f, -(33 + 52 / 60.0f)},
        // ICU files the names of these zones under their old ids (Asia/Calcutta, Asia/Katmandu).
        {"Asia/Kolkata", "印度 加尔各答", 88 + 22 / 60.0f, 22 + 32 / 60.0f},
        {"Asia/Kathmandu", "尼泊尔 加德满都", 85 + 19 / 60.0f, 27 + 43 / 60.0f},
    };
    for (const auto& c : cases) {
        const WorldPlace* p = Find(places, c.zone);
        ASSERT_NE(p, nullptr) << c.zone;
        EXPECT_EQ(p->text, c.text) << c.zone;
        EXPECT_NEAR(p->longitude, c.longitude, 1e-4) << c.zone;
        EXPECT_NEAR(p->latitude, c.latitude, 1e-4) << c.zone;
    }
    // The places of China are chosen by province.
    for (const char* zone : {"Asia/Shanghai", "Asia/Urumqi", "Asia/Hong_Kong", "Asia/Macau", "Asia/Taipei"})
        EXPECT_EQ(Find(places, zone), nullptr) << zone;
    // Every name is found again by its text, and a birth record holds it.
    std::set<std::string> texts;
    for (const WorldPlace& p : places) {
        EXPECT_TRUE(texts.insert(p.text).second) << p.text << " twice";
        EXPECT_TRUE(gbk::Unstorable(p.text).empty()) << p.text;
        EXPECT_FALSE(p.text.empty()) << p.zone;
        EXPECT_EQ(p.text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << p.text;
    }
}

TEST(WorldPlaces, ByCountryThenCityInPinyinOrder) {
    const std::vector<WorldPlace>& places = worldplaces::WorldPlaces();
    // 阿富汗 (a) … 澳大利亚 (ao) … 美国 (m) … 新加坡 (x) … 英国 (y).
    const char* inOrder[] = {"阿富汗 喀布尔", "澳大利亚 悉尼", "美国 纽约", "新加坡", "英国 伦敦"};
    for (std::size_t i = 1; i < std::size(inOrder); ++i)
        EXPECT_LT(Position(places, inOrder[i - 1]), Position(places, inOrder[i])) << inOrder[i];
    // Within a country by the city: 芝加哥 (zhi) after 纽约 (niu) after 洛杉矶 (luo).
    EXPECT_LT(Position(places, "美国 洛杉矶"), Position(places, "美国 纽约"));
    EXPECT_LT(Position(places, "美国 纽约"), Position(places, "美国 芝加哥"));
    // The places of one country stand together.
    std::set<std::string> countriesSeen;
    std::string last;
    for (const WorldPlace& p : places) {
        if (p.country == last) continue;
        EXPECT_TRUE(countriesSeen.insert(p.country).second) << p.country << " split";
        last = p.country;
    }
}

TEST(WorldPlaces, ZonesIcuDoesNotKnowAreLeftOut) {
    const std::vector<WorldPlace> places = worldplaces::PlacesOfRows(
        {{"MY", "Asia/Kuala_Lumpur", 6102, 190}, {"XX", "Mars/Olympus_Mons", 0, 0}, {"CN", "Asia/Shanghai", 7288, 1874}});
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].text, "马来西亚 吉隆坡");
}

// The user's cities abroad: value in "海外", zone in "海外时区".
IniDocument UserPlaces() {
    return IniDocument::Parse(gbk::FromUtf8("[福建省]\r\n福州市=119:18*26:5\r\n"
                                            "[海外]\r\n槟城=100:20*5:25\r\n纽约=-73:58*40:45\r\n"
                                            "马来西亚古晋=110:20*1:33\r\n无时区=10:0*10:0\r\n火星=0:0*0:0\r\n"
                                            "[海外时区]\r\n槟城=Asia/Kuala_Lumpur\r\n纽约=America/New_York\r\n"
                                            "马来西亚古晋=Asia/Kuching\r\n火星=Mars/Olympus_Mons\r\n"));
}

TEST(AbroadPlaces, TheUsersCitiesJoinTheListInItsOrder) {
    const std::vector<WorldPlace> places = abroad::AbroadPlaces(UserPlaces());
    // 槟城 lies in 马来西亚 (its zone's country), 纽约 replaces the
    // database's place of that name with the user's coordinates; a name
    // beginning with the country stays as it is.
    const std::ptrdiff_t penang = Position(places, "马来西亚 槟城");
    ASSERT_GE(penang, 0);
    EXPECT_EQ(places[penang].zone, "Asia/Kuala_Lumpur");
    EXPECT_NEAR(places[penang].longitude, 100 + 20 / 60.0f, 1e-4);
    EXPECT_LT(penang, Position(places, "马来西亚 吉隆坡"));  // 槟 (bin) before 吉 (ji)
    EXPECT_GE(Position(places, "马来西亚古晋"), 0);
    const std::ptrdiff_t newYork = Position(places, "美国 纽约");
    EXPECT_NEAR(places[newYork].longitude, -73 + 58 / 60.0f, 1e-4);
    EXPECT_EQ(std::count_if(places.begin(), places.end(), [](const WorldPlace& p) { return p.text == "美国 纽约"; }), 1);
    EXPECT_EQ(places.size(), worldplaces::WorldPlaces().size() + 2);
    // Without a zone ICU knows, a city's clocks are unknown: it is left out.
    EXPECT_EQ(Position(places, "无时区"), -1);
    EXPECT_EQ(Position(places, "火星"), -1);

    const places::CityChoice choice = abroad::BirthplaceCities(UserPlaces(), places::kAbroadProvince);
    ASSERT_EQ(choice.cities.size(), places.size());
    EXPECT_EQ(choice.cities[static_cast<std::size_t>(penang)].name, "马来西亚 槟城");
    EXPECT_EQ(choice.cities[static_cast<std::size_t>(penang)].zone, "Asia/Kuala_Lumpur");
    // Other provinces as before, without zones.
    EXPECT_EQ(abroad::BirthplaceCities(UserPlaces(), 0).cities.front().name, "福州市");
}

}  // namespace
