// Reverse pillar search: the checks of the start year and of the pillars in
// their order, the spans at the edges of months and years, and a cross-check
// of what it finds against the engine's own pillars.
#include "tools/reverse_search.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/calendar/calendar_math.h"
#include "engine/symbols/symbols.h"
#include "tests/calendar/calendar_test_util.h"

namespace {

const CYiDate cal;

reverse::PillarCheck Check(const char* year, const char* month, const char* day, const char* hour) {
    reverse::StemBranch picked[4] = {reverse::PickedByName(year), reverse::PickedByName(month),
                                     reverse::PickedByName(day), reverse::PickedByName(hour)};
    return reverse::CheckPillars(picked);
}

FourPillars Wanted(const char* year, const char* month, const char* day, const char* hour) {
    reverse::PillarCheck c = Check(year, month, day, hour);
    EXPECT_EQ(c.failed, -1) << year << month << day << hour;
    return c.pillars;
}

bool SamePillars(const FourPillars& a, const FourPillars& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour;
}

// A moment's pillars as a chart has them (clock time, late 子 off).
FourPillars EnginePillars(const CalDate& m) { return PillarsOf(cal, m, m, false); }

CalDate RandomMoment(std::mt19937& rng, int firstYear, int lastYear) {
    for (;;) {
        int year = std::uniform_int_distribution<int>(firstYear, lastYear)(rng);
        int month = std::uniform_int_distribution<int>(1, 12)(rng);
        int day = std::uniform_int_distribution<int>(1, calmath::MonthLength(year, month))(rng);
        if (cal.CalendarOf(year, month, day) < 0) continue;  // the ten days dropped in 1582
        return D(year, month, day, std::uniform_int_distribution<int>(0, 23)(rng),
                 std::uniform_int_distribution<int>(0, 59)(rng));
    }
}

}  // namespace

TEST(ReverseSearch, PillarsAreCheckedInOrderEachCompletely) {
    struct Case { const char* year; const char* month; const char* day; const char* hour; int failed; };
    const Case cases[] = {
        {"甲丑", "甲丑", "甲丑", "甲丑", 0},  // parity, and the first bad pillar is named
        {"甲子", "丙丑", "甲子", "甲子", 1},
        {"甲子", "戊寅", "甲丑", "甲丑", 1},  // 甲 year starts with 丙寅: the stem rule fails before the day's parity
        {"甲子", "乙丑", "甲子", "甲子", 1},  // its 丑 month is 丁丑
        {"甲子", "丙寅", "甲丑", "甲子", 2},
        {"甲子", "丙寅", "甲子", "丙子", 3},  // a 甲 day starts with 甲子
        {"甲子", "丙寅", "甲子", "甲丑", 3},
        {"子甲", "丙寅", "甲子", "甲子", 0},  // not a pillar name
        {"甲子", "丙寅", "甲子", "甲子", -1},
        {"甲子", "丁丑", "甲子", "乙丑", -1},
        {"甲子", "丙子", "己卯", "甲子", -1},
        {"癸亥", "甲寅", "戊子", "壬子", -1},
        {"癸亥", "乙丑", "癸亥", "癸亥", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.year, c.month, c.day, c.hour).failed, c.failed) << c.year << c.month << c.day << c.hour;
    FourPillars p = Check("癸亥", "甲寅", "戊子", "壬子").pillars;
    EXPECT_TRUE(SamePillars(p, {0, 51, 25, 49}));
    EXPECT_EQ(reverse::InvalidPillarMessage(0), "不存在这个年柱！");
    EXPECT_EQ(reverse::InvalidPillarMessage(1), "不存在这个月柱！");
    EXPECT_EQ(reverse::InvalidPillarMessage(2), "不存在这个日柱！");
    EXPECT_EQ(reverse::InvalidPillarMessage(3), "不存在这个时柱！");
}

TEST(ReverseSearch, StartYearChecks) {
    struct Case { const char* text; int typed; bool accepted, searchable; };
    const Case cases[] = {
        {"1950", 1950, true, true},   {"-120", -120, true, true},   {"2100", 2100, true, true},
        {"-850", -850, true, true},   {" 1984 ", 1984, true, true}, {"0", 0, false, false},
        {"2101", 2101, false, false}, {"", -1000, false, false},    {"abc", -1000, false, false},
        {"19a0", -1000, false, false}, {"-1000", -1000, false, false},
        // Passes the first check and is refused by the search.
        {"-900", -900, true, false},  {"-851", -851, true, false},
    };
    for (const Case& c : cases) {
        int typed = reverse::TypedYear(c.text);
        EXPECT_EQ(typed, c.typed) << c.text;
        EXPECT_EQ(reverse::StartYearAccepted(typed), c.accepted) << c.text;
        EXPECT_EQ(reverse::StartYearSearchable(typed), c.searchable) << c.text;
    }
}

TEST(ReverseSearch, FindsTheFirstMatchFromTheStartYear) {
    FourPillars p = Wanted("甲子", "丙寅", "戊午", "壬子");
    struct Case { int from; const char* found; };  // from: as typed
    const Case cases[] = {
        {1900, "1924-02-08 23:00–1924-02-09 00:59"}, {1924, "1924-02-08 23:00–1924-02-09 00:59"},
        {1864, "1864-02-22 23:00–1864-02-23 00:59"},
        // BC start years: 117 BC is astronomical −116.
        {-120, "-0117-02-25 23:00–-0117-02-26 00:59"}, {-117, "-0117-02-25 23:00–-0117-02-26 00:59"},
        {-116, "-0057-02-10 23:00–-0057-02-11 00:59"}, {-850, "-0837-02-25 23:00–-0837-02-26 00:59"},
    };
    for (const Case& c : cases) {
        auto found = reverse::FirstMatch(cal, p, reverse::AstronomicalYear(c.from));
        ASSERT_TRUE(found) << c.from;
        EXPECT_EQ(reverse::MatchText(*found), c.found) << c.from;
    }
    // Its only matches lie before the start year.
    EXPECT_FALSE(reverse::FirstMatch(cal, p, 1925));
    EXPECT_FALSE(reverse::FirstMatch(cal, p, 2100));
}

// A 节 cuts the double hour: the part before it belongs to the month before,
// the part from its minute on to the month it opens; at 立春 the year turns
// with the month. The start year is the civil year from 1 January.
TEST(ReverseSearch, SpansEndAtTheJieAndTheStartOfTheYear) {
    struct Case { const char* year; const char* month; const char* day; const char* hour; int from; const char* found; };
    const Case cases[] = {
        // 惊蛰 1992 at 15:52
        {"壬申", "壬寅", "庚辰", "甲申", 1992, "1992-03-05 15:00–15:51"},
        {"壬申", "癸卯", "庚辰", "甲申", 1992, "1992-03-05 15:52–16:59"},
        // 立春 1984 on 4 February (戊辰) at 23:19, inside the 子 hour of 己巳
        {"癸亥", "乙丑", "戊辰", "壬子", 1983, "1984-02-03 23:00–1984-02-04 00:59"},
        {"癸亥", "乙丑", "戊辰", "癸亥", 1983, "1984-02-04 21:00–22:59"},
        {"癸亥", "乙丑", "己巳", "甲子", 1983, "1984-02-04 23:00–23:18"},
        {"甲子", "丙寅", "己巳", "甲子", 1984, "1984-02-04 23:19–1984-02-05 00:59"},
        // before 立春: January belongs to the pillar year before, yet to the civil year typed
        {"己亥", "丁丑", "壬寅", "丙午", 1900, "1900-01-29 11:00–12:59"},
        {"己亥", "丁丑", "壬寅", "丙午", 1901, "1960-01-15 11:00–12:59"},
        // the 子 hour across New Year's Eve starts at midnight when the year is typed
        {"己丑", "丙子", "丙申", "戊子", 1949, "1949-12-31 23:00–1950-01-01 00:59"},
        {"己丑", "丙子", "丙申", "戊子", 1950, "1950-01-01 00:00–00:59"},
    };
    for (const Case& c : cases) {
        auto found = reverse::FirstMatch(cal, Wanted(c.year, c.month, c.day, c.hour), c.from);
        ASSERT_TRUE(found) << c.year << c.month << c.day << c.hour;
        EXPECT_EQ(reverse::MatchText(*found), c.found) << c.year << c.month << c.day << c.hour;
    }
    auto after = reverse::FirstMatch(cal, Wanted("甲子", "丙寅", "戊辰", "癸亥"), 1984);
    EXPECT_TRUE(!after || after->first.year >= 2044) << reverse::MatchText(*after);
}

TEST(ReverseSearch, AllMatchesSpanTheCalendarInOrder) {
    std::vector<reverse::MatchSpan> all = reverse::AllMatches(cal, Wanted("甲子", "丙寅", "戊午", "壬子"));
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(reverse::MatchText(all.front()), "-0837-02-25 23:00–-0837-02-26 00:59");
    EXPECT_EQ(reverse::MatchText(all.back()), "1924-02-08 23:00–1924-02-09 00:59");
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i].first.year - all[i - 1].first.year, 59);
}

// Whether a span is exactly the run of minutes around it that carries the
// pillars: its ends do, the minutes just outside do not (unless the span was
// cut at the start of the start year).
void ExpectExactSpan(const reverse::MatchSpan& span, const FourPillars& wanted, const std::string& what) {
    auto minuteAway = [](CalDate m, int minutes) {
        cal.JulianDayToDate(cal.DateToJulianDay(m) + minutes / 1440.0 + 1e-7, m);
        return m;
    };
    EXPECT_TRUE(SamePillars(EnginePillars(span.first), wanted)) << what << " " << reverse::MatchText(span);
    EXPECT_TRUE(SamePillars(EnginePillars(span.last), wanted)) << what << " " << reverse::MatchText(span);
    const bool startsTheYear = span.first.month == 1 && span.first.day == 1 && span.first.hour == 0 && span.first.minute == 0;
    if (!startsTheYear)
        EXPECT_FALSE(SamePillars(EnginePillars(minuteAway(span.first, -1)), wanted)) << what << " " << reverse::MatchText(span);
    EXPECT_FALSE(SamePillars(EnginePillars(minuteAway(span.last, 1)), wanted)) << what << " " << reverse::MatchText(span);
}

// For moments of 1900–2050 and a start year at or before the moment's year,
// the search finds a span, from 1 January of the start year, that is exactly
// the run of minutes carrying the pillars.
TEST(ReverseSearch, CrossCheckWithTheEnginesPillars) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 2000; ++i) {
        CalDate moment = RandomMoment(rng, 1900, 2050);
        FourPillars wanted = EnginePillars(moment);
        int from = moment.year - std::uniform_int_distribution<int>(0, 150)(rng);
        auto found = reverse::FirstMatch(cal, wanted, from);
        ASSERT_TRUE(found) << Text(moment) << " from " << from;
        ExpectExactSpan(*found, wanted, Text(moment));
        EXPECT_GE(found->first.year, from) << Text(moment);
    }
}

// Over the whole span, Julian centuries included, the matches are exact and
// one of them holds the moment the pillars came from: none is missed.
TEST(ReverseSearch, EveryMomentLiesInOneOfTheMatches) {
    std::mt19937 rng(8502100);
    for (int i = 0; i < 300; ++i) {
        CalDate moment = RandomMoment(rng, -849, 2100);
        FourPillars wanted = EnginePillars(moment);
        std::vector<reverse::MatchSpan> all = reverse::AllMatches(cal, wanted);
        const double jd = cal.DateToJulianDay(moment);
        int holding = 0;
        for (const reverse::MatchSpan& span : all) {
            ExpectExactSpan(span, wanted, Text(moment));
            holding += cal.DateToJulianDay(span.first) <= jd + 1e-7 && jd <= cal.DateToJulianDay(span.last) + 1e-7;
        }
        EXPECT_EQ(holding, 1) << Text(moment);
    }
}

// The search stays in standard time; a moment of a summer-time period names
// the clock time a birth certificate of then shows.
TEST(ReverseSearch, SummerMomentsNameTheirClockTime) {
    auto found = reverse::FirstMatch(cal, EnginePillars(D(1988, 7, 1, 10, 30)), 1988);
    ASSERT_TRUE(found);
    EXPECT_EQ(reverse::MatchText(*found), "1988-07-01 09:00–10:59");
    EXPECT_EQ(reverse::SummerClockText(*found), "（当时实行夏令时，钟表时间为 1988-07-01 10:00–11:59）");
    // Across midnight into the next day, and a winter span with nothing to add.
    EXPECT_EQ(reverse::SummerClockText({D(1946, 7, 1, 23, 0), D(1946, 7, 1, 23, 59)}),
              "（当时实行夏令时，钟表时间为 1946-07-02 00:00–00:59）");
    EXPECT_EQ(reverse::SummerClockText({D(1988, 12, 1, 9, 0), D(1988, 12, 1, 10, 59)}), "");
    EXPECT_EQ(reverse::SummerClockText({D(1995, 7, 1, 9, 0), D(1995, 7, 1, 10, 59)}), "");
}
