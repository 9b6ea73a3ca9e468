// The office library on a local PostgreSQL server that the benchmark starts
// for itself (tests/office/pg-test-server, Unix socket only) and stops
// afterwards: saving and overwriting a case, the first block of the case
// tree, a name search and a pass over every case (the ranking's stream), at
// libraries of 10,000 and 100,000 sample cases imported from file stores.
// The import itself is timed once per size and printed before the table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <pqxx/connection>
#include <pqxx/nontransaction>

#include "bench/sample_store.h"
#include "cases/office/office_library.h"
#include "cases/office/office_transfer.h"
#include "engine/base/file_util.h"

namespace {

namespace fs = std::filesystem;

std::string& ServerFolder() {
    static std::string folder;
    return folder;
}

std::string ServerRoot() { return fs::temp_directory_path().string() + "/marivo_bench_office_" + std::to_string(getpid()); }

bool Script(const std::string& arguments) {
    return std::system((std::string(MARIVO_PG_SCRIPT) + " " + arguments + " >/dev/null").c_str()) == 0;
}

// The library of that many sample cases, imported at its first use.
office::OfficeLibrary& LibraryOf(int cases) {
    static std::map<int, std::unique_ptr<office::OfficeLibrary>> opened;
    auto& library = opened[cases];
    if (library) return *library;
    const std::string database = "bench" + std::to_string(cases);
    {
        pqxx::connection c("host=" + ServerFolder() + " dbname=postgres user=marivo");
        pqxx::nontransaction tx(c);
        tx.exec("CREATE DATABASE " + database);
    }
    library = std::make_unique<office::OfficeLibrary>();
    if (!library->Open("host=" + ServerFolder() + " dbname=" + database + " user=marivo")) {
        std::fprintf(stderr, "%s\n", library->LastError().c_str());
        std::exit(1);
    }
    const std::string files = samplestore::StoreOf(cases);
    const auto start = std::chrono::steady_clock::now();
    const office::OfficeTransfer t = office::ImportFileLibrary(*library, files + "dat/bazi0.dat", {}, true);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "import of %d cases: %d imported in %.2f s\n", cases, t.cases, seconds);
    return *library;
}

void BM_SaveCase(benchmark::State& state) {
    office::OfficeLibrary& library = LibraryOf(static_cast<int>(state.range(0)));
    CaseRecord r = samplestore::SampleCase(1);
    for (auto _ : state) benchmark::DoNotOptimize(library.AddCase(r));
}

void BM_OverwriteCase(benchmark::State& state) {
    office::OfficeLibrary& library = LibraryOf(static_cast<int>(state.range(0)));
    CaseRecord r;
    int version = 0;
    library.ReadCase(5, r, version);
    for (auto _ : state) library.OverwriteCase(5, r, "", version);
}

void BM_FirstTreeBlock(benchmark::State& state) {
    office::OfficeLibrary& library = LibraryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int shown = 0;
        library.ListCases(-1, 500, SearchCriteria{}, [&](int, const CaseRecord&) { ++shown; });
        benchmark::DoNotOptimize(shown);
    }
}

void BM_NameSearch(benchmark::State& state) {
    office::OfficeLibrary& library = LibraryOf(static_cast<int>(state.range(0)));
    SearchCriteria criteria;
    gbk::WriteField(criteria.name, "欧阳");
    criteria.nameMode = 1;
    for (auto _ : state) benchmark::DoNotOptimize(library.StreamCases(criteria, [](int, const CaseRecord&) {}));
}

void BM_StreamAll(benchmark::State& state) {
    office::OfficeLibrary& library = LibraryOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(library.StreamCases(SearchCriteria{}, [](int, const CaseRecord&) {}));
}

BENCHMARK(BM_SaveCase)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverwriteCase)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstTreeBlock)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string root = ServerRoot();
    samplestore::Root() = root + "/files/";
    if (!Script("start " + root + " bench")) {
        std::fprintf(stderr, "bench_office: no PostgreSQL server could be started\n");
        return 1;
    }
    std::string folder;
    fileutil::ReadAll(root + "/bench.dir", folder);
    while (!folder.empty() && folder.back() == '\n') folder.pop_back();
    ServerFolder() = folder;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Script("stop-all " + root);
    fs::remove_all(root);
    return 0;
}
