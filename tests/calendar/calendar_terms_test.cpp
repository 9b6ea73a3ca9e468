// Solar-term moments, the old term series and solar time.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar/CYiDate.h"
#include "engine/calendar/tables/calendar_tables.h"
#include "tests/calendar/calendar_test_util.h"

namespace {

const CYiDate cal;

}  // namespace

TEST(CalendarTerms, StoredMoments) {
    struct Case { int year, month, which; CalDate when; };
    const Case cases[] = {
        {2000, 1, 1, D(2000, 1, 6, 9, 1)},    {2000, 1, 0, D(2000, 1, 21, 2, 23)},
        {2000, 2, 1, D(2000, 2, 4, 20, 40)},  {2000, 2, 0, D(2000, 2, 19, 16, 33)},
        {1984, 2, 1, D(1984, 2, 4, 23, 19)},  {2024, 2, 1, D(2024, 2, 4, 16, 27)},
        {1900, 1, 1, D(1900, 1, 6, 2, 4)},    {2050, 12, 1, D(2050, 12, 7, 6, 42)},
        {2050, 12, 0, D(2050, 12, 22, 0, 39)},
    };
    for (const Case& c : cases) {
        CalDate when;
        EXPECT_EQ(cal.SolarTermOfMonth(c.year, c.month, c.which, when), c.month);
        EXPECT_TRUE(Same(when, c.when)) << c.year << "-" << c.month << " gave " << Text(when);
    }
}

TEST(CalendarTerms, TheOldSeries) {
    double x = cal.TermDayOfYear(2000, 3);  // 立春 of 2000: day 35, 20:35
    EXPECT_EQ(std::floor(x), 35);
    EXPECT_EQ(static_cast<int>((x - 35) * 1440) / 60, 20);
    EXPECT_EQ(static_cast<int>((x - 35) * 1440) % 60, 35);
}

// Outside 1900–2050 each month still holds the terms that fall in it, by
// their astronomical moments: in the Julian centuries a month may hold the
// 中气 of the month before or the 节 of the month after.
TEST(CalendarTerms, MomentsOutsideTheStoredYears) {
    struct Case { int year, month, which, number; CalDate when; };
    const Case cases[] = {
        {1800, 2, 1, 2, D(1800, 2, 4, 7, 35)},     // 07:34:50
        {2100, 12, 0, 12, D(2100, 12, 22, 3, 51)},
        {2071, 10, 1, 10, D(2071, 10, 8, 12, 8)},  // 寒露 at 12:07:47
        {2051, 2, 1, 2, D(2051, 2, 4, 5, 36)},     // 立春 at 05:35:38
        {1582, 10, 0, 10, D(1582, 10, 24, 2, 57)},  // named by its Gregorian date
        {-849, 1, 0, 1, D(-849, 1, 28, 6, 18)},     // 大寒 a week later in the Julian calendar
        {1000, 12, 1, 1, D(1000, 12, 30, 19, 0)},   // the 小寒 of 1001 falls in December
    };
    for (const Case& c : cases) {
        CalDate when;
        EXPECT_EQ(cal.SolarTermOfMonth(c.year, c.month, c.which, when), c.number) << c.year << "-" << c.month;
        EXPECT_TRUE(Same(when, c.when)) << c.year << "-" << c.month << " gave " << Text(when);
    }
}

// The stored moments against the ephemeris (tests/calendar/data/term_moments.csv,
// to the second, made by scripts/gen-calendar): within half a minute for the
// years of the compact table, within a minute for the published 1900–2050.
TEST(CalendarTerms, StoredMomentsAgreeWithTheEphemeris) {
    std::ifstream in(MARIVO_TEST_DATA "/term_moments.csv");
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        int year, term, y, m, d, h, min, sec;
        if (std::sscanf(line.c_str(), "%d,%d,%d-%d-%d %d:%d:%d", &year, &term, &y, &m, &d, &h, &min, &sec) != 8) continue;
        CalDate when;
        cal.TermMoment(year, term, when);
        const double seconds = (cal.DateToJulianDay(when) - cal.DateToJulianDay(D(y, m, d, h, min))) * 86400 - sec;
        const bool published = year >= caltab::kStoredFirstYear && year <= caltab::kStoredLastYear;
        EXPECT_LE(std::abs(seconds), published ? 60.5 : 30.5) << year << " term " << term << " gave " << Text(when);
        ++checked;
    }
    EXPECT_GT(checked, 1500);
}

TEST(CalendarTerms, EquationOfTimeTable) {
    struct Case { int index; double minutes; };
    const Case cases[] = {{0, -3.4}, {41, -14.32}, {100, -1.5}, {307, 16.4}, {365, -2.8}};
    for (const Case& c : cases) EXPECT_EQ(caltab::kEquationOfTime[c.index], c.minutes) << c.index;
    for (double v : caltab::kEquationOfTime) {
        EXPECT_GE(v, caltab::kEquationOfTime[41]);
        EXPECT_LE(v, caltab::kEquationOfTime[307]);
    }
}

TEST(CalendarTerms, SolarTime) {
    struct Case { double longitude; int mode; CalDate clock, solar; };
    const Case cases[] = {
        {116.4, 2, D(2000, 5, 1, 12, 0), D(2000, 5, 1, 11, 46)},
        {121.5, 2, D(2000, 5, 1, 12, 0), D(2000, 5, 1, 12, 6)},
        {120.0, 1, D(2001, 2, 11, 12, 0), D(2001, 2, 11, 11, 46)},  // −14.32 taken as −14
        {120.0, 1, D(2001, 11, 4, 0, 0), D(2001, 11, 4, 0, 16)},
        {87.6, 2, D(2000, 1, 1, 0, 30), D(1999, 12, 31, 22, 21)},
        {120.0, 2, D(1582, 10, 15, 0, 0), D(1582, 10, 15, 0, 0)},
        {119.0, 2, D(1582, 10, 15, 0, 2), D(1582, 10, 4, 23, 58)},
    };
    for (const Case& c : cases) {
        CalDate t = c.clock;
        cal.ToSolarTime(c.longitude, t, c.mode);
        EXPECT_TRUE(Same(t, c.solar)) << c.longitude << " " << Text(c.clock) << " gave " << Text(t);
    }
}
