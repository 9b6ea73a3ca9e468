// One person's chart as a value, and the one function that builds it from
// the birth record, the settings and the places abroad: the pillars, the
// stars and relations, the analysis and the birth moments. No text, no
// file, nothing kept between calls; safe to call from several threads.
#pragma once

#include <expected>
#include <string>

#include "engine/calendar/cal_date.h"
#include "engine/chart/chart_settings.h"
#include "engine/chart/luck_pillars.h"
#include "engine/places/place_list.h"
#include "engine/symbols/records.h"
#include "engine/zones/birth_clock.h"

// One person's birth moments as the computation converted them.
struct BirthMoments {
    CalDate clockTime;  // the birth in standard time of 120° E (the entered time, corrected for its zone when asked)
    CalDate solarTime;  // clockTime moved to true solar or local mean time when asked
    CalDate lunarDate;  // the lunar date of the chart's day
    uint8_t leap;       // 1 when lunarDate lies in a leap month
    BirthClock clock;   // the entered clock time and its zone, summer time and offset
};

struct Chart {
    // The birth as charted: the input with the leap flag of the computed
    // lunar date, and coordinates that are no place on earth replaced by
    // those of no place given.
    BirthData birth{};
    ChartData data{};
    BirthMoments moments{};
    LuckStart luck{};
    std::string abroadPlace;  // a birth abroad: its place as the list of places abroad names it
};

// Why a birth cannot be charted.
enum class ChartError {
    YearOutOfRange,       // the entered year lies outside the calendar
    DroppedDays,          // 1582-10-05 … 14 of the solar calendar
    NoSuchDate,           // an invalid solar date or time
    LunarDate,            // the lunar date does not exist (detail: the calendar's message)
    LunarYearOutOfRange,  // a lunar date whose solar year lies outside the calendar
    SolarTimeOutOfRange,  // the day of the solar time lies outside the calendar
    UnknownAbroadPlace,   // detail: the stored place text
    BirthClock,           // the clocks of the birthplace cannot be read (detail: why)
};

struct ChartFailure {
    ChartError error;
    std::string detail;
};

// The message a user reads.
std::string FailureText(const ChartFailure& failure);

// abroadPlaces: the places abroad of the program folder's place file
// (abroad::AbroadCitiesOfFile); only a birth abroad reads them.
std::expected<Chart, ChartFailure> BuildChart(const BirthData& birth, const ChartSettings& settings,
                                              const places::CityChoice& abroadPlaces);

// The chart analysed again with the useful gods, scores and strength class
// the user chose; the pillars, stars and moments stay.
Chart WithUsefulGods(Chart chart, const UsefulGodSettings& chosen);
// The block the useful-god dialog starts from.
UsefulGodSettings UsefulGodsOf(const ChartData& chart);
