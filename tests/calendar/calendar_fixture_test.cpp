// The lunar months against the calendars as issued (made by
// scripts/gen-calendar): every day of 1900-01-31 … 2050-12-31
// (lunar_months.csv), and a sample of the months of AD 1 … 2100
// (lunar_months_sample.csv, dates in the Julian calendar before 1582-10-15).
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/calendar/CYiDate.h"
#include "tests/calendar/calendar_test_util.h"

namespace {

struct LunarMonth {
    int year, month;
    bool leap;
    CalDate first;
    int length;
};

std::vector<LunarMonth> ReadMonths(const std::string& file) {
    std::vector<LunarMonth> months;
    std::ifstream in(MARIVO_TEST_DATA "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        LunarMonth m{};
        int leap, y, mo, d;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d-%d-%d,%d", &m.year, &m.month, &leap, &y, &mo, &d, &m.length) != 7)
            continue;
        m.leap = leap != 0;
        m.first = D(y, mo, d);
        months.push_back(m);
    }
    return months;
}

}  // namespace

TEST(CalendarFixture, EveryStoredDayBothWays) {
    const CYiDate cal;
    std::vector<LunarMonth> months = ReadMonths("lunar_months.csv");
    ASSERT_EQ(months.size(), 1867u);
    int days = 0;
    for (const LunarMonth& m : months) {
        CalDate solar = m.first;
        for (int day = 1; day <= m.length && solar.year <= 2050; ++day, cal.NextDay(solar), ++days) {
            CalDate lunar, back;
            bool leap = cal.SolarToLunar(solar, lunar);
            ASSERT_TRUE(lunar.year == m.year && lunar.month == m.month && lunar.day == day && leap == m.leap)
                << Text(solar) << " gave " << Text(lunar) << (leap ? " leap" : "");
            std::string message;
            ASSERT_TRUE(cal.LunarToSolar(lunar, back, m.leap, message)) << Text(lunar) << ": " << message;
            ASSERT_TRUE(Same(back, solar)) << Text(lunar) << (m.leap ? " leap" : "") << " gave " << Text(back);
        }
    }
    EXPECT_EQ(days, 55122);
}

// The first and the last day of each sampled month, both ways: the months
// before 1900 and after 2050, the years that numbered their months unusually
// (AD 8 ended with its 11th month, 237 had no 3rd month) and 1933, whose leap
// 5th month has 30 days.
TEST(CalendarFixture, SampledMonthsOfTheWholeRange) {
    const CYiDate cal;
    std::vector<LunarMonth> months = ReadMonths("lunar_months_sample.csv");
    ASSERT_GT(months.size(), 600u);
    for (const LunarMonth& m : months) {
        CalDate last;
        cal.JulianDayToDate(cal.DateToJulianDay(m.first) + m.length - 1, last);
        for (const auto& [solar, day] : {std::pair{m.first, 1}, std::pair{last, m.length}}) {
            if (solar.year < 1 || solar.year > 2100) continue;
            CalDate lunar, back;
            bool leap = cal.SolarToLunar(solar, lunar);
            EXPECT_TRUE(lunar.year == m.year && lunar.month == m.month && lunar.day == day && leap == m.leap)
                << Text(solar) << " gave " << Text(lunar) << (leap ? " leap" : "");
            std::string message;
            EXPECT_TRUE(cal.LunarToSolar(D(m.year, m.month, day), back, m.leap, message) && Same(back, solar))
                << m.year << "-" << m.month << (m.leap ? " leap" : "") << "-" << day << " gave " << Text(back) << " "
                << message;
        }
        // The day after the month's end is no day of it.
        if (m.length < 30) {
            CalDate none;
            std::string message;
            EXPECT_FALSE(cal.LunarToSolar(D(m.year, m.month, m.length + 1), none, m.leap, message))
                << m.year << "-" << m.month << " has " << m.length << " days";
        }
    }
}
