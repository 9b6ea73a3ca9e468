// A shown main window on a program folder of its own, with scripted
// messages, for the window tests that compute a couple and use the report.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <string>

#include "app/main/TFrmMain.h"
#include "app/report/ReportView.h"
#include "gui_fixture.h"
#include "widgets/messages/scripted_messages.h"

struct ShownMainWindow {
    ProgramFolder folder;
    ScriptedMessages messages;
    std::unique_ptr<TFrmMain> window;

    // settings: the settings file's text, when the test wants one.
    explicit ShownMainWindow(const std::string& settings = {}) {
        if (!settings.empty()) folder.WriteGbk("dat/bzinit.ini", settings);
        Open();
    }
    // A new window on the same folder, as a restart would make.
    void Open() {
        window = std::make_unique<TFrmMain>(folder.Folder());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    template <typename T>
    T* Get(const char* name) { return Child<T>(window.get(), name); }
    ReportView* View() { return Get<ReportView>("Redtbazi"); }
    void Trigger(const char* action) { Get<QAction>(action)->trigger(); }
    // Enters a couple, 甲命 born 1985-07-16 10:00, 乙命 1987-02-04 23:00,
    // and presses "测算".
    void Compute(const QString& nameA = QStringLiteral("张三"), const QString& nameB = QStringLiteral("李四")) {
        EnterCouple(nameA, nameB);
        Get<QPushButton>("BtnPai")->click();
        QVERIFY(window->ChartReady());
    }
    // The same couple entered, nothing computed.
    void EnterCouple(const QString& nameA = QStringLiteral("张三"), const QString& nameB = QStringLiteral("李四")) {
        Get<QLineEdit>("Edtname")->setText(nameA);
        Get<QLineEdit>("EdtYear")->setText(QStringLiteral("1985"));
        Get<QComboBox>("cbom")->setCurrentIndex(6);
        Get<QComboBox>("cbod")->setCurrentIndex(15);
        Get<QComboBox>("cbos")->setCurrentIndex(10);
        Get<QLineEdit>("Edtname2")->setText(nameB);
        Get<QLineEdit>("EdtYear2")->setText(QStringLiteral("1987"));
        Get<QComboBox>("cbom2")->setCurrentIndex(1);
        Get<QComboBox>("cbod2")->setCurrentIndex(3);
        Get<QComboBox>("cbos2")->setCurrentIndex(23);
    }
};
