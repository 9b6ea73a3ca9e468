// 婚期择吉: a year and ten years of days judged for one couple with the whole
// rule set (day facts, almanac, never-rules, marks, good hours, ranking), in
// the stored calendar years and in the computed ones after 2050.
#include <benchmark/benchmark.h>

#include "engine/calendar/CYiDate.h"
#include "tools/wedding_dates.h"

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

void StoredYears(benchmark::State& state) { Years(state, 2026); }
void ComputedYears(benchmark::State& state) { Years(state, 2080); }
BENCHMARK(StoredYears)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputedYears)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
