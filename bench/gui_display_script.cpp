// The switch of the display script as the user meets it: "繁體中文（台灣）"
// and back to "简体中文" in "选项(&O)" with a computed report on screen and
// the perpetual calendar and the comment library open, until the main
// window is painted again (offscreen platform).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include "engine/script/display_script.h"
#include "gui_bench_main.h"

namespace {

void BM_SwitchScript(benchmark::State& state) {
    BenchWindow window({"dili.ini", "bzpingyu.dat"});
    window->findChild<QPushButton*>("BtnPai")->click();
    window->findChild<QAction*>("TmPingYu")->trigger();
    window->findChild<QAction*>("TmWnl")->trigger();
    // Both scripts' converters are loaded once, as the first switch of a run does.
    script::Ready(script::Script::HantTw);
    QApplication::processEvents();
    auto* traditional = window->findChild<QAction*>("TmHantTw");
    auto* simplified = window->findChild<QAction*>("TmHans");
    bool toTraditional = true;
    for (auto _ : state) {
        (toTraditional ? traditional : simplified)->trigger();
        toTraditional = !toTraditional;
        window->repaint();
    }
    simplified->trigger();
    if (!window.FirstMessage().empty()) state.SkipWithError(window.FirstMessage().c_str());
    state.counters["report_chars"] = static_cast<double>(window->findChild<QTextEdit*>("Redtbazi")->toPlainText().size());
}
BENCHMARK(BM_SwitchScript)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
