// The calendar: a stored-year lunar conversion with the four pillars of the
// moment, the computed path outside the stored years, a listing of every day
// of 1900–2050 (lunar date and pillars), and the 24
// term moments of years outside 1900–2050.
#include <benchmark/benchmark.h>

#include "engine/calendar/CYiDate.h"
#include "engine/chart/pillars.h"

namespace {

CalDate Moment(int year, int dayOffset) {
    CalDate d = {static_cast<int16_t>(year), 1, 1, 14, 30};
    CYiDate().JulianDayToDate(CYiDate().DateToJulianDay(d) + dayOffset, d);
    return d;
}

void StoredLunarDateAndPillars(benchmark::State& state) {
    const CYiDate cal;
    int i = 0;
    for (auto _ : state) {
        CalDate d = Moment(1900 + i % 151, (i * 37) % 365), lunar;
        benchmark::DoNotOptimize(cal.SolarToLunar(d, lunar));
        benchmark::DoNotOptimize(PillarsOf(cal, d, d, false));
        ++i;
    }
}
BENCHMARK(StoredLunarDateAndPillars);

void ComputedLunarDateAndPillars(benchmark::State& state) {
    const CYiDate cal;
    int i = 0;
    for (auto _ : state) {
        CalDate d = Moment(-849 + (i * 7) % 2749, (i * 37) % 365), lunar;
        benchmark::DoNotOptimize(cal.SolarToLunar(d, lunar));
        benchmark::DoNotOptimize(PillarsOf(cal, d, d, false));
        ++i;
    }
}
BENCHMARK(ComputedLunarDateAndPillars);

// Every day of 1900–2050 at noon: its lunar date and its four pillars.
void ListingOfTheStoredYears(benchmark::State& state) {
    const CYiDate cal;
    const double first = cal.DateToJulianDay({1900, 1, 1, 12, 0}), last = cal.DateToJulianDay({2050, 12, 31, 12, 0});
    for (auto _ : state) {
        for (double jd = first; jd <= last; jd += 1) {
            CalDate date, lunar;
            cal.JulianDayToDate(jd, date);
            benchmark::DoNotOptimize(cal.SolarToLunar(date, lunar));
            benchmark::DoNotOptimize(PillarsOf(cal, date, date, false));
        }
    }
}
BENCHMARK(ListingOfTheStoredYears)->Unit(benchmark::kMillisecond);

// The 24 term moments of one year outside 1900–2050, years spread over the range.
void TermsOfAYearOutsideTheTable(benchmark::State& state) {
    const CYiDate cal;
    int i = 0;
    for (auto _ : state) {
        int year = -849 + (i++ * 37) % 2799;
        if (year >= 1900) year += 151;
        for (int term = 1; term <= 24; ++term) {
            CalDate when;
            cal.TermMoment(year, term, when);
            benchmark::DoNotOptimize(when);
        }
    }
}
BENCHMARK(TermsOfAYearOutsideTheTable);

}  // namespace

BENCHMARK_MAIN();
