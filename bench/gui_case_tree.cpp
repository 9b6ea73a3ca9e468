// The case tree at scale, offscreen, each time until the tree is painted:
// filling it from the first 300 record numbers as at start; "显示全部命例"
// over stores of 10,000, 100,000 and (with MARIVO_BENCH_MILLION=1)
// 1,000,000 cases; a search for the surname "张" shown as the tree (the
// counter show_ms is the showing alone); and the whole library shown with
// every category expanded and scrolled to its end. Every benchmark runs in
// a process of its own, so that its peak_MB is the window's own peak
// resident memory for that store alone.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "app/main/TFrmMain.h"
#include "bench/sample_store.h"
#include "cases/MDataBase.h"
#include "engine/base/gbk_codec.h"
#include "widgets/fonts.h"
#include "widgets/messages/scripted_messages.h"

namespace {

namespace fs = std::filesystem;

// The peak resident memory of this process, in MB.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Window {
    ScriptedMessages messages;
    std::unique_ptr<TFrmMain> window;
    QTreeView* tree = nullptr;
    explicit Window(int cases) {
        window = std::make_unique<TFrmMain>(samplestore::StoreOf(cases));
        window->resize(1180, 760);
        window->show();
        QApplication::processEvents();
        tree = window->findChild<QTreeView*>("Tree");
    }
    QModelIndex Root() const { return tree->model()->index(0, 0); }
    int Cases() const {
        int count = 0;
        for (int i = 0; i < tree->model()->rowCount(Root()); ++i)
            count += tree->model()->rowCount(tree->model()->index(i, 0, Root()));
        return count;
    }
    void Paint() { tree->viewport()->repaint(); }
    void Finish(benchmark::State& state) {
        state.counters["cases"] = Cases();
        state.counters["peak_MB"] = PeakMemoryMb();
        if (!messages.shown.isEmpty()) state.SkipWithError("a message was shown");
    }
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_FillTreeAtStart(benchmark::State& state) {
    Window w(300);
    std::vector<int> numbers(300);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (auto _ : state) {
        w.window->FillTree(numbers);
        w.Paint();
    }
    w.Finish(state);
}

void BM_ShowAllCases(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.window->TmShowAllClick();
        w.Paint();
    }
    w.Finish(state);
}

void BM_SearchAndShow(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    SearchCriteria criteria;
    gbk::WriteField(criteria.name, "张");
    criteria.nameMode = 1;
    double showMs = 0;
    for (auto _ : state) {
        std::vector<int> numbers;
        w.window->Store().FindCases(criteria, numbers);
        const auto shown = std::chrono::steady_clock::now();
        w.window->FillTree(numbers);
        w.Paint();
        showMs += Milliseconds(std::chrono::steady_clock::now() - shown);
    }
    state.counters["show_ms"] = showMs / static_cast<double>(state.iterations());
    w.Finish(state);
}

void BM_ShowAllExpandedToTheEnd(benchmark::State& state) {
    Window w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.window->TmShowAllClick();
        w.tree->expandAll();
        w.tree->scrollToBottom();
        w.Paint();
    }
    w.Finish(state);
}

using Benchmark = void (*)(benchmark::State&);
struct Family {
    const char* name;
    Benchmark run;
};
const Family kFamilies[] = {
    {"BM_ShowAllCases", BM_ShowAllCases},
    {"BM_SearchAndShow", BM_SearchAndShow},
    {"BM_ShowAllExpandedToTheEnd", BM_ShowAllExpandedToTheEnd},
};

// Prints the machine's description before the first process's results only.
class Reporter : public benchmark::ConsoleReporter {
public:
    explicit Reporter(bool first) : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), first_(first) {}
    bool ReportContext(const Context& context) override {
        return first_ ? ConsoleReporter::ReportContext(context) : true;
    }

private:
    bool first_;
};

// Runs one benchmark in a child process, with the application made there.
void RunInChild(int argc, char** argv, const char* name, Benchmark run, int cases, bool first) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        QApplication app(argc, argv);
        InstallFontSubstitutes();
        auto* b = benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
        if (cases > 0) b->Arg(cases);
        Reporter reporter(first);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::fflush(stdout);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string root = fs::temp_directory_path().string() + "/marivo_bench_tree_" + std::to_string(getpid()) + "/";
    samplestore::Root() = root;
    std::vector<int> sizes = {10000, 100000};
    if (std::getenv("MARIVO_BENCH_MILLION")) sizes.push_back(1000000);
    // The stores are built here, before any child, and read once, so that every
    // child finds them in the page cache as a program that has been working would.
    for (int cases : sizes) {
        MDataBase store;
        store.Open(samplestore::StoreOf(cases), 0, MDataBase::Access::ReadOnly);
        store.ScanStore([](int32_t, const unsigned char*) { return true; });
    }
    samplestore::StoreOf(300);
    bool first = true;
    RunInChild(argc, argv, "BM_FillTreeAtStart", BM_FillTreeAtStart, 0, first);
    first = false;
    for (const Family& family : kFamilies)
        for (int cases : sizes) RunInChild(argc, argv, family.name, family.run, cases, first);
    fs::remove_all(root);
    return 0;
}
