// One person's birth data as a value: equal when every number and the text
// of the name and the place are.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/birth_records.h"

namespace {

BirthData Someone() { return WithPlace(Birth(0, true, 1990, 5, 3, 12, 30), "张三", "浙江-杭州", 120.15f, 30.28f); }

TEST(BirthData, DiffersInEachOfItsFields) {
    struct Change {
        const char* what;
        void (*apply)(BirthData&);
    };
    const Change changes[] = {
        {"slot", [](BirthData& b) { b.person = 1; }},
        {"name", [](BirthData& b) { gbk::WriteField(b.name, "张四"); }},
        {"name longer", [](BirthData& b) { gbk::WriteField(b.name, "张三丰"); }},
        {"year", [](BirthData& b) { b.year = -849; }},
        {"month", [](BirthData& b) { b.month = 6; }},
        {"day", [](BirthData& b) { b.day = 4; }},
        {"hour", [](BirthData& b) { b.hour = 0; }},
        {"minute", [](BirthData& b) { b.minute = 31; }},
        {"lunar", [](BirthData& b) { b.lunar = 1; }},
        {"leap", [](BirthData& b) { b.leap = 1; }},
        {"sex", [](BirthData& b) { b.male = 0; }},
        {"province", [](BirthData& b) { b.province = 1; }},
        {"city", [](BirthData& b) { b.city = 2; }},
        {"longitude", [](BirthData& b) { b.longitude = 120.16f; }},
        {"latitude", [](BirthData& b) { b.latitude = -30.28f; }},
        {"place", [](BirthData& b) { gbk::WriteField(b.place, "浙江-宁波"); }},
        {"place cut short", [](BirthData& b) { gbk::WriteField(b.place, "浙江"); }},
    };
    const BirthData base = Someone();
    EXPECT_EQ(Someone(), base);
    for (const Change& c : changes) {
        BirthData other = base;
        c.apply(other);
        EXPECT_NE(other, base) << c.what;
        EXPECT_NE(base, other) << c.what;
    }
    BirthData name12 = base, name11 = base;
    gbk::WriteField(name12.name, "张三abcdefgh");
    gbk::WriteField(name11.name, "张三abcdefg");
    EXPECT_NE(name12, name11);
}

TEST(BirthData, BytesAfterATextsEndAreNoPartOfIt) {
    // A case file may leave stray bytes after the NUL of a text.
    const BirthData base = Someone();
    BirthData stray = base;
    stray.name[std::strlen(stray.name) + 1] = 'Z';
    stray.name[sizeof stray.name - 1] = 'Y';
    stray.place[sizeof stray.place - 1] = 'X';
    EXPECT_EQ(stray, base);

    // A place that fills its field has no NUL: all 32 bytes are its text.
    BirthData full = base, other = base;
    std::memset(full.place, 'A', sizeof full.place);
    std::memset(other.place, 'A', sizeof other.place);
    EXPECT_EQ(full, other);
    other.place[sizeof other.place - 1] = 'B';
    EXPECT_NE(full, other);
}

}  // namespace
