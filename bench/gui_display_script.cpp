// The switch of the display script as the user meets it: "繁體中文（台灣）"
// and back to "简体中文" in "选项(&O)" with a computed report on screen and
// the perpetual calendar and the comment library open, until the main
// window is painted again (offscreen platform).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <filesystem>

#include "app/main/TFrmMain.h"
#include "widgets/display_script.h"
#include "widgets/messages/scripted_messages.h"
#include "gui_bench_main.h"

namespace {

void BM_SwitchScript(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string dat = folder.path().toStdString() + "/dat/";
    std::filesystem::create_directories(dat);
    for (const char* file : {"dili.ini", "bzpingyu.dat"})
        std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/" + file, dat + file);
    ScriptedMessages messages;
    TFrmMain window(folder.path().toStdString());
    window.resize(1180, 760);
    window.show();
    QApplication::processEvents();
    window.findChild<QLineEdit*>("EdtYear")->setText("1980");
    window.findChild<QLineEdit*>("EdtYear2")->setText("1983");
    window.findChild<QPushButton*>("BtnPai")->click();
    window.findChild<QAction*>("TmPingYu")->trigger();
    window.findChild<QAction*>("TmWnl")->trigger();
    // Both scripts' converters are loaded once, as the first switch of a run does.
    script::Ready(script::Script::HantTw);
    QApplication::processEvents();
    auto* traditional = window.findChild<QAction*>("TmHantTw");
    auto* simplified = window.findChild<QAction*>("TmHans");
    bool toTraditional = true;
    for (auto _ : state) {
        (toTraditional ? traditional : simplified)->trigger();
        toTraditional = !toTraditional;
        window.repaint();
    }
    simplified->trigger();
    if (!messages.shown.isEmpty()) state.SkipWithError(messages.shown.first().text.toStdString().c_str());
    state.counters["report_chars"] = static_cast<double>(window.findChild<QTextEdit*>("Redtbazi")->toPlainText().size());
}
BENCHMARK(BM_SwitchScript)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
