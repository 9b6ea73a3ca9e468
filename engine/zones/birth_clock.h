// The entered birth time read as the clock time of the birthplace and turned
// into standard time of 120° E (北京时间), in which the charts are cast; and
// the report line that says so. A birth abroad is read on its own zone's
// clocks: the moment it gives decides the year and month pillars against
// the solar terms, the zone's standard time the day and the hour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/zones/clock_zone.h"
#include "engine/calendar/cal_date.h"

struct BirthClock {
    CalDate entered{};   // the time as entered (a solar date)
    CalDate standard{};  // the same moment in standard time of 120° E
    std::string zone{clockzone::kBeijingZone};
    clockzone::ClockKind kind = clockzone::ClockKind::Unique;
    int64_t utcMinutes = 0;  // the moment in universal time (when corrected and known)
    int offsetMinutes = clockzone::kBeijingOffsetMinutes;  // the clocks' offset at that moment
    int summerMinutes = 0;  // its summer-time part
    int shiftMinutes = 0;   // for a repeated time: how much later the second occurrence is
    bool corrected = false; // read as a local clock time (the setting is on)
    // A birth abroad: `localStandard` is the moment in the standard time of
    // its zone (in local mean time before the zone kept a standard time).
    bool abroad = false;
    CalDate localStandard{};

    bool Changed() const;
};

// The entered time taken as standard time of 120° E, as the clocks are
// assumed to be with the setting off.
BirthClock UncorrectedClock(const CalDate& entered);

// The entered time as the clock time of `zone`. False, with `error` set, for
// a time the clocks skipped. A repeated time is read as its first occurrence
// (still summer time); before the zone kept a standard time the clocks
// showed local mean time and the time is kept as it is (the time basis
// setting deals with local time).
bool CorrectedClock(std::string_view zone, const CalDate& entered, BirthClock& clock, std::string& error);

// The entered time of a birth abroad as the clock time of `zone` (with
// `clockTime`; a repeated time is its first occurrence, a skipped one is
// refused with `error` set), or, without it, as the zone's standard time
// (summer time not deducted). Before the zone kept a standard time the
// clocks showed local mean time, that of `longitude`.
bool AbroadClock(std::string_view zone, const CalDate& entered, bool clockTime, float longitude, BirthClock& clock,
                 std::string& error);

// How the entered time of a birth abroad was read, for the birthplace on
// the report's first line: "（America/New_York，当地时间 10时00分，夏令时）".
// The date stands before the time when it is not that of `lineDate` (the
// date of the report's date line).
std::string AbroadClockText(const BirthClock& clock, const CalDate& lineDate);

// The lines after the date lines of a birth abroad: the moment in 北京时间
// (when `beijingTime`; the date lines show it otherwise), and for a time the
// clocks showed twice the other reading. Each with "\r\n"; may be empty.
std::string AbroadNoteLines(const BirthClock& clock, bool beijingTime);

// "（当时实行夏令时，已按北京时间 22时30分 排盘）" and the like, with "\r\n";
// empty when the correction changed nothing.
std::string ClockNoteLine(const BirthClock& clock);
