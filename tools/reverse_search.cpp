#include "tools/reverse_search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/base/int_math.h"
#include "engine/symbols/symbols.h"
#include "engine/zones/clock_zone.h"

namespace reverse {

namespace {

using intmath::Mod;

constexpr int kLastYear = years::kLast;

// Solar month of a month branch, counted from 寅 = 2 up to 子 = 12 and 丑 = 13.
int SolarMonthOfBranch(int branch) { return Mod(branch - 3, 12) + 2; }

// An hour inside the 时 of a branch that does not change the day: 子 0,
// 丑 2, 寅 4 … 亥 22. The 时 begins an hour earlier (子 at 23:00 of the day
// before, which with the late-子 option off already counts as the day) and
// lasts two hours.
int HourOfBranch(int branch) { return branch == 0 ? 22 : 2 * branch - 2; }

// Clock moments as whole minutes from −849-01-01 00:00.
constexpr double kFirstMidnightJd = 1410960.5;

long long MinuteOf(const CYiDate& cal, const CalDate& moment) {
    return std::llround((cal.DateToJulianDay(moment) - kFirstMidnightJd) * 1440);
}

CalDate MomentOf(const CYiDate& cal, long long minute) {
    const long long day = minute >= 0 ? minute / 1440 : -((-minute + 1439) / 1440);
    const int inDay = static_cast<int>(minute - 1440 * day);
    CalDate moment;
    cal.JulianDayToDate(kFirstMidnightJd + static_cast<double>(day), moment);
    moment.hour = static_cast<int16_t>(inDay / 60);
    moment.minute = static_cast<int16_t>(inDay % 60);
    return moment;
}

bool SameParity(const StemBranch& p) {
    return p.stem >= 0 && p.stem <= 9 && p.branch >= 0 && p.branch <= 11 && p.stem % 2 == p.branch % 2;
}

int IndexOf(const char* const* names, int count, const std::string& name) {
    for (int i = 0; i < count; ++i)
        if (name == names[i]) return i;
    return -1;
}

// The span of the wanted day and hour inside the month of pillar year y that
// the wanted month branch names, and inside [from, to) (minutes), if any.
std::optional<MatchSpan> MatchInYear(const CYiDate& cal, const FourPillars& wanted, int y, long long from,
                                     long long to) {
    // The 节 that opens the month: solar month t is opened by 节 t of the
    // year (立春 is 节 2, term 3), the 丑 month by the next year's 小寒.
    int t = SolarMonthOfBranch(sym::BranchOf(wanted.month));
    int termYear = t == 13 ? y + 1 : y;
    int term = 2 * (t == 13 ? 1 : t) - 1;
    CalDate opens, closes;
    cal.TermMoment(termYear, term, opens);
    cal.TermMoment(termYear, term + 2, closes);

    // The day of the wanted pillar among the sixty from the 节's day on: a
    // month is shorter, so it is the only candidate (its 子 hour may begin
    // on the evening before).
    CalDate day{opens.year, opens.month, opens.day, 0, 0};
    const long long dayStart = MinuteOf(cal, day) + 1440LL * Mod(wanted.day - DayPillarOf(cal, day, false), 60);
    const long long hourStart = dayStart + 60LL * (HourOfBranch(sym::BranchOf(wanted.hour)) - 1);
    const long long first = std::max({hourStart, MinuteOf(cal, opens), from});
    const long long end = std::min({hourStart + 120, MinuteOf(cal, closes), to});
    if (first >= end) return std::nullopt;
    return MatchSpan{MomentOf(cal, first), MomentOf(cal, end - 1)};
}

// The first pillar year at or after `fromYear` with the wanted year pillar.
int FirstCandidateYear(const FourPillars& wanted, int fromYear) {
    return fromYear + Mod(wanted.year - YearPillarOfYear(fromYear), 60);
}

// Every span from 1 January of `fromYear` on, in order; with `firstOnly`
// the first alone.
std::vector<MatchSpan> Matches(const CYiDate& cal, const FourPillars& wanted, int fromYear, bool firstOnly) {
    const long long from = MinuteOf(cal, {static_cast<int16_t>(fromYear), 1, 1, 0, 0});
    const long long to = MinuteOf(cal, {static_cast<int16_t>(kLastYear + 1), 1, 1, 0, 0});
    std::vector<MatchSpan> spans;
    // January before 立春 belongs to the pillar year before.
    for (int y = FirstCandidateYear(wanted, fromYear - 1); y <= kLastYear; y += 60) {
        if (auto span = MatchInYear(cal, wanted, y, from, to)) {
            spans.push_back(*span);
            if (firstOnly) break;
        }
    }
    return spans;
}

void AppendMoment(std::string& text, const CalDate& m, bool withDate) {
    char part[32];
    const int year = DisplayYear(m.year);
    if (withDate)
        std::snprintf(part, sizeof part, "%s%04d-%02d-%02d ", year < 0 ? "-" : "", year < 0 ? -year : year, m.month,
                      m.day);
    else
        part[0] = '\0';
    text += part;
    std::snprintf(part, sizeof part, "%02d:%02d", m.hour, m.minute);
    text += part;
}

}  // namespace

StemBranch PickedByName(const std::string& name) {
    // A stem and a branch are one Chinese character each, three bytes in UTF-8.
    if (name.size() != 6) return {-1, -1};
    return {IndexOf(sym::kStemNames, 10, name.substr(0, 3)), IndexOf(sym::kBranchNames, 12, name.substr(3))};
}

int TypedYear(const std::string& text) {
    size_t begin = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos) return kNotANumber;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    int year = 0;
    auto [ptr, ec] = std::from_chars(first, last, year);
    return ec == std::errc() && ptr == last ? year : kNotANumber;
}

bool StartYearAccepted(int typedYear) { return typedYear > -1000 && typedYear <= kLastYear && typedYear != 0; }

bool StartYearSearchable(int typedYear) { return years::IsEnterable(typedYear); }

PillarCheck CheckPillars(const StemBranch (&picked)[4]) {
    PillarCheck check{-1, {}};
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        const StemBranch& p = picked[i];
        bool valid = SameParity(p);
        if (valid) numbers[i] = sym::CycleIndex(p.stem, p.branch);
        // The month stem follows from the year stem, the hour stem from the day stem.
        if (valid && i == 1) valid = MonthPillarInYear(SolarMonthOfBranch(p.branch), numbers[0]) == numbers[1];
        if (valid && i == 3) valid = HourPillarOf(HourOfBranch(p.branch), numbers[2], false) == numbers[3];
        if (!valid) {
            check.failed = i;
            return check;
        }
    }
    check.pillars = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return check;
}

std::string InvalidPillarMessage(int pillar) { return std::string("不存在这个") + kPillarNames[pillar] + "柱！"; }

std::optional<MatchSpan> FirstMatch(const CYiDate& cal, const FourPillars& wanted, int fromYear) {
    std::vector<MatchSpan> spans = Matches(cal, wanted, fromYear, true);
    if (spans.empty()) return std::nullopt;
    return spans.front();
}

std::vector<MatchSpan> AllMatches(const CYiDate& cal, const FourPillars& wanted, int fromYear) {
    return Matches(cal, wanted, fromYear, false);
}

std::string MatchText(const MatchSpan& span) {
    std::string text;
    AppendMoment(text, span.first, true);
    text += "–";
    const bool sameDay = span.first.year == span.last.year && span.first.month == span.last.month &&
                         span.first.day == span.last.day;
    AppendMoment(text, span.last, !sameDay);
    return text;
}

std::optional<MatchSpan> SummerClockSpan(const MatchSpan& span) {
    const clockzone::ZoneClock first = clockzone::ClockOfStandardTime(clockzone::kBeijingZone, span.first);
    const clockzone::ZoneClock last = clockzone::ClockOfStandardTime(clockzone::kBeijingZone, span.last);
    if (first.summerMinutes == 0 && last.summerMinutes == 0) return std::nullopt;
    return MatchSpan{first.clock, last.clock};
}

std::string SummerClockText(const MatchSpan& span) {
    const std::optional<MatchSpan> clock = SummerClockSpan(span);
    return clock ? "（当时实行夏令时，钟表时间为 " + MatchText(*clock) + "）" : std::string();
}

}  // namespace reverse
