/*
 * Finds how many days to list for a month by asking CYiDate whether its last candidate days exist,
 * the lunar 30th and 29th or the solar 31st down to 28th.
 */
#include "engine/calendar/month_days.h"

#include <string>

#include "engine/calendar/CYiDate.h"

namespace {

bool LunarDayExists(const CYiDate& calendar, int year, int month, int day, bool leap) {
    const CalDate lunar{static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day), 12, 0};
    CalDate solar{};
    std::string message;
    return calendar.LunarToSolar(lunar, solar, leap, message);
}

}  // namespace

int DaysToOffer(const CYiDate& calendar, int year, int month, bool lunar, bool leap) {
    if (lunar) {
        if (LunarDayExists(calendar, year, month, 30, leap)) return 30;
        // When even the 29th is refused, the month itself is unknown rather than short, so 30 is
        // kept.
        return LunarDayExists(calendar, year, month, 29, leap) ? 29 : 30;
    }
    // The first valid day counting down from 31 is the month's length; for February of a Julian
    // leap year that is 29.
    for (int day = 31; day >= 28; --day) {
        const CalDate date{static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day), 0, 0};
        if (calendar.IsValidSolarDate(date)) return day;
    }
    return 31;
}
