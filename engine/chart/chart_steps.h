// The steps of one chart after its pillars, each over the chart record
// alone so that the tests can try them on hand-made charts.
#pragma once

#include "engine/calendar/cal_date.h"
#include "engine/symbols/records.h"

// The spirit stars and special days of the four pillars, the era, the
// Western zodiac sign, the life number and the relations between the
// pillars. clockTime and birthJd: the birth in standard time of 120° E;
// solarTime: the chart's solar-time date.
void MarkStars(ChartData& chart, bool male, const CalDate& clockTime, double birthJd, const CalDate& solarTime);

// The stem combinations and the branch relations of the four pillars, in
// the pillar records.
void FindRelations(ChartData& chart);

// 1..9 from the digits of the solar birth date.
int LifeNumber(int year, int month, int day);

// Scores, strength, patterns, five gods and favour of a chart whose pillars
// are set. specialPatterns: a found special pattern replaces the five gods.
void AnalyseChart(ChartData& chart, bool specialPatterns);

// The same with the user's useful-god choice, whose scores, groups and
// class replace those of the chart (the stars and patterns stay).
void AnalyseWithUsefulGods(ChartData& chart, const UsefulGodSettings& chosen);
