// The province change of a birth panel as the user meets it: the city combo
// refilled for "海外" (every place abroad) and, for comparison, for a
// province of China, on the shipped place file (offscreen platform).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <filesystem>

#include "engine/places/place_list.h"
#include "engine/zones/world_places.h"
#include "gui_bench_main.h"
#include "widgets/birth/BirthPanel.h"

namespace {

void ProvinceChangeLoop(benchmark::State& state, int province) {
    QTemporaryDir folder;
    std::filesystem::create_directories(folder.path().toStdString() + "/dat");
    const std::string placeFile = places::PlaceFilePath(folder.path().toStdString());
    std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini", placeFile);
    worldplaces::WorldPlaces();  // built once per process, at the first "海外"
    BirthPanel panel(0, placeFile);
    panel.FillCombos();
    panel.show();
    for (auto _ : state) {
        panel.SelectPlace(province, 0);
        benchmark::DoNotOptimize(panel.CityIndex());
    }
    state.counters["cities"] = panel.findChild<QComboBox*>("cbodiC")->count();
}

void BM_ProvinceChangeAbroad(benchmark::State& state) { ProvinceChangeLoop(state, places::kAbroadProvince); }
BENCHMARK(BM_ProvinceChangeAbroad)->Unit(benchmark::kMillisecond);

void BM_ProvinceChangeGuangdong(benchmark::State& state) { ProvinceChangeLoop(state, 18); }
BENCHMARK(BM_ProvinceChangeGuangdong)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
