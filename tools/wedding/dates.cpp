/*
 * Judges every day of a range for a couple's wedding and ranks the days it offers. ChooseDays
 * walks the days from DaysOf, and Judge gathers the rules each day breaks as bits: the bride's
 * month rule, the day rules, a clash of the day branch with either partner's year branch, and the
 * weekend filter. Judge also gathers the day's marks and good hours. The offered days are then
 * ordered by the bride's month tier, then by mark count. RangeFault is the check a range passes
 * before it is searched.
 */
#include "tools/wedding/dates.h"

#include <algorithm>
#include <tuple>

#include "engine/symbols/symbols.h"

namespace wedding {

namespace {

// The rule of the bride's month, or none for the months she may marry in.
uint32_t MonthRule(BrideMonth month, bool parentsMonths) {
    switch (month) {
    case BrideMonth::FangFuZhu: return kFangFuZhu;
    case BrideMonth::FangNvShen: return kFangNvShen;
    // With parentsMonths set, these two months break no rule, so their days can be offered, ranked
    // after the other months.
    case BrideMonth::FangWengGu: return parentsMonths ? 0u : uint32_t{kFangWengGu};
    case BrideMonth::FangFuMu: return parentsMonths ? 0u : uint32_t{kFangFuMu};
    default: return 0;
    }
}

// 大利 0, 小利 1, the two 妨 months the user admitted 2.
int MonthTier(BrideMonth month) { return std::min(static_cast<int>(month), 2); }

Verdict Judge(const DayFacts& day, const Couple& couple, const Options& options) {
    Verdict v;
    v.day = day;
    const int branch = sym::BranchOf(day.dayPillar);
    v.month = BrideMonthOf(couple.bride.yearBranch, day.monthBranch);
    // broken is a bit set, so each later rule only ORs its own bit in.
    v.broken = MonthRule(v.month, options.parentsMonths) | DayRulesBroken(day);
    if (Clash(branch, couple.bride.yearBranch)) v.broken |= kClashBride;
    if (Clash(branch, couple.groom.yearBranch)) v.broken |= kClashGroom;
    // Only weekdays 0 and 6 pass the weekend filter.
    if (options.weekendsOnly && day.weekday != 0 && day.weekday != 6) v.broken |= kWeekday;
    v.god = GodOf(day.monthBranch, branch);
    v.marks = DayMarks(day);
    if (StemAmong(day.dayPillar, couple.bride.usefulElements)) v.marks |= kBrideUseful;
    if (StemAmong(day.dayPillar, couple.groom.usefulElements)) v.marks |= kGroomUseful;
    v.hours = GoodHours(branch, couple.bride.yearBranch, couple.groom.yearBranch);
    return v;
}

// A three-way compare of the date alone; hour and minute are ignored.
int Compare(const CalDate& a, const CalDate& b) {
    const auto key = [](const CalDate& d) { return std::tuple(d.year, d.month, d.day); };
    return key(a) < key(b) ? -1 : key(b) < key(a) ? 1 : 0;
}

}  // namespace

Person PersonOf(const ChartData& chart, bool male) {
    Person p;
    p.male = male;
    p.yearBranch = sym::BranchOf(chart.yearPillar);
    p.usefulElements[0] = Index(chart.gods[0]);
    p.usefulElements[1] = Index(chart.gods[1]);
    return p;
}

std::optional<Couple> CoupleOf(const Person& a, const Person& b) {
    if (a.male == b.male) return std::nullopt;
    return a.male ? Couple{b, a} : Couple{a, b};
}

DateRange YearFrom(const CalDate& first) {
    CalDate last = first;
    last.year = static_cast<int16_t>(first.year + 1);
    // From 2024-02-29 the range ends on 2025-02-28, since that year has no 29 February.
    if (last.month == 2 && last.day == 29) last.day = 28;
    return {first, last};
}

DateRange DefaultRange(const CYiDate& cal, const CalDate& today) {
    CalDate tomorrow = today;
    // NextDay advances tomorrow in place, so the default range begins the day after today.
    cal.NextDay(tomorrow);
    return YearFrom(tomorrow);
}

// Checks run in order: each end's year and validity, then the order of the ends, then the span. An
// empty string means no fault. For example, from 2020-03-01 the limit is 2030-03-01, so an end of
// 2030-03-02 fails.
std::string RangeFault(const CYiDate& cal, const CalDate& from, const CalDate& to) {
    for (const CalDate& d : {from, to}) {
        if (d.year < kFirstYear || d.year > kLastYear) return "日期须在1900年至2100年之间";
        if (!cal.IsValidSolarDate(d)) return "不存在这个日期";
    }
    if (Compare(to, from) < 0) return "结束日期早于开始日期";
    CalDate limit = from;
    limit.year = static_cast<int16_t>(from.year + kMaxYears);
    if (Compare(to, limit) > 0) return "日期范围不能超过十年";
    return {};
}

Choice ChooseDays(const CYiDate& cal, const Couple& couple, const CalDate& from, const CalDate& to,
                  const Options& options) {
    Choice c;
    for (const DayFacts& day : DaysOf(cal, from, to)) {
        Verdict v = Judge(day, couple, options);
        // Days rejected only as weekdays are left out of both counts.
        if (!(v.broken & kWeekday)) {
            ++c.examined;
            if (!(v.broken & kAlmanac)) ++c.almanacDays;
        }
        // The index is taken before push_back, so it is this day's position in days.
        if (v.Offered()) c.ranked.push_back(static_cast<int>(c.days.size()));
        c.days.push_back(std::move(v));
    }
    // The indices are in date order already, so a stable sort keeps it among equals.
    std::stable_sort(c.ranked.begin(), c.ranked.end(), [&](int a, int b) {
        const Verdict& x = c.days[a];
        const Verdict& y = c.days[b];
        // A lower tier goes first; within a tier, more marks go first.
        if (MonthTier(x.month) != MonthTier(y.month)) return MonthTier(x.month) < MonthTier(y.month);
        return MarkCount(x.marks) > MarkCount(y.marks);
    });
    // Ranks start at 1; days not offered keep their default rank.
    for (std::size_t i = 0; i < c.ranked.size(); ++i) c.days[c.ranked[i]].rank = static_cast<int>(i) + 1;
    return c;
}

}  // namespace wedding
