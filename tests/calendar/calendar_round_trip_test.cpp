// Every solar day taken to its lunar date and back: from 850 BC to 1 BC by
// the lunation series, from AD 1 to 2100 by the calendars as issued.
#include <sstream>

#include <gtest/gtest.h>

#include "engine/calendar/CYiDate.h"
#include "tests/calendar/calendar_test_util.h"

namespace {

bool SameDay(const CalDate& a, const CalDate& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

// Two faults are left. The first nine days of 848 BC lie, by the lunation
// series, in a leap 12th month of the lunar year 849 BC, while the
// leap-month table puts that leap month in the year after, so the way back
// finds no leap month in 849 BC. And where the series meets the issued
// calendar, the series begins the 11th month of 1 BC on 14 December, the
// issued calendar on the 15th, which is where its first day leads back.
std::string KnownFaults() {
    std::string text;
    for (int day = 1; day <= 9; ++day) text += Text(D(-848, 1, day, 12, 0)) + ": 此年没有闰月\n";
    return text + "0-12-14 12:00 -> 0-11-01 12:00 -> 0-12-15 12:00\n";
}

}  // namespace

// Each day comes back to itself, leap flag included, with one exception:
// where the lunation series gives a month's number to two consecutive
// lunations (the years up to 254 BC, when the year began in autumn or
// winter; see CalendarCoherence), a lunar date names two solar days and
// converts back to the earlier one. Every day that does not come back must
// be the later of such a pair; the one fault left is KnownFaults. The last
// days of 1 BC (from 15 December) already lie in the issued calendar.
TEST(CalendarRoundTrip, EveryDayBeforeAD1ComesBackFromItsLunarDate) {
#ifdef MARIVO_SANITIZED
    GTEST_SKIP() << "a million days take too long under the sanitizers; the normal build runs them";
#endif
    const CYiDate cal;
    CalDate day = D(-849, 1, 1, 12, 0);
    int days = 0, ambiguous = 0, latestAmbiguousYear = -849;
    std::ostringstream faults;
    while (day.year <= 0) {
        CalDate lunar, back, again;
        const bool leap = cal.SolarToLunar(day, lunar);
        std::string message;
        ++days;
        if (!cal.LunarToSolar(lunar, back, leap, message)) {
            faults << Text(day) << ": " << message << "\n";
        } else if (!SameDay(back, day)) {
            const bool backLeap = cal.SolarToLunar(back, again);
            if (cal.DateToJulianDay(back) < cal.DateToJulianDay(day) && SameDay(again, lunar) && backLeap == leap) {
                ++ambiguous;
                latestAmbiguousYear = day.year;
            } else {
                faults << Text(day) << " -> " << Text(lunar) << (leap ? " leap" : "") << " -> " << Text(back) << "\n";
            }
        }
        cal.NextDay(day);
    }
    EXPECT_EQ(faults.str(), KnownFaults());
    EXPECT_EQ(days, 310463);
    EXPECT_EQ(ambiguous, 6411);
    EXPECT_EQ(latestAmbiguousYear, -254);
}

// From AD 1 to 2100 every day comes back to itself, leap flag included, and
// the lunar dates run on without a gap: the next day is the next lunar day
// or the first of a month.
TEST(CalendarRoundTrip, EveryDayOfAD1To2100ComesBackFromItsLunarDate) {
    const CYiDate cal;
    const double last = cal.DateToJulianDay(D(2100, 12, 31, 12, 0));
    CalDate previous{};
    std::ostringstream faults;
    int days = 0;
    for (double jd = cal.DateToJulianDay(D(1, 1, 1, 12, 0)); jd <= last; jd += 1, ++days) {
        CalDate day, lunar, back;
        cal.JulianDayToDate(jd, day);
        const bool leap = cal.SolarToLunar(day, lunar);
        std::string message;
        if (!cal.LunarToSolar(lunar, back, leap, message) || !SameDay(back, day))
            faults << Text(day) << " -> " << Text(lunar) << (leap ? " leap" : "") << " -> " << Text(back) << " "
                   << message << "\n";
        if (days > 0 && lunar.day != previous.day + 1 && !(lunar.day == 1 && previous.day >= 28))
            faults << Text(day) << " follows lunar day " << previous.day << " with " << lunar.day << "\n";
        previous = lunar;
    }
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(days, 767011);
}
