// Reading the cities of one province from the place file, as a birth panel
// does at every province change: a hand-edited dat/dili.ini may hold tens of
// thousands of places in one province. The places abroad: building their
// list from the zone table and ICU (once per process), the list a panel
// shows for "海外" and finding a place by name.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "engine/places/place_list.h"
#include "engine/zones/abroad_places.h"
#include "engine/zones/place_search.h"
#include "engine/zones/world_places.h"
#include "engine/zones/zone_table.h"

namespace {

IniDocument PlaceFile(int cities) {
    std::string text = "[" + std::string(places::kProvinces[0]) + "]\r\n";
    for (int i = 0; i < cities; ++i) text += "地" + std::to_string(i) + "=119:19*26:3\r\n";
    text += "[" + std::string(places::kProvinces[1]) + "]\r\n杭州市=120:10*30:16\r\n";
    return IniDocument::Parse(gbk::FromUtf8(text));
}

void BM_ReadCitiesOfOneProvince(benchmark::State& state) {
    const IniDocument file = PlaceFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(places::ReadCities(file, 0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadCitiesOfOneProvince)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

IniDocument ShippedPlaces() { return IniDocument::Load(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini"); }

// What the first "海外" of a run costs: the zone table read, every zone
// named by ICU and the list sorted in pinyin order.
void BM_BuildAbroadList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(worldplaces::PlacesOfRows(zonetable::SystemRows()));
    state.counters["places"] = static_cast<double>(worldplaces::WorldPlaces().size());
}
BENCHMARK(BM_BuildAbroadList)->Unit(benchmark::kMillisecond);

// A panel's "海外": the shipped place file read and the places abroad with
// the user's cities (none here) listed.
void BM_AbroadCitiesOfPanel(benchmark::State& state) {
    worldplaces::WorldPlaces();  // built once per process, as at the first "海外"
    for (auto _ : state)
        benchmark::DoNotOptimize(abroad::BirthplaceCities(ShippedPlaces(), places::kAbroadProvince));
}
BENCHMARK(BM_AbroadCitiesOfPanel)->Unit(benchmark::kMillisecond);

// The search popup: every place of the shipped file and abroad gathered
// (at the first letter typed), then one query.
void BM_GatherPlacesForSearch(benchmark::State& state) {
    worldplaces::WorldPlaces();
    for (auto _ : state) benchmark::DoNotOptimize(placesearch::AllPlaces(ShippedPlaces()));
}
BENCHMARK(BM_GatherPlacesForSearch)->Unit(benchmark::kMillisecond);

void BM_FindPlace(benchmark::State& state) {
    const std::vector<placesearch::Place> all = placesearch::AllPlaces(ShippedPlaces());
    for (auto _ : state) benchmark::DoNotOptimize(placesearch::Find(all, "york", 50));
}
BENCHMARK(BM_FindPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
