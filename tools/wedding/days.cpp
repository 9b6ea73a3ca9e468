#include "tools/wedding/days.h"

#include "engine/chart/pillars.h"
#include "engine/symbols/symbols.h"

namespace wedding {

namespace {

// The days of the 节 and of the 中气 of one Gregorian month, and of the
// year's 立春.
struct MonthTerms {
    int jieDay, zhongQiDay, liChunDay;
};

MonthTerms TermsOf(const CYiDate& cal, int year, int month) {
    CalDate jie{}, zhongQi{}, liChun{};
    cal.SolarTermOfMonth(year, month, 1, jie);
    cal.SolarTermOfMonth(year, month, 0, zhongQi);
    cal.SolarTermOfMonth(year, 2, 1, liChun);
    return {jie.day, zhongQi.day, liChun.day};
}

DayFacts FactsOf(const CYiDate& cal, const CalDate& date, const MonthTerms& terms) {
    DayFacts f{};
    f.date = date;
    f.weekday = cal.Weekday(date);
    const bool afterLiChun = date.month > 2 || (date.month == 2 && date.day >= terms.liChunDay);
    f.yearBranch = sym::BranchOf(YearPillarOfYear(afterLiChun ? date.year : date.year - 1));
    // January's 节 (小寒) opens the 丑 month, February's (立春) the 寅 month, …
    f.monthBranch = (date.month + (date.day >= terms.jieDay ? 1 : 0)) % 12;
    f.dayPillar = DayPillarOf(cal, date, false);
    f.leapMonth = cal.SolarToLunar(date, f.lunar);
    // No term of the eight falls on the 1st, so the eve lies in the term's month.
    const bool tomorrowZhongQi = date.day + 1 == terms.zhongQiDay;
    const bool tomorrowJie = date.day + 1 == terms.jieDay;
    f.eveOfSiLi = tomorrowZhongQi && date.month % 3 == 0;  // 春分 3, 夏至 6, 秋分 9, 冬至 12
    f.eveOfSiJue = tomorrowJie && date.month % 3 == 2;     // 立春 2, 立夏 5, 立秋 8, 立冬 11
    return f;
}

bool SameDay(const CalDate& a, const CalDate& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

}  // namespace

std::vector<DayFacts> DaysOf(const CYiDate& cal, const CalDate& from, const CalDate& to) {
    std::vector<DayFacts> days;
    CalDate date{from.year, from.month, from.day, 0, 0};
    MonthTerms terms = TermsOf(cal, date.year, date.month);
    for (;;) {
        days.push_back(FactsOf(cal, date, terms));
        if (SameDay(date, to)) break;
        const int month = date.month;
        cal.NextDay(date);
        if (date.month != month) terms = TermsOf(cal, date.year, date.month);
    }
    return days;
}

}  // namespace wedding
