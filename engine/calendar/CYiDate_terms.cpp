// The 24 solar terms. Term i = 1..24 runs 小寒, 大寒, 立春 … 冬至; term 0 is the
// 冬至 of the year before. Odd terms are the 节 that open a solar month, even
// terms the 中气. A term is the moment the Sun's apparent longitude reaches
// its multiple of 15° (小寒 285°, 立春 315°, 春分 0° …), stored to the minute:
// inside 1900–2050 in the word table of the published calendar, for every
// other year in the compact table computed from an ephemeris.
#include <cmath>

#include "engine/calendar/CYiDate.h"
#include "engine/base/int_math.h"
#include "engine/calendar/tables/calendar_tables.h"

namespace {

constexpr double kFirstMidnightJd = 1410960.5;  // −849-01-01 00:00

int Base64Digit(char c) {
    if (c >= 'a') return c - 'a' + 26;
    if (c >= 'A') return c - 'A';
    if (c >= '0') return c - '0' + 52;
    return c == '+' ? 62 : 63;
}

// Minutes from −849-01-01 00:00 to term 1..24 of a year of the compact table.
int TableTermMinute(int year, int term) {
    const caltab::TermYear& row = caltab::kTermYears[year - caltab::kTermFirstYear];
    if (term == 1) return row.xiaohanMinute;
    const int64_t* c = caltab::kTermModel[term - 1];
    const int64_t u = year - caltab::kTermModelCentre;
    const int64_t afterXiaohan = (c[0] + u * (c[1] + u * (c[2] + u * c[3]))) >> caltab::kTermModelShift;
    return row.xiaohanMinute + static_cast<int>(afterXiaohan) + Base64Digit(row.residuals[term - 2]);
}

}  // namespace

double CYiDate::TermDayOfYear(int year, int term) const {
    double a = year;
    double e = 0.0003 * a - 0.372781384 - 0.2617913325 * term;
    double h = 2.313908653 * a - 0.439822951 - 3.0443 * term;
    double s = a - 100;
    double j = (365.2423112 - 6.4e-14 * s * s - 3.047e-8 * s) * a + 15.218427 * term + 1721050.71301 +
               (1.945 * std::sin(e) - 0.01206 * std::sin(2 * e)) * (1.048994 - 0.00002583 * a) -
               0.0018 * std::sin(h);
    return j - DayNumber(year, 1, 0) - 1721425;
}

int CYiDate::SolarTermOfMonth(int year, int month, int which, CalDate& when) const {
    if (IsStoredTermYear(year)) {
        StoredTerm(year, month, which == 1, when);
        return month;
    }
    // The month normally holds its 节 (term 2M − 1) and its 中气 (2M). In the
    // Julian centuries the terms drift against the months: the month may hold
    // the 中气 of the month before, or the 节 of the month after, which for
    // December is the 小寒 of the next year (term 25). October 1582 lost ten
    // days, so its dates run 1–4 and 15–31.
    TermDay before = TermDayOf(year, 2 * month - 2), after = TermDayOf(year, 2 * month + 1);
    TermDay pair[2] = {TermDayOf(year, 2 * month - 1), TermDayOf(year, 2 * month)};
    if (before.month == month) pair[1] = pair[0], pair[0] = before;
    if (after.month == month) pair[0] = pair[1], pair[1] = after;
    const TermDay& t = (pair[0].term % 2 == 1) == (which == 1) ? pair[0] : pair[1];
    when = t.when;
    // Term numbers run 1..12 (小寒 is 节 1, 冬至 中气 12).
    int number = which == 1 ? (t.term + 1) / 2 : t.term / 2;
    return intmath::Mod(number - 1, 12) + 1;
}

void CYiDate::TermMoment(int year, int term, CalDate& when) const {
    if (term < 1) year -= 1, term += 24;
    if (term > 24) year += 1, term -= 24;
    if (IsStoredTermYear(year)) {
        StoredTerm(year, (term + 1) / 2, term % 2 == 1, when);
        return;
    }
    // Years beyond the table (the engine asks for none) take its last or first year's.
    if (year < caltab::kTermFirstYear) year = caltab::kTermFirstYear;
    if (year > caltab::kTermLastYear) year = caltab::kTermLastYear;
    const int minute = TableTermMinute(year, term);
    const int day = intmath::FloorDiv(minute, 1440), inDay = minute - 1440 * day;
    JulianDayToDate(kFirstMidnightJd + day, when);
    when.hour = static_cast<int16_t>(inDay / 60);
    when.minute = static_cast<int16_t>(inDay % 60);
}

bool CYiDate::IsStoredTermYear(int year) {
    return year >= caltab::kStoredFirstYear && year <= caltab::kStoredLastYear;
}

void CYiDate::StoredTerm(int year, int month, bool jie, CalDate& when) {
    uint32_t w = caltab::kSolarTerms[year - caltab::kStoredFirstYear][month - 1];
    uint32_t half = jie ? w & 0xFFFF : w >> 16;
    when = {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(half & 0x1F),
            static_cast<int16_t>((half >> 5) & 0x1F), static_cast<int16_t>(half >> 10)};
}

// Term `term` of `year` with its month counted from that year: month 0 is
// the December before, 13 the January after.
CYiDate::TermDay CYiDate::TermDayOf(int year, int term) const {
    TermDay t{term, {}, 0};
    TermMoment(year, term, t.when);
    t.month = 12 * (t.when.year - year) + t.when.month;
    return t;
}
