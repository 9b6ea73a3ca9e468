// The lines at the head of one person's chart text: birth data, lunar date,
// the pillar block with ten gods and hidden stems, 胎元 and 命宫. The text
// is laid out for a fixed-width font in GBK byte columns (a Chinese
// character is 2 bytes); every line ends with "\r\n".
#pragma once

#include <string>

#include "engine/calendar/CYiDate.h"
#include "engine/symbols/records.h"
#include "engine/zones/birth_clock.h"

namespace chart_text {

// Name, birthplace (with longitude and latitude when the time basis is not
// the entered time), the entered clock time, the solar time when that is the
// basis, and the weekday. clockNote (a whole line, or empty) follows the
// line of the entered clock time.
std::string BirthLines(const BirthData& person, const CalDate& enteredTime, const CalDate& solarTime,
                       int timeBasis, int weekday, const std::string& clockNote);

// The same for a birth abroad: the place with its zone and the entered
// local time, the longitude and latitude (east or west, north or south)
// when the time basis is not the zone's standard time, then the date lines
// — the zone's standard time, or the moment in 北京时间 and the solar time —
// with the weekday, and the notes of the clock reading.
std::string AbroadBirthLines(const BirthData& person, const std::string& placeName, const BirthClock& clock,
                             const CalDate& solarTime, int timeBasis, int weekday);

// "出生农历：" with the year named by its pillar, the lunar month and day and
// the branch of the hour, followed by an empty line.
std::string LunarLine(CYiDate& calendar, int yearPillar, const CalDate& lunarDate, bool leap, int hour);

// The pillar block, pillars year, month, day, hour: the ten gods of the
// stems; the pillar line or lines (stems over branches: the stems on one
// line, the branches on the next) with the empty branches; the hidden stems
// with their ten gods and an empty line.
std::string TenGodLine(const int pillars[4]);
std::string PillarLines(const int pillars[4], bool male, bool stemsOverBranches);
std::string HiddenStemLines(const int pillars[4]);

// "☆胎元：…(na-yin)  命宫：…(na-yin)" and its line end.
std::string FetalOriginAndLifePalace(int fetalOrigin, int lifePalace);

// "☆年命：" the na-yin of the year, the era, the zodiac sign and the animal
// of the year (no line end).
std::string YearLifeLine(const ChartData& chart);

}  // namespace chart_text
