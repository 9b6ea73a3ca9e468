// The years the calendar covers, as users write them and as they are kept.
// Users write historical years without a year 0 (1 BC is −1), from 850 BC
// to 2100; years are kept astronomically (1 BC is 0) and shown again by
// DisplayYear (cal_date.h).
#pragma once

namespace years {

inline constexpr int kFirstEnterable = -850;
inline constexpr int kLast = 2100;

// A year as users write it: −850 … 2100, no year 0.
constexpr bool IsEnterable(int userYear) { return userYear >= kFirstEnterable && userYear <= kLast && userYear != 0; }

// The kept (astronomical) year of a year as users write it; DisplayYear
// turns it back.
constexpr int Stored(int userYear) { return userYear < 0 ? userYear + 1 : userYear; }

// A kept year inside the calendar: 850 BC (−849) … 2100.
constexpr bool IsSupported(int storedYear) { return storedYear >= Stored(kFirstEnterable) && storedYear <= kLast; }

// What a user reads for a year outside the calendar.
inline constexpr const char* kRangeMessage =
    "年份必须在-850到2100年之间，并且没有公元0年\r\n注意：公元前用负数，比如公元前120年，就输入-120";

}  // namespace years
