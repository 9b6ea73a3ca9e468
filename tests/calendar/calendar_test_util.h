// Small helpers shared by the calendar tests.
#pragma once

#include <cstdio>
#include <string>

#include "engine/symbols/records.h"

// Narrows each part to int16_t without a range check; hour and minute default to 0, so D(2000, 1,
// 6) is midnight of that day.
inline CalDate D(int y, int m, int d, int h = 0, int min = 0) {
    return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d), static_cast<int16_t>(h),
            static_cast<int16_t>(min)};
}

// Compares down to the minute, so two moments on the same day but a minute apart are not the same.
inline bool Same(const CalDate& a, const CalDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

// A negative year keeps its sign, so a stored year -848 prints as "-848-01-01 12:00".
inline std::string Text(const CalDate& d) {
    char s[40];
    std::snprintf(s, sizeof s, "%d-%02d-%02d %02d:%02d", d.year, d.month, d.day, d.hour, d.minute);
    return s;
}
