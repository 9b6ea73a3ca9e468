// What the main() of a window benchmark does: an application on the
// offscreen platform (unless another is asked for) with the fonts the
// windows use, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "app/main/TFrmMain.h"
#include "widgets/fonts.h"
#include "widgets/messages/scripted_messages.h"

// The main window on a program folder of its own that holds these shipped
// files of dat/, shown at the size of the screenshots, with a couple's
// years (1980 and 1983) typed in.
class BenchWindow {
public:
    explicit BenchWindow(std::initializer_list<const char*> shipped) {
        const std::string dat = folder_.path().toStdString() + "/dat/";
        std::filesystem::create_directories(dat);
        for (const char* file : shipped)
            std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/" + file, dat + file);
        window_ = std::make_unique<TFrmMain>(folder_.path().toStdString());
        window_->resize(1180, 760);
        window_->show();
        QApplication::processEvents();
        window_->findChild<QLineEdit*>("EdtYear")->setText("1980");
        window_->findChild<QLineEdit*>("EdtYear2")->setText("1983");
    }
    TFrmMain& operator*() { return *window_; }
    TFrmMain* operator->() { return window_.get(); }
    // The first message shown, empty when none was.
    std::string FirstMessage() const {
        return messages_.shown.isEmpty() ? std::string() : messages_.shown.first().text.toStdString();
    }

private:
    QTemporaryDir folder_;
    ScriptedMessages messages_;
    std::unique_ptr<TFrmMain> window_;
};

inline int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
