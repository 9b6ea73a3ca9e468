// 婚期择吉: a year and ten years of days judged for one couple with the whole
// rule set (day facts, almanac, never-rules, marks, good hours, ranking),
// from 2026 (lunar dates from the word tables of 1900–2050) and from 2080
// (lunar dates from the issued months after them).
#include <benchmark/benchmark.h>

#include "engine/calendar/CYiDate.h"
#include "tools/wedding/dates.h"

namespace {

using namespace wedding;

const Couple kCouple{{false, 0, {1, 2}}, {true, 10, {0, 4}}};  // a 亥 bride, a 酉 groom

void Years(benchmark::State& state, int firstYear) {
    const CYiDate cal;
    const int years = static_cast<int>(state.range(0));
    const CalDate from{static_cast<int16_t>(firstYear), 1, 1, 0, 0};
    const CalDate to{static_cast<int16_t>(firstYear + years - 1), 12, 31, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(ChooseDays(cal, kCouple, from, to, {}));
}

void YearsFrom2026(benchmark::State& state) { Years(state, 2026); }
void YearsFrom2080(benchmark::State& state) { Years(state, 2080); }
BENCHMARK(YearsFrom2026)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(YearsFrom2080)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
