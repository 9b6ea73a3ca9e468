// The chart engine: one couple computed as the main window asks for it —
// settings read, the birth times read on their birthplaces' clocks, both
// charts, the comparison, the readings, the report with its style spans and
// the picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "report/CBaZiEx.h"
#include "report/couple_report.h"
#include "report/report_script.h"
#include "engine/base/file_util.h"
#include "engine/zones/abroad_places.h"
#include "engine/zones/birth_clock.h"
#include "tests/engine/birth_records.h"

namespace {

class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& more = "")
        : path_(std::filesystem::temp_directory_path() / ("marivo_bench_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_ / "dat");
        fileutil::WriteAtomically((path_ / "dat/bzinit.ini").string(), "[set]\r\nidate=1\r\nbiange=1\r\n" + more);
    }
    ~ProgramFolder() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

// withPlaces: the program folder holds the shipped place file.
void ComputeCoupleLoop(benchmark::State& state, const std::string& settings, BirthData a, BirthData b,
                       bool withPlaces = false) {
    ProgramFolder folder(settings);
    if (withPlaces)
        std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini", folder.Path() + "dat/dili.ini");
    CBaZiEx engine(folder.Path());
    for (auto _ : state) {
        engine.showReport = 1;
        bool ok = engine.ComputeCouple(a, b);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(engine.viewText.data());
    }
    if (!engine.errorText.empty()) state.SkipWithError(engine.errorText.c_str());
}

// Standard-time births (the clock setting on, as by default).
void BM_ComputeCouple(benchmark::State& state) {
    ComputeCoupleLoop(state, "", WithPlace(Birth(0, true, 1985, 7, 16, 10, 30), "张三", "北京市-北京", 116.4667f, 39.9f),
                      WithPlace(Birth(1, false, 1987, 2, 4, 23, 30), "李四", "北京市-北京", 116.4667f, 39.9f));
}
BENCHMARK(BM_ComputeCouple)->Unit(benchmark::kMicrosecond);

// The same couple with the clock setting off: the times taken as standard time.
void BM_ComputeCoupleStandardClock(benchmark::State& state) {
    ComputeCoupleLoop(state, "localclock=0\r\n",
                      WithPlace(Birth(0, true, 1985, 7, 16, 10, 30), "张三", "北京市-北京", 116.4667f, 39.9f),
                      WithPlace(Birth(1, false, 1987, 2, 4, 23, 30), "李四", "北京市-北京", 116.4667f, 39.9f));
}
BENCHMARK(BM_ComputeCoupleStandardClock)->Unit(benchmark::kMicrosecond);

// Two births on summer clocks (Shanghai 1988, Hong Kong 1975): the report gets its clock lines.
void BM_ComputeCoupleSummerClocks(benchmark::State& state) {
    BirthData b = WithPlace(Birth(1, false, 1975, 7, 1, 9, 50), "港生", "香港-香港", 114.1667f, 22.3f);
    b.province = 32;
    ComputeCoupleLoop(state, "", WithPlace(Birth(0, true, 1988, 6, 20, 23, 30), "夏生", "上海市-上海", 121.4667f, 31.2333f),
                      b);
}
BENCHMARK(BM_ComputeCoupleSummerClocks)->Unit(benchmark::kMicrosecond);

// A couple born abroad (New York in summer, Sydney in its summer): the
// places abroad and the user's cities of the shipped place file read, each
// birthplace's zone found by its name, the times read on its clocks.
void BM_ComputeCoupleAbroad(benchmark::State& state) {
    BirthData a = WithPlace(Birth(0, true, 1990, 7, 4, 10, 0), "纽约生", "海外-美国 纽约", -74.0f, 40.7167f);
    BirthData b = WithPlace(Birth(1, false, 1992, 1, 15, 12, 0), "悉尼生", "海外-澳大利亚 悉尼", 151.2167f, -33.8667f);
    a.province = b.province = 35;
    ComputeCoupleLoop(state, "", a, b, true);
}
BENCHMARK(BM_ComputeCoupleAbroad)->Unit(benchmark::kMicrosecond);

// What a birth abroad adds to a chart: its place found by name among the
// places abroad of the place file (read once, then checked for changes),
// and its clock time read in that zone.
void BM_AbroadZoneLookup(benchmark::State& state) {
    const std::string placeFile = std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini";
    BirthClock clock;
    std::string error;
    for (auto _ : state) {
        const places::CityChoice& abroad = abroad::AbroadCitiesOfFile(placeFile);
        const int city = places::StoredCityIndex(abroad, places::kAbroadProvince, "海外-美国 纽约", 0);
        bool ok = AbroadClock(abroad.cities[static_cast<std::size_t>(city)].zone, {1990, 7, 4, 10, 0}, true, -74.0f,
                              clock, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(clock.standard);
    }
}
BENCHMARK(BM_AbroadZoneLookup)->Unit(benchmark::kMicrosecond);

// One clock time turned into standard time of 120° E (the zone already open).
void BM_ClockCorrection(benchmark::State& state) {
    BirthClock clock;
    std::string error;
    for (auto _ : state) {
        bool ok = CorrectedClock("Asia/Shanghai", {1988, 6, 20, 23, 30}, clock, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(clock.standard);
    }
}
BENCHMARK(BM_ClockCorrection)->Unit(benchmark::kNanosecond);

// That couple's report alone, with its looks, from charts already built.
void BM_CoupleReport(benchmark::State& state) {
    ProgramFolder folder;
    const ChartSettings settings = ChartSettingsFile(folder.Path()).Read();
    const auto couple = ChartCouple(Birth(0, true, 1985, 7, 16, 10, 30), Birth(1, false, 1987, 2, 4, 23, 30), settings,
                                    places::CityChoice{});
    if (!couple) state.SkipWithError("no couple");
    for (auto _ : state) benchmark::DoNotOptimize(ReportOfCouple(*couple, settings, {}));
}
BENCHMARK(BM_CoupleReport)->Unit(benchmark::kMicrosecond);

// The report in 繁體 as the window and marivo-cli --script show it: the
// longest report of 400 couples (born over 20 years, the closing text on),
// converted with its spans, in Taiwan's (0) and Hong Kong's (1) script.
void BM_LongestReportInScript(benchmark::State& state) {
    ProgramFolder folder("endinfo=1\r\n");
    fileutil::WriteAtomically(folder.Path() + "dat/EndInfo.txt", "\xd2\xf6\xd4\xb5\xcc\xec\xb6\xa8\r\n");
    CBaZiEx engine(folder.Path());
    std::string longest;
    std::vector<StyleSpan> spans;
    for (int k = 0; k < 400; ++k) {
        BirthData a = Birth(0, true, 1960 + k % 20, 1 + k % 12, 1 + k % 28, k % 24, 0);
        BirthData b = Birth(1, false, 1962 + k % 17, 1 + (k * 5) % 12, 1 + (k * 7) % 28, (k * 3) % 24, 30);
        engine.showReport = 1;
        if (engine.ComputeCouple(a, b) && engine.viewText.size() > longest.size()) {
            longest = engine.viewText;
            spans = engine.viewSpans;
        }
    }
    const script::Script script = state.range(0) == 0 ? script::Script::HantTw : script::Script::HantHk;
    if (!script::Ready(script)) state.SkipWithError("OpenCC cannot be loaded");
    for (auto _ : state) benchmark::DoNotOptimize(ReportInScript(longest, spans, script, {"甲某", "乙某"}));
    state.counters["report_bytes"] = static_cast<double>(longest.size());
}
BENCHMARK(BM_LongestReportInScript)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
