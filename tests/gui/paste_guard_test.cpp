// Pasting into the multi-line text boxes with an empty clipboard (a fresh X
// session, or the program that copied has quit): nothing is pasted, nothing
// crashes; with data on the clipboard pasting works as always. Also where a
// window saved far off every screen or larger than it reopens, and where a
// popup opens so that it stays on the screen.
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/options/TFrmEndfo.h"
#include "app/main/TFrmMain.h"
#include "app/main/window_placement.h"
#include "widgets/screen/screen_fit.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "gui_fixture.h"

namespace {

void EmptyClipboard() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }

// Ctrl+V and Shift+Insert into the box; returns its text afterwards.
template <typename Box>
QString PasteInto(Box* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    return box->toPlainText();
}

}  // namespace

class PasteGuardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void emptyClipboardPastesNothingIntoAnyTextBox() {
        ProgramFolder folder;
        TFrmMain main(folder.Folder());
        IniFile settings = folder.Settings();
        TFrmEndfo endInfo(folder.Folder(), settings);
        TFrmFenLei category(settings);
        auto* report = Child<QTextEdit>(&main, "Redtbazi");
        auto* memo = Child<QPlainTextEdit>(&endInfo, "Memo1");
        auto* note = Child<QPlainTextEdit>(&category, "Memo1");
        report->setPlainText(QStringLiteral("报告"));
        memo->setPlainText(QStringLiteral("结尾"));

        EmptyClipboard();
        QCOMPARE(PasteInto(report), QStringLiteral("报告"));
        QCOMPARE(PasteInto(memo), QStringLiteral("结尾"));
        QCOMPARE(PasteInto(note), QStringLiteral("备注:"));
        QGuiApplication::clipboard()->clear();
        QCOMPARE(PasteInto(memo), QStringLiteral("结尾"));
    }

    void clipboardWithTextPastesAsAlways() {
        ProgramFolder folder;
        TFrmMain main(folder.Folder());
        auto* report = Child<QTextEdit>(&main, "Redtbazi");
        report->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("贴"));
        report->setFocus();
        QTest::keyClick(report, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(report->toPlainText(), QStringLiteral("贴"));
    }

    // The saved inner area; the frame adds 4 px at the sides and below and a
    // 32 px title bar above.
    void windowSavedOffEveryScreenComesBack_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("opened");
        QTest::newRow("on the screen") << QRect(10, 40, 400, 300) << QRect(10, 40, 400, 300);
        QTest::newRow("partly off the right edge") << QRect(1700, 50, 400, 300) << QRect(1516, 50, 400, 300);
        QTest::newRow("far right") << QRect(30000, 50, 400, 300) << QRect(1516, 50, 400, 300);
        QTest::newRow("far below") << QRect(100, 9000, 400, 300) << QRect(100, 776, 400, 300);
        QTest::newRow("far up and left") << QRect(-5000, -5000, 400, 300) << QRect(4, 32, 400, 300);
        QTest::newRow("title bar above the screen") << QRect(100, 10, 400, 300) << QRect(100, 32, 400, 300);
        QTest::newRow("on the second screen") << QRect(2000, 100, 400, 300) << QRect(2000, 100, 400, 300);
        // 2× scaling: a 1920 × 1080 screen is 960 × 540, its panel taking 30.
        QTest::newRow("first run at 2x") << QRect(10, 10, 1120, 660) << QRect(4, 32, 952, 474);
        QTest::newRow("saved larger than the screen") << QRect(0, 0, 2400, 1400) << QRect(4, 32, 1912, 1044);
    }
    // The place-search popup (240 × 300) opens below its button (20 px
    // high), above it near the screen's foot, and never past a side.
    void popupStaysOnTheScreen_data() {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QPoint>("opened");
        QTest::newRow("room below") << QRect(100, 100, 20, 20) << QPoint(100, 120);
        QTest::newRow("at the foot: above") << QRect(100, 1000, 20, 20) << QPoint(100, 700);
        QTest::newRow("at the right edge") << QRect(1900, 100, 20, 20) << QPoint(1680, 120);
        QTest::newRow("left of the screen") << QRect(-30, 100, 20, 20) << QPoint(0, 120);
    }
    void popupStaysOnTheScreen() {
        QFETCH(QRect, button);
        QFETCH(QPoint, opened);
        QCOMPARE(PopupPosition(button, QSize(240, 300), QRect(0, 0, 1920, 1050)), opened);
    }

    void windowSavedOffEveryScreenComesBack() {
        QFETCH(QRect, saved);
        QFETCH(QRect, opened);
        const bool scaled = QString::fromLatin1(QTest::currentDataTag()) == QStringLiteral("first run at 2x");
        const QList<QRect> screens = scaled ? QList<QRect>{QRect(0, 0, 960, 510)}
                                            : QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(FittedGeometry(saved, screens), opened);
    }
};

QTEST_MAIN(PasteGuardTest)
#include "paste_guard_test.moc"
