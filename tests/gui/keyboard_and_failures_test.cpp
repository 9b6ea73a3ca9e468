// The main window from the keyboard and after a failure: "测算" by its menu
// keys and by Enter in a birth panel, the day lists that follow the month,
// a computation that fails leaving the couple computed last on screen, the
// help viewer's Escape, the program's own colours on a dark palette, and
// `marivo --help` and `--version` without a display.
//
// With MARIVO_DARK_PNG=<folder> the dark-palette test also saves the main
// window with a computed couple and the calendar as PNG files there.
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "app/main/ChartPictureWidget.h"
#include "app/main/HelpViewer.h"
#include "app/tool_windows/TFrmWnl.h"
#include "dark_palette.h"
#include "shown_main_window.h"

namespace {

// How far apart two colours' lightness lies: text reads from about 100 on.
int Contrast(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

// A label's text colour, from its palette or its style sheet.
QColor TextColour(const QLabel& label) {
    const QString sheet = label.styleSheet();
    const qsizetype at = sheet.indexOf(QStringLiteral("color:"));
    if (at >= 0) return QColor(sheet.mid(at + 6).remove(u';').trimmed());
    return label.palette().color(QPalette::WindowText);
}

}  // namespace

class KeyboardAndFailuresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void menuKeysCompute_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5);
        QTest::newRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Return);
        QTest::newRow("Ctrl+Enter on the keypad") << QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_Enter);
    }
    void menuKeysCompute() {
        QFETCH(QKeySequence, keys);
        ShownMainWindow w;
        w.EnterCouple();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.View()->setFocus();  // from the report view too
        QTest::keySequence(w.window.get(), keys);
        QVERIFY(w.window->ChartReady());
        QVERIFY(w.View()->toPlainText().startsWith(QStringLiteral("甲命八字：")));
    }

    void enterInABirthPanelsFieldComputes_data() {
        QTest::addColumn<QString>("field");
        for (const char* name : {"Edtname", "EdtYear2", "cbom", "cbodiC2", "Rdona"}) QTest::newRow(name) << name;
    }
    void enterInABirthPanelsFieldComputes() {
        QFETCH(QString, field);
        ShownMainWindow w;
        w.EnterCouple();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QWidget* box = w.Get<QWidget>(field.toLatin1().constData());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(w.window->ChartReady());
        QVERIFY(w.messages.shown.isEmpty());
    }

    // The day list holds the days of the month shown; a day beyond them
    // becomes the month's last.
    void dayListFollowsTheMonth() {
        ShownMainWindow w;
        auto* year = w.Get<QLineEdit>("EdtYear2");
        auto* month = w.Get<QComboBox>("cbom2");
        auto* day = w.Get<QComboBox>("cbod2");
        auto* calendar = w.Get<QComboBox>("CboLi2");
        auto* leap = w.Get<QCheckBox>("Chkrun2");
        year->setText(QStringLiteral("1990"));
        month->setCurrentIndex(0);
        day->setCurrentIndex(30);
        struct Step {
            const char* what;
            std::function<void()> change;
            int days;
            QString current;
        };
        const Step steps[] = {
            {"February of 1990", [&] { month->setCurrentIndex(1); }, 28, "28日"},
            {"a leap year", [&] { year->setText(QStringLiteral("2000")); }, 29, "28日"},
            {"March", [&] { month->setCurrentIndex(2); }, 31, "28日"},
            {"lunar 2023, its short first month", [&] {
                 year->setText(QStringLiteral("2023"));
                 month->setCurrentIndex(0);
                 calendar->setCurrentIndex(1);
             }, 29, "28日"},
            {"its long second month", [&] { month->setCurrentIndex(1); }, 30, "28日"},
            {"the leap month after it", [&] { leap->setChecked(true); }, 29, "28日"},
            {"solar again", [&] {
                 leap->setChecked(false);
                 calendar->setCurrentIndex(0);
             }, 28, "28日"},
        };
        for (const Step& s : steps) {
            s.change();
            QVERIFY2(day->count() == s.days, s.what);
            QVERIFY2(day->itemText(day->count() - 1) == QStringLiteral("%1日").arg(s.days), s.what);
            QVERIFY2(day->currentText() == s.current, s.what);
        }
        day->setCurrentIndex(27);
        month->setCurrentIndex(0);
        day->setCurrentIndex(30);
        month->setCurrentIndex(3);  // April: 31 becomes 30
        QCOMPARE(day->currentText(), QStringLiteral("30日"));
    }

    // What can still be wrong (a leap month the year lacks) is named with
    // its person, and the couple computed last stays on screen whole.
    void aFailedComputationLeavesTheLastCoupleOnScreen() {
        ShownMainWindow w;
        w.Compute();
        const QString report = w.View()->toHtml();
        const ChartPicture picture = w.Get<ChartPictureWidget>("ImgBaZi")->Picture();
        QVERIFY(picture.valid);
        const CaseRecord before = w.window->CurrentCase();

        w.Get<QLineEdit>("EdtYear2")->setText(QStringLiteral("2001"));
        w.Get<QComboBox>("CboLi2")->setCurrentIndex(1);
        w.Get<QComboBox>("cbom2")->setCurrentIndex(4);
        w.Get<QCheckBox>("Chkrun2")->setChecked(true);
        w.Get<QPushButton>("BtnPai")->click();
        QCOMPARE(w.messages.Texts(), QStringList{"乙命：此年没有闰5月,请重新确定月份！"});
        QCOMPARE(w.messages.shown[0].caption, QStringLiteral("错误"));
        QVERIFY(!w.window->ChartReady());
        QCOMPARE(w.View()->toHtml(), report);
        QVERIFY(!w.View()->document()->isModified());
        const ChartPicture after = w.Get<ChartPictureWidget>("ImgBaZi")->Picture();
        QCOMPARE(after.marriageIndex, picture.marriageIndex);
        QCOMPARE(after.valid, picture.valid);
        QCOMPARE(EncodeCase(w.window->CurrentCase()), EncodeCase(before));  // no half of the new couple
    }

    void helpViewerClosesWithEscape() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("help.html"));
        fileutil::WriteAtomically(page.toStdString(), "<html><title>帮助页</title><body>x</body></html>");
        QWidget owner;
        HelpViewer* viewer = HelpViewer::Open(page, &owner);
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // On a dark palette the calendar keeps its pale sheet with dark labels,
    // and the green 乙命 and the blue "存旧" turn light enough to read.
    void ownColoursReadOnADarkPalette() {
        const QPalette light = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
        {
            TFrmWnl calendar;
            const QColor sheet = calendar.palette().color(QPalette::Window);
            for (QLabel* label : calendar.findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                QVERIFY2(Contrast(label->palette().color(QPalette::WindowText), sheet) >= 100,
                         qPrintable(label->text()));
            }
            ShownMainWindow w;
            const QColor bar = w.window->palette().color(QPalette::Window);
            QLabel* heading = nullptr;
            for (QLabel* label : w.window->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("乙命")) heading = label;
            QVERIFY(heading);
            QVERIFY(Contrast(TextColour(*heading), bar) >= 100);
            const QString shots = qEnvironmentVariable("MARIVO_DARK_PNG");
            if (!shots.isEmpty()) {
                w.Compute();
                calendar.show();
                QVERIFY(QTest::qWaitForWindowExposed(&calendar));
                QVERIFY(w.window->grab().save(shots + QStringLiteral("/dark-main.png")));
                QVERIFY(calendar.grab().save(shots + QStringLiteral("/dark-calendar.png")));
            }
        }
        QApplication::setPalette(light);
    }

    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shows");
        QTest::newRow("--version") << "--version" << QStringLiteral("澄岚八字合婚V1.0 ");
        QTest::newRow("--help") << "--help" << QStringLiteral("--pdf");
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, shows);
        QProcess marivo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
        marivo.setProcessEnvironment(environment);
        marivo.start(QStringLiteral(MARIVO_PROGRAM), {option});
        QVERIFY(marivo.waitForFinished(60000));
        QCOMPARE(marivo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(marivo.exitCode(), 0);
        QVERIFY(QString::fromUtf8(marivo.readAllStandardOutput()).contains(shows));
    }
};

QTEST_MAIN(KeyboardAndFailuresTest)
#include "keyboard_and_failures_test.moc"
