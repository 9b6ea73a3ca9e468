// The lunar months as the calendars issued them, from the last months of
// lunar year 0 (those that reach into AD 1) to the end of 2100, read once
// from the stored table of lunar years into one list in order.
#pragma once

namespace issued {

struct LunarMonth {
    int firstDay;  // Julian day number of its first day
    int year;      // its lunar year (astronomical)
    int number;    // 1..12
    bool leap;
    int length;    // days
};

// The month that holds the day of Julian day number `jdn`, or nullptr
// outside the list.
const LunarMonth* MonthHolding(int jdn);

// The month numbered `number` (leap or not) of lunar year `year`, or
// nullptr when the list has none.
const LunarMonth* MonthOf(int year, int number, bool leap);

}  // namespace issued
