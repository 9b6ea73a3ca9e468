// A person's birth data typed as a SPEC: the defaults, every key, and the
// faults named in the message.
#include <gtest/gtest.h>

#include <string>

#include "engine/chart/birth_spec.h"
#include "engine/base/gbk_codec.h"

namespace {

// The place lists are loaded once, on the first call, from the dat folder of the source tree, and
// every test then shares the same document.
const IniDocument& Places() {
    static const IniDocument places = IniDocument::Load(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini");
    return places;
}

TEST(BirthSpec, DefaultsForEachPerson) {
    BirthData b;
    std::string error;
    // Person slot 1 is 乙命. With no sex key, its sex comes from the slot.
    ASSERT_TRUE(ParseSpec("date=1985-07-16,time=10:30", 1, Places(), b, error)) << error;
    EXPECT_EQ(b.person, 1);
    EXPECT_EQ(b.male, 0);  // 乙命 is a woman unless said otherwise
    EXPECT_EQ(gbk::ReadField(b.name), "某人");
    EXPECT_EQ(gbk::ReadField(b.place), "未知");
    EXPECT_EQ(b.province, 34);  // 未知地
    EXPECT_FLOAT_EQ(b.longitude, 120.0f);
    EXPECT_FLOAT_EQ(b.latitude, 30.0f);
    EXPECT_EQ(b.lunar, 0);
    EXPECT_EQ(b.year, 1985);
    EXPECT_EQ(b.month, 7);
    EXPECT_EQ(b.day, 16);
    EXPECT_EQ(b.hour, 10);
    EXPECT_EQ(b.minute, 30);
    // The same spec parsed for slot 0 (甲命) gives a man, so the default sex follows the slot.
    ASSERT_TRUE(ParseSpec("date=1985-07-16,time=10:30", 0, Places(), b, error));
    EXPECT_EQ(b.male, 1);
}

TEST(BirthSpec, EveryKey) {
    BirthData b;
    std::string error;
    ASSERT_TRUE(ParseSpec("name=张三,sex=女,date=-120-3-4,time=23:05,cal=农历,leap=1,lon=116.5,lat=39.9,place=北京市-东城区", 0, Places(), b,
                          error))
        << error;
    EXPECT_EQ(gbk::ReadField(b.name), "张三");
    EXPECT_EQ(b.male, 0);
    // No year 0 is counted before Christ, so input -120 (120 BC) is stored as -119, and -1 would
    // be stored as 0.
    EXPECT_EQ(b.year, -119);  // 120 BC, kept astronomically
    EXPECT_EQ(b.lunar, 1);
    EXPECT_EQ(b.leap, 1);
    EXPECT_FLOAT_EQ(b.longitude, 116.5f);
    EXPECT_FLOAT_EQ(b.latitude, 39.9f);
    EXPECT_EQ(gbk::ReadField(b.place), "北京市-东城区");
}

// A place brings the coordinates the window's place lists give it, so that
// true solar and local mean time are those of the birthplace; lon and lat
// still say otherwise.
TEST(BirthSpec, PlaceBringsItsCoordinates) {
    BirthData b;
    std::string error;
    ASSERT_TRUE(ParseSpec("date=1985-07-16,time=10:30,place=福建省-福州市", 0, Places(), b, error)) << error;
    // The place lists give degrees and minutes. 福州 at 119°19′ E, 26°3′ N becomes 119 + 19/60 ≈
    // 119.3167 and 26.05.
    EXPECT_FLOAT_EQ(b.longitude, 119.0f + 19.0f / 60);
    EXPECT_FLOAT_EQ(b.latitude, 26.0f + 3.0f / 60);
    // lon written before place still wins over the place's longitude. Latitude, not given, still
    // comes from the place.
    ASSERT_TRUE(ParseSpec("date=1985-07-16,time=10:30,lon=118,place=福建省-福州市", 0, Places(), b, error)) << error;
    EXPECT_FLOAT_EQ(b.longitude, 118.0f);
    EXPECT_FLOAT_EQ(b.latitude, 26.0f + 3.0f / 60);
}

TEST(BirthSpec, FaultsAreNamed) {
    const struct {
        const char* spec;
        const char* error;
    } cases[] = {
        {"date=1985-07-16", "缺少键 \"time\""},
        {"time=10:30", "缺少键 \"date\""},
        {"date=0-07-16,time=10:30", "无效的 date \"0-07-16\""},
        {"date=1985-07-16,time=24:00", "无效的 time \"24:00\""},
        {"date=1985-07-16,time=10:30,sex=男人", "无效的 sex \"男人\""},
        {"date=1985-07-16,time=10:30,name=张三李四王五赵六", "无效的 name \"张三李四王五赵六\""},
        {"date=1985-07-16,time=10:30,lon=181", "无效的 lon \"181\""},
        {"date=1985-07-16,time=10:30,colour=red", "没有这个键 \"colour\""},
        {"date=1985-07-16,time", "应为 key=value，却是 \"time\""},
    };
    // Each case gets a fresh BirthData and error string, so nothing from an earlier failure
    // carries over.
    for (const auto& c : cases) {
        BirthData b;
        std::string error;
        EXPECT_FALSE(ParseSpec(c.spec, 0, Places(), b, error)) << c.spec;
        // The message must match exactly: it names the key and quotes the raw value as typed.
        EXPECT_EQ(error, c.error) << c.spec;
    }
}

TEST(BirthSpec, APlaceTakenForAnotherNameIsNamed) {
    const struct {
        const char* place;
        const char* taken;  // "" when the name was the place's own
        const char* error;  // "" when accepted
    } cases[] = {
        {"广东省-广州市", "", ""},
        {"广州", "place \"广州\" 取作 广东省-广州市", ""},
        {"北京", "place \"北京\" 取作 北京市-东城区", ""},
        {"New York", "place \"New York\" 取作 海外-美国 纽约", ""},
        {"朝阳", "", "place \"朝阳\" 不明确，可以是：北京市-朝阳区、辽宁省-朝阳市、辽宁省-朝阳县"},
        {"火星基地", "", "无效的 place \"火星基地\""},
    };
    // Passing &taken asks the parser to report when a short or foreign name was resolved to a full
    // place; taken stays empty for an exact name.
    for (const auto& c : cases) {
        BirthData b;
        std::string error, taken;
        const bool ok = ParseSpec(std::string("date=1985-07-16,time=10:30,place=") + c.place, 0, Places(), b, error,
                                  &taken);
        // A spec is accepted exactly when no error text is expected. An ambiguous name lists every
        // match and fails.
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.place;
        EXPECT_EQ(error, c.error) << c.place;
        EXPECT_EQ(taken, c.taken) << c.place;
    }
}

}  // namespace
