// The days a month offers in the birth inputs' day list.
#include <gtest/gtest.h>

#include "engine/calendar/CYiDate.h"
#include "engine/calendar/month_days.h"

namespace {

// Solar months count by the Julian rule before the 1582 switch and the Gregorian after it, while
// lunar months take their length from the calendar's own new moons. Where a month cannot be
// computed, the list still offers days: 30 for a leap month the year lacks and 31 for a year
// beyond the calendar.
TEST(MonthDays, SolarAndLunarMonths) {
    const CYiDate cal;
    const struct {
        int year, month;
        bool lunar, leap;
        int days;
        const char* what;
    } cases[] = {
        {1990, 2, false, false, 28, "February of a common year"},
        {2000, 2, false, false, 29, "Gregorian leap year by 400"},
        {1900, 2, false, false, 28, "no Gregorian leap year by 100"},
        {1500, 2, false, false, 29, "a Julian leap year"},
        {1990, 4, false, false, 30, "April"},
        {1582, 10, false, false, 31, "the month of the switch keeps its 31 numbers"},
        {1990, 12, false, false, 31, "December"},
        // 2023: 正月 from 1-22, 二月 from 2-20, 闰二月 from 3-22, 三月 from 4-20.
        {2023, 1, true, false, 29, "a short lunar month"},
        {2023, 2, true, false, 30, "a long lunar month"},
        {2023, 2, true, true, 29, "the leap month after it"},
        {2023, 3, true, true, 30, "a leap month the year lacks: the fault is named on computing"},
        {3000, 2, false, false, 31, "a year beyond the calendar"},
    };
    // The what text is printed on a mismatch, so a wrong count names its case.
    for (const auto& c : cases) EXPECT_EQ(DaysToOffer(cal, c.year, c.month, c.lunar, c.leap), c.days) << c.what;
}

}  // namespace
