// The days of a wedding search as the almanac counts them: a civil day in
// Beijing time, whose month is the solar month whose 节 falls on or before
// it (a 节 day already belongs to the new month, as almanacs print it) and
// whose year is the one whose 立春 falls on or before it.
#pragma once

#include <vector>

#include "engine/calendar/CYiDate.h"

namespace wedding {

// Stems, branches and pillars are numbered as everywhere in the program:
// stem 0 癸, 1 甲 … 9 壬; branch 0 亥, 1 子 … 11 戌; pillar 0 癸亥, 1 甲子 … 59 壬戌.
struct DayFacts {
    CalDate date;     // the solar date (hour and minute 0)
    int weekday;      // 0 Sunday … 6 Saturday
    int yearBranch;   // of the year that 立春 opens
    int monthBranch;  // of the month that a 节 opens: 寅 is 正月 … 丑 十二月
    int dayPillar;
    CalDate lunar;    // the lunar date
    bool leapMonth;   // the lunar date lies in a leap month
    bool eveOfSiLi;   // the day before 春分, 夏至, 秋分 or 冬至 (四离)
    bool eveOfSiJue;  // the day before 立春, 立夏, 立秋 or 立冬 (四绝)
};

// Every day from `from` to `to`, both included, in order; the dates must be
// valid Gregorian dates with from ≤ to.
std::vector<DayFacts> DaysOf(const CYiDate& cal, const CalDate& from, const CalDate& to);

}  // namespace wedding
