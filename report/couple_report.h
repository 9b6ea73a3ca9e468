// A couple's report as a value: both charts, the comparison with the
// marriage index and both persons' readings, written with their looks, and
// the content of the chart picture. Pure functions: the settings and the
// closing text are read by the caller.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "engine/chart/chart.h"
#include "engine/chart/chart_settings.h"
#include "report/report_style.h"

// 甲命 first, 乙命 second.
struct Couple {
    Chart charts[2];
};

// Why a couple cannot be charted: whose chart (0 甲命, 1 乙命) and why.
struct CoupleFailure {
    int person;
    ChartFailure chart;
};

// Both charts; the first failure, 甲命's before 乙命's.
std::expected<Couple, CoupleFailure> ChartCouple(const BirthData& a, const BirthData& b, const ChartSettings& settings,
                                                const places::CityChoice& abroadPlaces);

struct CoupleReport {
    std::string text;              // "\r\n" line ends
    std::vector<StyleSpan> spans;  // over text, in the order they apply
    ChartPicture picture;
    float index = 0;  // 婚配指数
};

// The side picture: both persons' sex words and pillars, the index
// truncated toward zero.
ChartPicture PictureOf(const Couple& couple, float index);

// endInfo: the closing text's lines (EndInfoLines), empty when not wanted.
CoupleReport ReportOfCouple(const Couple& couple, const ChartSettings& settings, const std::string& endInfo);
