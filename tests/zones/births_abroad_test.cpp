// Births abroad: the entered time is the clock time of the birthplace's
// zone, turned into the moment by the zone's offset then (history and
// summer time, as `zdump -v` lists them); the year and month pillars follow
// that moment against the solar terms, the day and hour pillars the time of
// the birthplace. Each is checked against the chart the engine gives for a
// birth in China at the same moment and longitude.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/zones/abroad_places.h"
#include "engine/zones/clock_zone.h"
#include "tests/engine/engine_test_support.h"

namespace {

std::string Text(const CalDate& d) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d", d.year, d.month, d.day, d.hour, d.minute);
    return buf;
}

// A birth abroad as a birth panel records it: "海外" and the place text
// (the city index is deliberately wrong: the name decides).
BirthData Abroad(const char* place, float longitude, float latitude, int year, int month, int day, int hour,
                 int minute) {
    BirthData b = Birth(0, true, year, month, day, hour, minute);
    b.province = 35;
    b.city = 0;
    b.longitude = longitude;
    b.latitude = latitude;
    gbk::WriteField(b.place, std::string("海外-") + place);
    return b;
}

// A birth in China (no place given) at this clock time of 120° E.
BirthData InChina(const CalDate& t, float longitude) {
    BirthData b = Birth(0, true, t.year, t.month, t.day, t.hour, t.minute);
    b.longitude = longitude;
    return b;
}

struct AbroadBirth {
    const char* what;
    BirthData birth;
    const char* utc;            // the moment, universal time
    int offset, summer;         // minutes east of Greenwich, of it summer time
    const char* zoneStandard;   // the zone's standard time (the day and the hour with the time basis 北京时间)
};

std::vector<AbroadBirth> Births() {
    return {
        // EDT: 1990-04-01 07:00 UT to 10-28 06:00 UT.
        {"New York summer", Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 7, 4, 10, 0), "1990-07-04 14:00", -240, 60,
         "1990-07-04 09:00"},
        // British Standard Time: +1:00 all year from 1968-10-27 to 1971-10-31.
        {"London 1969 winter", Abroad("英国 伦敦", -0.1333f, 51.5167f, 1969, 12, 15, 12, 0), "1969-12-15 11:00", 60,
         0, "1969-12-15 12:00"},
        // +7:30 until the end of 1981.
        {"Singapore 1981", Abroad("新加坡", 103.85f, 1.2833f, 1981, 6, 15, 12, 0), "1981-06-15 04:30", 450, 0,
         "1981-06-15 12:00"},
        // Southern summer: AEDT +11:00 from 1999-10-31 to 2000-03-26.
        {"Sydney January", Abroad("澳大利亚 悉尼", 151.2167f, -33.8667f, 2000, 1, 15, 12, 0), "2000-01-15 01:00", 660,
         60, "2000-01-15 11:00"},
        {"Kolkata +5:30", Abroad("印度 加尔各答", 88.3667f, 22.5333f, 1990, 3, 10, 8, 0), "1990-03-10 02:30", 330, 0,
         "1990-03-10 08:00"},
        {"Kathmandu +5:45", Abroad("尼泊尔 加德满都", 85.3167f, 27.7167f, 1990, 3, 10, 8, 0), "1990-03-10 02:15", 345,
         0, "1990-03-10 08:00"},
        // 20:00 in New York is already the next morning in 北京时间.
        {"New York evening", Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 7, 4, 20, 0), "1990-07-05 00:00", -240, 60,
         "1990-07-04 19:00"},
    };
}

class BirthsAbroadTest : public ProgramFolderTest {
protected:
    // 甲命's chart of the couple with a fixed 乙命.
    bool Compute(CoupleRun& engine, BirthData a, std::optional<bool> localClock = std::nullopt) {
        engine.localClockOverride = localClock;
        BirthData b = Birth(1, false, 1992, 5, 5, 6, 30);
        return engine.ComputeCouple(a, b);
    }
};

TEST_F(BirthsAbroadTest, TheMomentAndThePillarsOfTheChinaBirthAtThatMoment) {
    for (const AbroadBirth& c : Births()) {
        Settings("");
        CoupleRun abroad(Folder());
        ASSERT_TRUE(Compute(abroad, c.birth)) << c.what << ": " << abroad.errorText;
        const BirthMoments& m = abroad.Moments(0);
        EXPECT_EQ(Text(clockzone::ClockAtOffset(m.clock.utcMinutes, 0)), c.utc) << c.what;
        EXPECT_EQ(m.clock.offsetMinutes, c.offset) << c.what;
        EXPECT_EQ(m.clock.summerMinutes, c.summer) << c.what;
        EXPECT_TRUE(m.clock.abroad) << c.what;
        EXPECT_EQ(Text(m.solarTime), c.zoneStandard) << c.what;
        const CalDate beijing = clockzone::ClockAtOffset(m.clock.utcMinutes, clockzone::kBeijingOffsetMinutes);
        EXPECT_EQ(Text(m.clockTime), Text(beijing)) << c.what;

        // The year and month of the China birth at the same moment, the day
        // and the hour of the China birth at the zone's standard time.
        CoupleRun sameMoment(Folder()), sameClock(Folder());
        ASSERT_TRUE(Compute(sameMoment, InChina(beijing, c.birth.longitude), false));
        CalDate standard = m.solarTime;
        ASSERT_TRUE(Compute(sameClock, InChina(standard, c.birth.longitude), false));
        const ChartData& chart = abroad.Chart(0);
        EXPECT_EQ(sym::PillarName(chart.yearPillar), sym::PillarName(sameMoment.Chart(0).yearPillar)) << c.what;
        EXPECT_EQ(sym::PillarName(chart.monthPillar), sym::PillarName(sameMoment.Chart(0).monthPillar)) << c.what;
        EXPECT_EQ(sym::PillarName(chart.dayPillar), sym::PillarName(sameClock.Chart(0).dayPillar)) << c.what;
        EXPECT_EQ(sym::PillarName(chart.hourPillar), sym::PillarName(sameClock.Chart(0).hourPillar)) << c.what;
        EXPECT_EQ(chart.luckStartAge, sameMoment.Chart(0).luckStartAge) << c.what;

        // In local mean or true solar time of its longitude a birth abroad
        // is the very chart of the China birth at that moment and longitude.
        for (const char* basis : {"idate=1\r\n", "idate=2\r\n"}) {
            Settings(basis);
            CoupleRun solar(Folder()), china(Folder());
            ASSERT_TRUE(Compute(solar, c.birth)) << c.what;
            ASSERT_TRUE(Compute(china, InChina(beijing, c.birth.longitude), false)) << c.what;
            EXPECT_EQ(std::memcmp(&solar.Chart(0), &china.Chart(0), sizeof(ChartData)), 0) << c.what << " " << basis;
            EXPECT_EQ(Text(solar.Moments(0).solarTime), Text(china.Moments(0).solarTime)) << c.what << " " << basis;
        }
    }
}

TEST_F(BirthsAbroadTest, AnEveningInNewYorkIsItsOwnDayNotTheNextInBeijing) {
    Settings("");
    const BirthData evening = Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 7, 4, 20, 0);
    CoupleRun abroad(Folder()), beijingReading(Folder());
    ASSERT_TRUE(Compute(abroad, evening));
    ASSERT_TRUE(Compute(beijingReading, InChina({1990, 7, 5, 8, 0}, 120.0f), false));
    // 1990-07-04 is a 庚午 day, 07-05 a 辛未 day; 19:00 standard time is
    // the 戌 hour, 8:00 the 辰 hour.
    EXPECT_EQ(Pillars(abroad.Chart(0)), "庚午壬午庚午丙戌");
    EXPECT_EQ(Pillars(beijingReading.Chart(0)), "庚午壬午辛未壬辰");
}

TEST_F(BirthsAbroadTest, TheZoneComesFromThePlaceTextAndThenFromTheIndex) {
    Settings("");
    CoupleRun engine(Folder());
    BirthData a = Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 7, 4, 10, 0);
    ASSERT_TRUE(Compute(engine, a));
    EXPECT_EQ(engine.Moments(0).clock.zone, "America/New_York");

    // A name this database does not know: the stored index, when it is one.
    const places::CityChoice list = abroad::BirthplaceCities(IniDocument(), places::kAbroadProvince);
    gbk::WriteField(a.place, "海外-亚特兰蒂斯 海城");
    a.city = 5;
    ASSERT_TRUE(Compute(engine, a)) << engine.errorText;
    EXPECT_EQ(engine.Moments(0).clock.zone, list.cities[5].zone);
    a.city = 9999;
    EXPECT_FALSE(Compute(engine, a));
    EXPECT_EQ(engine.errorText, "海外出生地“海外-亚特兰蒂斯 海城”不在地点列表中，无法确定其时区，请重新选择出生地。");

    // A city of the user's place file with its own zone.
    WriteDat("dili.ini", "[海外]\r\n槟城=100:20*5:25\r\n[海外时区]\r\n槟城=Asia/Kuala_Lumpur\r\n");
    BirthData penang = Abroad("马来西亚 槟城", 100.3333f, 5.4167f, 1975, 3, 1, 9, 0);
    ASSERT_TRUE(Compute(engine, penang)) << engine.errorText;
    EXPECT_EQ(engine.Moments(0).clock.zone, "Asia/Kuala_Lumpur");
    EXPECT_EQ(engine.Moments(0).clock.offsetMinutes, 450);  // Malaysia kept +7:30 until 1982
}

TEST_F(BirthsAbroadTest, ClockTimesOnTheChangesOfTheClocks) {
    Settings("");
    CoupleRun engine(Folder());
    // 1990-04-01 02:00 EST became 03:00 EDT.
    EXPECT_FALSE(Compute(engine, Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 4, 1, 2, 30)));
    EXPECT_EQ(engine.errorText,
              "1990年4月1日2时30分这个钟表时间当时并不存在：那时开始实行夏令时，钟表拨快了1小时。请核对出生时间。");
    // 1990-10-28 02:00 EDT became 01:00 EST: 1:30 came twice, the first in summer time.
    ASSERT_TRUE(Compute(engine, Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 10, 28, 1, 30)));
    EXPECT_EQ(Text(clockzone::ClockAtOffset(engine.Moments(0).clock.utcMinutes, 0)), "1990-10-28 05:30");
    EXPECT_NE(engine.report.find("（这个钟表时间当时出现了两次，以上按第一次，若是第二次，则晚1小时）\r\n"),
              std::string::npos);
    // Before 1883 the clocks of New York kept local mean time: that of the
    // birthplace's longitude, 4 minutes a degree (74° W: 4:56 behind
    // Greenwich).
    ASSERT_TRUE(Compute(engine, Abroad("美国 纽约", -74.0f, 40.7167f, 1850, 7, 1, 12, 0)));
    EXPECT_EQ(Text(clockzone::ClockAtOffset(engine.Moments(0).clock.utcMinutes, 0)), "1850-07-01 16:56");
    EXPECT_EQ(Text(engine.Moments(0).solarTime), "1850-07-01 12:00");
}

TEST_F(BirthsAbroadTest, WithTheClockSettingOffTheTimeIsTheZonesStandardTime) {
    // Abroad the entered time is always the zone's: off, summer time is
    // not deducted (10:00 counts as 10:00 EST, 15:00 UT).
    Settings("localclock=0\r\n");
    CoupleRun engine(Folder());
    ASSERT_TRUE(Compute(engine, Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 7, 4, 10, 0)));
    EXPECT_EQ(Text(clockzone::ClockAtOffset(engine.Moments(0).clock.utcMinutes, 0)), "1990-07-04 15:00");
    EXPECT_EQ(Text(engine.Moments(0).solarTime), "1990-07-04 10:00");
    EXPECT_EQ(engine.Moments(0).clock.summerMinutes, 0);
    // A time the clocks skipped is an ordinary standard time.
    EXPECT_TRUE(Compute(engine, Abroad("美国 纽约", -74.0f, 40.7167f, 1990, 4, 1, 2, 30)));
}

TEST_F(BirthsAbroadTest, BirthLinesNameTheZoneAndTheLocalClockTime) {
    const BirthData a = Named(Abroad("美国 纽约", -73.9667f, 40.7167f, 1990, 7, 4, 10, 0), "张三");
    const struct {
        const char* settings;
        std::string lines;
    } cases[] = {
        {"", "命主姓名:张三  出生地:美国 纽约（America/New_York，当地时间 10时00分，夏令时）。\r\n"
             "出生公历：1990年7月4日9时0分(当地标准时间)，星期三。\r\n"
             "（即北京时间 1990年7月4日22时0分）\r\n"},
        {"idate=2\r\n", "命主姓名:张三  出生地:美国 纽约（America/New_York，当地时间 10时00分，夏令时）,"
                        "经度:西经73度58分,纬度:北纬40度43分。\r\n"
                        "出生公历：1990年7月4日22时0分(北京时间)。\r\n"
                        "出生公历：1990年7月4日9时5分(地方时)，星期三。\r\n"},
        {"localclock=0\r\n", "命主姓名:张三  出生地:美国 纽约（America/New_York，当地标准时间 10时00分）。\r\n"
                             "出生公历：1990年7月4日10时0分(当地标准时间)，星期三。\r\n"
                             "（即北京时间 1990年7月4日23时0分）\r\n"},
    };
    for (const auto& c : cases) {
        Settings(c.settings);
        CoupleRun engine(Folder());
        ASSERT_TRUE(Compute(engine, a)) << engine.errorText;
        const std::size_t from = engine.report.find("命主姓名"), to = engine.report.find("出生农历");
        EXPECT_EQ(engine.report.substr(from, to - from), c.lines) << c.settings;
    }
    // An evening birth: the local date differs from that of the 北京时间 line.
    Settings("idate=1\r\n");
    CoupleRun engine(Folder());
    ASSERT_TRUE(Compute(engine, Named(Abroad("美国 纽约", -73.9667f, 40.7167f, 1990, 7, 4, 20, 5), "张三")));
    EXPECT_NE(engine.report.find("（America/New_York，当地时间 1990年7月4日20时05分，夏令时）"), std::string::npos);
}

}  // namespace
