/*
 * Builds the report text of one finished chart by handing each piece to a text helper that only
 * reads the chart. It first picks the weekday's date, then writes the birth lines (abroad or at
 * home), the lunar line and ten gods, the pillars, the hidden stems with the luck pillars, the
 * palaces and finally the analysis. One CYiDate instance serves both the weekday and the lunar
 * line.
 */
#include "engine/chart/chart_text.h"

#include "engine/calendar/CYiDate.h"
#include "engine/chart/chart_header_text.h"
#include "engine/chart/chart_rules.h"
#include "engine/chart/element_power_text.h"
#include "engine/symbols/symbols.h"

ChartText TextOfChart(const Chart& chart, const ChartSettings& settings) {
    CYiDate calendar;
    const ChartData& c = chart.data;
    const BirthMoments& m = chart.moments;
    const BirthClock& clock = m.clock;
    const int basis = static_cast<int>(settings.timeBasis);
    // The weekday is that of the date on its line: the entered one, or the
    // solar time when that is shown.
    const CalDate& weekdayDate = basis != 0 || clock.abroad ? m.solarTime : clock.entered;
    const int weekday = calendar.Weekday(weekdayDate);
    const int pillars[4] = {c.yearPillar, c.monthPillar, c.dayPillar, c.hourPillar};

    ChartText t;
    t.birth = clock.abroad
                  ? chart_text::AbroadBirthLines(chart.birth, chart.abroadPlace, clock, m.solarTime, basis, weekday)
                  : chart_text::BirthLines(chart.birth, clock.entered, m.solarTime, basis, weekday,
                                           ClockNoteLine(clock));
    t.birth += chart_text::LunarLine(calendar, c.yearPillar, m.lunarDate, m.leap != 0, m.solarTime.hour);
    t.birth += chart_text::TenGodLine(pillars);
    t.pillars = chart_text::PillarLines(pillars, chart.birth.male != 0, settings.stemsOverBranches);
    // The luck text steps from the month pillar in this direction, which follows from the sex and
    // the year pillar.
    const bool forward = RunsForward(chart.birth.male != 0, c.yearPillar);
    t.luck = chart_text::HiddenStemLines(pillars) +
             LuckPillarsText(chart.luck, forward, c.monthPillar, sym::StemOf(c.dayPillar), m.solarTime.year) +
             "\r\n";
    t.palaces = chart_text::FetalOriginAndLifePalace(c.fetalOrigin, c.lifePalace) + chart_text::YearLifeLine(c);
    t.analysis = ElementPowerText(c, settings.specialPatterns) + RelationsText(c);
    return t;
}
