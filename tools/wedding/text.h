// The chosen wedding days as people read them: the cells of the list
// (名次, 公历 with the weekday, 农历, 日柱, 月份, 黄道, 吉项, 吉时), the line
// that counts them, why a day is not offered, and the whole list as text or
// as CSV (UTF-8 with BOM, for spreadsheet programs).
#pragma once

#include <string>
#include <vector>

#include "engine/calendar/CYiDate.h"
#include "tools/wedding/dates.h"

namespace wedding {

enum Column { kRankColumn, kDateColumn, kLunarColumn, kPillarColumn, kMonthColumn, kGodColumn, kMarksColumn,
              kHoursColumn, kColumnCount };

std::vector<std::string> ColumnCaptions();
// The cells of one day; the rank is empty for a day not offered.
std::vector<std::string> RowCells(CYiDate& cal, const Verdict& v);

std::string DateText(const CalDate& date);      // "2026-05-01"
std::string WeekdayText(int weekday);           // "周五"
std::string LunarText(CYiDate& cal, const DayFacts& day);  // "三月十五", "闰六月初二"
std::string GodText(int god);                   // "青龙黄道", "天刑黑道"

// "共365天，黄历宜嫁娶98天，适合这对新人21天".
std::string SummaryLine(const Choice& choice);
// "2026-05-03 不选：月破、三娘煞"; for an offered day its rank.
std::string VerdictLine(const Verdict& v);

// The offered days best first (with `all`, every day in date order with one
// more column, the rules it breaks), then the summary line; "\r\n" line ends.
std::string ListAsText(CYiDate& cal, const Choice& choice, bool all);
std::string ListAsCsv(CYiDate& cal, const Choice& choice, bool all);

}  // namespace wedding
