// What a reading chapter reads: the analysed chart of one person, that
// person's birth record and the lunar day of birth.
#pragma once

#include <string>

#include "engine/symbols/records.h"

struct ReadingContext {
    const ChartData& chart;
    const BirthData& person;  // `person` 0 甲命 / 1 乙命, `male`
    int lunarDay;             // 1..30
};

// A chapter of the readings: its heading, which the report sets bold, and
// the rest, ending with an empty line.
struct Chapter {
    std::string heading;
    std::string body;
    std::string Text() const { return heading + body; }
};
