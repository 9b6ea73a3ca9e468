// 婚期择吉: the days of a date range on which this couple may marry, ranked,
// with the rules every other day breaks and the good hours of each. Pure
// functions over values: the couple's year branches, sexes and useful gods in,
// the judged days out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/calendar/CYiDate.h"
#include "engine/symbols/records.h"
#include "tools/wedding/days.h"
#include "tools/wedding/rules.h"

namespace wedding {

// What the rules read of one person's chart.
struct Person {
    bool male = false;
    int yearBranch = 0;        // the year pillar's branch (0 亥, 1 子 … 11 戌)
    int usefulElements[2]{};   // the elements of 用神 and 喜神 (喜用)
};

// The person of an analysed chart.
Person PersonOf(const ChartData& chart, bool male);

struct Couple {
    Person bride, groom;
};

// The bride is the woman of the two; a couple of one sex has none
// (kOneSexCouple says why).
std::optional<Couple> CoupleOf(const Person& a, const Person& b);
inline constexpr const char* kOneSexCouple = "择吉需要一男一女";

struct Options {
    bool weekendsOnly = false;   // "只看周六、周日"
    bool parentsMonths = false;  // "含妨翁姑、妨父母之月"
};

// One day of the range as the rules judged it.
struct Verdict {
    DayFacts day;
    BrideMonth month;
    uint32_t broken = 0;   // the Rule bits it breaks; 0: offered
    uint32_t marks = 0;    // the Mark bits it carries
    int god = 0;           // the day's god (GodOf), 青龙 0 …
    std::vector<int> hours;  // its good hours, by branch
    int rank = 0;          // 1 for the best offered day …; 0 for a day not offered
    bool Offered() const { return broken == 0; }
};

struct Choice {
    std::vector<Verdict> days;  // every day of the range, in date order
    std::vector<int> ranked;    // the offered days (indices into `days`), best first
    int examined = 0;           // the days of the range (only Saturdays and Sundays when asked)
    int almanacDays = 0;        // of those, the days the almanac gives 宜嫁娶
};

// The first and the last day that can be asked for, and the longest range.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;
inline constexpr int kMaxYears = 10;

struct DateRange {
    CalDate from, to;
};
// From `first` to the same date a year later (28 February for 29 February).
DateRange YearFrom(const CalDate& first);
// The range offered at first: a year from the day after `today`.
DateRange DefaultRange(const CYiDate& cal, const CalDate& today);

// Why a range cannot be searched ("" when it can): a date that does not
// exist, one outside 1900–2100, the end before the start, or more than ten
// years (the end later than the start's date ten years on).
std::string RangeFault(const CYiDate& cal, const CalDate& from, const CalDate& to);

// The days from `from` to `to` (a range RangeFault accepts) judged for the
// couple. Offered days rank by the bride's month (大利 before 小利 before the
// admitted 妨 months), then by the number of marks, then by date.
Choice ChooseDays(const CYiDate& cal, const Couple& couple, const CalDate& from, const CalDate& to,
                  const Options& options);

}  // namespace wedding
