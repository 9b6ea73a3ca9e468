// The text of one person's chart, in the pieces a report styles apart:
// what the chart says, made from the chart value alone. Laid out for a
// fixed-width font; every line ends with "\r\n".
#pragma once

#include <string>

#include "engine/chart/chart.h"
#include "engine/chart/chart_settings.h"

struct ChartText {
    std::string birth;    // birth data, lunar date and the ten gods of the stems
    std::string pillars;  // the pillar line (or lines) with the empty branches
    std::string luck;     // the hidden stems, the luck pillars and the line end before 胎元
    std::string palaces;  // the lines of 胎元 and 命宫 and of 年命 (no line end)
    std::string analysis; // the element powers, the strength, the five gods, the patterns and the relations
};

ChartText TextOfChart(const Chart& chart, const ChartSettings& settings);
