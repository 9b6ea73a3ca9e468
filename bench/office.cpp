// The office library at the size of a large office: 1,000,000 sample cases
// on a local PostgreSQL server that the benchmark starts for itself
// (tests/office/pg-test-server, Unix socket only) and stops afterwards.
// The library is imported once from a file store (that import is the first
// figure) and kept for the run: the first block of the case tree and of a
// name search (what the desk shows first), saving a case, ten desks saving
// at once, every case streamed (the ranking's source), an export back into
// a file library and the whole ranking over the library.
// MARIVO_BENCH_OFFICE_CASES sets another size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <pqxx/connection>
#include <pqxx/nontransaction>

#include "bench/sample_store.h"
#include "cases/office/office_library.h"
#include "cases/office/office_transfer.h"
#include "engine/base/file_util.h"
#include "matching/partner_ranking.h"
#include "tests/engine/birth_records.h"

namespace {

namespace fs = std::filesystem;

int Cases() {
    static const int cases = [] {
        const char* set = std::getenv("MARIVO_BENCH_OFFICE_CASES");
        return set ? std::atoi(set) : 1000000;
    }();
    return cases;
}

std::string& ServerFolder() {
    static std::string folder;
    return folder;
}

std::string Uri() { return "host=" + ServerFolder() + " dbname=bench user=marivo"; }

std::string ServerRoot() { return fs::temp_directory_path().string() + "/marivo_bench_office_" + std::to_string(getpid()); }

bool Script(const std::string& arguments) {
    return std::system((std::string(MARIVO_PG_SCRIPT) + " " + arguments + " >/dev/null").c_str()) == 0;
}

// Names searched for: common (an eighth of the cases), and rare ones of
// three and of two characters, which one added case carries.
const char* const kSearched[] = {"欧阳", "司马相", "司马"};
constexpr const char* kRareName = "司马相如";

double g_importSeconds = 0;
int g_imported = 0;

// The library of the sample cases, imported at its first use.
office::OfficeLibrary& Library() {
    static std::unique_ptr<office::OfficeLibrary> library;
    if (library) return *library;
    {
        pqxx::connection c("host=" + ServerFolder() + " dbname=postgres user=marivo");
        pqxx::nontransaction tx(c);
        tx.exec("CREATE DATABASE bench");
    }
    library = std::make_unique<office::OfficeLibrary>();
    if (!library->Open(Uri())) {
        std::fprintf(stderr, "%s\n", library->LastError().c_str());
        std::exit(1);
    }
    const std::string files = samplestore::StoreOf(Cases());
    const auto start = std::chrono::steady_clock::now();
    const office::OfficeTransfer t = office::ImportFileLibrary(*library, files + "dat/bazi0.dat", {}, true);
    g_importSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_imported = t.cases;
    if (t.status != TransferStatus::Done) {
        std::fprintf(stderr, "import failed: %s\n", library->LastError().c_str());
        std::exit(1);
    }
    CaseRecord rare = samplestore::SampleCase(7);
    gbk::WriteField(rare.a.name, kRareName);
    library->AddCase(rare);
    pqxx::connection c(Uri());
    pqxx::nontransaction tx(c);
    tx.exec("VACUUM ANALYZE marivo.cases");
    return *library;
}

void BM_ImportFileLibrary(benchmark::State& state) {
    Library();
    for (auto _ : state) state.SetIterationTime(g_importSeconds);
    state.counters["cases"] = g_imported;
    state.counters["cases_per_s"] = g_imported / g_importSeconds;
}

// What the case tree shows first of "显示全部命例": one block of 500.
void BM_FirstTreeBlock(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    for (auto _ : state) {
        int shown = 0;
        library.ListCases(-1, 500, SearchCriteria{}, [&](int, const CaseRecord&) { ++shown; });
        benchmark::DoNotOptimize(shown);
    }
}

// The first block of a name search ("contains", both persons).
void BM_FirstSearchBlock(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    SearchCriteria criteria{};
    gbk::WriteField(criteria.name, kSearched[state.range(0)]);
    criteria.nameMode = 1;
    state.SetLabel(kSearched[state.range(0)]);
    int shown = 0;
    for (auto _ : state) {
        shown = 0;
        library.ListCases(-1, 500, criteria, [&](int, const CaseRecord&) { ++shown; });
    }
    state.counters["found"] = shown;
}

void BM_SaveCase(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    CaseRecord r = samplestore::SampleCase(1);
    for (auto _ : state) benchmark::DoNotOptimize(library.AddCase(r));
}

// Ten desks saving at once, each on its own connection.
void BM_TenDesksSaving(benchmark::State& state) {
    Library();
    office::OfficeLibrary desk;
    if (!desk.Open(Uri())) {
        state.SkipWithError(desk.LastError().c_str());
        return;
    }
    CaseRecord r = samplestore::SampleCase(state.thread_index() + 1);
    for (auto _ : state) benchmark::DoNotOptimize(desk.AddCase(r));
    state.SetItemsProcessed(state.iterations());
}

// Every case, as the ranking reads them.
void BM_StreamAll(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    int streamed = 0;
    for (auto _ : state) streamed = library.StreamCases(SearchCriteria{}, [](int, const CaseRecord&) {});
    state.counters["cases"] = streamed;
}

// The whole library written out as a file library (GBK files, numbers kept).
void BM_ExportFileLibrary(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    const std::string folder = samplestore::Root() + "export";
    int cases = 0;
    for (auto _ : state) {
        const office::OfficeTransfer t = office::ExportFileLibrary(library, folder);
        if (t.status != TransferStatus::Done) {
            state.SkipWithError("export failed");
            return;
        }
        cases = t.cases;
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    state.counters["cases"] = cases;
}

// 择偶排行 over the whole office library, as `match --server` runs it.
void BM_RankPartners(benchmark::State& state) {
    office::OfficeLibrary& library = Library();
    matching::RankingRequest request;
    request.programFolder = samplestore::StoreOf(Cases());
    request.person = Named(Birth(0, true, 1985, 7, 16, 10, 30), "求偶者");
    request.scanCases = [&library](const SlotVisitor& visit) {
        return library.StreamCases(SearchCriteria{}, [&](int number, const CaseRecord& record) {
            visit(number, EncodeCase(record).data());
        });
    };
    request.scanError = [&library] { return library.LastError(); };
    int compared = 0;
    for (auto _ : state) {
        const auto ranked = matching::RankPartners(request);
        if (!ranked) {
            state.SkipWithError(matching::FailureText(ranked.error()).c_str());
            return;
        }
        compared = ranked->compared;
    }
    state.counters["compared"] = compared;
}

BENCHMARK(BM_ImportFileLibrary)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FirstTreeBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSearchBlock)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenDesksSaving)->Threads(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamAll)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_ExportFileLibrary)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RankPartners)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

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
