// The window settings of dat/bzinit.ini: the defaults of a first start, what
// closing writes, and what the next start restores (geometry, maximised
// state, tree width, report font and background, both birthplaces).
#include <QScreen>
#include <QSplitter>
#include <QTextEdit>

#include "widgets/birth/BirthPanel.h"
#include "app/main/TFrmMain.h"
#include "gui_fixture.h"

namespace {

// Fails the test unless the window is mapped within the default wait, since position, frame and
// screen checks only mean anything once the window manager has placed the window.
void ShowAndWait(QWidget& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Width of the splitter's first pane, the tree; value(0) yields 0 rather than failing if the
// splitter has no panes.
int TreeWidth(TFrmMain& w) { return Child<QSplitter>(&w, "Splitter1")->sizes().value(0); }

// Text shown by the named combo box, found among the window's children by object name.
QString Text(TFrmMain& w, const char* combo) { return Child<QComboBox>(&w, combo)->currentText(); }

}  // namespace

// QtTest runs each private slot as a test in declaration order, with initTestCase once before any
// of them.
class WindowSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // Starts from a program folder with no settings file, so every value checked comes from the
    // defaults.
    void firstStartUsesTheDefaultsAndClosingWritesEveryKey() {
        ProgramFolder folder;
        {
            TFrmMain w(folder.Folder());
            ShowAndWait(w);
            // The default place, 10 × 10, moved just far enough for the title bar to show.
            QCOMPARE(w.geometry().topLeft(), QPoint(10, 32));
            // The frame includes the title bar, so this checks that the bar is not pushed above
            // the screen.
            QVERIFY(w.frameGeometry().top() >= 0);
            QCOMPARE(TreeWidth(w), 230);
            auto* view = Child<QTextEdit>(&w, "Redtbazi");
            QCOMPARE(view->font().family(), QStringLiteral("宋体"));
            QCOMPARE(view->font().pointSize(), 12);
            QCOMPARE(view->palette().color(QPalette::Base), QColor(0xD0, 0xCC, 0xC0));
            QCOMPARE(Text(w, "cbodiZ"), QStringLiteral("福建省"));
            QCOMPARE(Text(w, "cbodiZ2"), QStringLiteral("福建省"));
            // The city defaults to the first entry of the province's section in the place file.
            QCOMPARE(Text(w, "cbodiC"), QString::fromStdString(folder.Places().ReadSection("福建省").front()));
            // close() returns true only if the close was accepted; settings are written as the
            // window closes, and the enclosing block destroys it before the file is read.
            QVERIFY(w.close());
        }
        IniFile ini = folder.Settings();
        // The sentinel -12345 tells a missing key from any stored value, and QVERIFY2 names the
        // key that is missing.
        for (const char* key : {"left", "top", "width", "height", "state", "treewid", "sheng", "shi", "sheng2", "shi2"})
            QVERIFY2(ini.ReadInteger("winpos", key, -12345) != -12345, key);
        QCOMPARE(ini.ReadInteger("winpos", "left", 0), 10);
        QCOMPARE(ini.ReadInteger("winpos", "state", -1), 0);
        QCOMPARE(ini.ReadInteger("winpos", "treewid", 0), 230);
        QCOMPARE(ini.ReadString("minggao", "fname", ""), std::string("宋体"));
        QCOMPARE(ini.ReadInteger("minggao", "fsize", 0), 12);
        // The colour is kept with blue in the high byte and red in the low: 0xD0, 0xCC, 0xC0
        // become 0xC0CCD0, which is 12635344.
        QCOMPARE(ini.ReadInteger("minggao", "bcolor", 0), 12635344);
        // sheng and shi are indexes into the province and city lists, not names; 福建省 is province 0
        // and its first city is 0.
        QCOMPARE(ini.ReadInteger("winpos", "sheng", -1), 0);
        QCOMPARE(ini.ReadInteger("winpos", "shi", -1), 0);
    }

    void storedSettingsAreRestoredAndWrittenBack() {
        ProgramFolder folder;
        // Written as GBK with CRLF line ends; the [set] section is there only to show that saving
        // keeps sections it does not own.
        folder.WriteGbk("dat/bzinit.ini",
                        "[winpos]\r\nleft=40\r\ntop=50\r\nwidth=1000\r\nheight=640\r\nstate=0\r\ntreewid=10\r\n"
                        "sheng=1\r\nshi=3\r\nsheng2=34\r\nshi2=5\r\n"
                        "[minggao]\r\nfname=Noto Serif CJK SC\r\nfsize=15\r\nbcolor=16777215\r\n"
                        "[set]\r\npai=1\r\n");
        {
            TFrmMain w(folder.Folder());
            ShowAndWait(w);
            // Unlike the first start, a stored position is used as it stands, with no shift for
            // the title bar.
            QCOMPARE(w.geometry(), QRect(40, 50, 1000, 640));
            QCOMPARE(TreeWidth(w), 30);  // raised to the narrowest tree
            auto* view = Child<QTextEdit>(&w, "Redtbazi");
            QCOMPARE(view->font().family(), QStringLiteral("Noto Serif CJK SC"));  // as the user chose it
            QCOMPARE(view->font().pointSize(), 15);
            QCOMPARE(view->palette().color(QPalette::Base), QColor(255, 255, 255));
            // sheng=1 picks the second province in the list.
            QCOMPARE(Text(w, "cbodiZ"), QStringLiteral("北京市"));
            // shi=3 picks the fourth city of that province's section.
            QCOMPARE(Text(w, "cbodiC"), QString::fromStdString(folder.Places().ReadSection("北京市").at(3)));
            // sheng2=34 is the index of 未知地 in the province list.
            QCOMPARE(Text(w, "cbodiZ2"), QStringLiteral("未知地"));
            QCOMPARE(Text(w, "cbodiC2"), QStringLiteral("未知地"));  // shi2 5 of one city: the first

            // These changes come after loading, so the checks below show that closing writes the
            // current state and not the values it read.
            w.setGeometry(70, 80, 950, 600);
            Child<QSplitter>(&w, "Splitter1")->setSizes({222, 500});
            Child<QComboBox>(&w, "cbodiC")->setCurrentIndex(1);
            QVERIFY(w.close());
        }
        IniFile ini = folder.Settings();
        QCOMPARE(ini.ReadInteger("winpos", "left", 0), 70);
        QCOMPARE(ini.ReadInteger("winpos", "top", 0), 80);
        QCOMPARE(ini.ReadInteger("winpos", "width", 0), 950);
        QCOMPARE(ini.ReadInteger("winpos", "height", 0), 600);
        // The tree width is saved as the splitter's first pane, exactly as set.
        QCOMPARE(ini.ReadInteger("winpos", "treewid", 0), 222);
        QCOMPARE(ini.ReadInteger("winpos", "sheng", -1), 1);
        // Index 1 of the city box, as set before closing.
        QCOMPARE(ini.ReadInteger("winpos", "shi", -1), 1);
        QCOMPARE(ini.ReadInteger("winpos", "sheng2", -1), 34);
        // The out-of-range shi2 of 5 was replaced by 0 on loading, and that is what gets saved.
        QCOMPARE(ini.ReadInteger("winpos", "shi2", -1), 0);
        QCOMPARE(ini.ReadString("minggao", "fname", ""), std::string("Noto Serif CJK SC"));
        // 16777215 is 0xFFFFFF, white in either byte order.
        QCOMPARE(ini.ReadInteger("minggao", "bcolor", 0), 16777215);
        QCOMPARE(ini.ReadInteger("set", "pai", 0), 1);  // other sections stay
        // A restart opens the window where it was, not a title bar lower.
        TFrmMain again(folder.Folder());
        ShowAndWait(again);
        QCOMPARE(again.geometry(), QRect(70, 80, 950, 600));
    }

    // A saved size larger than the screen (a 2× scaled desktop) is fitted to it.
    void aSavedGeometryLargerThanTheScreenIsFitted() {
        ProgramFolder folder;
        folder.WriteGbk("dat/bzinit.ini", "[winpos]\r\nleft=0\r\ntop=0\r\nwidth=2400\r\nheight=1400\r\n");
        TFrmMain w(folder.Folder());
        ShowAndWait(w);
        // The available geometry leaves out panels and docks, so the fitted window must lie within
        // it.
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY(screen.contains(w.geometry()));
        QVERIFY(w.frameGeometry().top() >= screen.top());
        // Holds only on a screen whose free area is above 1800 by 1000; it shows the window was
        // shrunk to the screen rather than reset to a small default.
        QVERIFY(w.width() > 1800 && w.height() > 1000);
    }

    void maximisedRunKeepsTheNormalGeometry() {
        ProgramFolder folder;
        // state=2 is the value kept for a maximised window, as the check after closing shows.
        folder.WriteGbk("dat/bzinit.ini", "[winpos]\r\nleft=40\r\ntop=50\r\nwidth=1000\r\nheight=640\r\nstate=2\r\n");
        {
            TFrmMain w(folder.Folder());
            ShowAndWait(w);
            // QTRY_VERIFY polls, since the window manager maximises the window after it is shown.
            QTRY_VERIFY(w.isMaximized());
            QVERIFY(w.close());
        }
        IniFile ini = folder.Settings();
        // While maximised, the saved state stays 2 and the left, width and height kept are the
        // normal geometry read at start, not the maximised size.
        QCOMPARE(ini.ReadInteger("winpos", "state", 0), 2);
        QCOMPARE(ini.ReadInteger("winpos", "left", 0), 40);
        QCOMPARE(ini.ReadInteger("winpos", "width", 0), 1000);
        QCOMPARE(ini.ReadInteger("winpos", "height", 0), 640);
    }

    void valuesOutsideTheirRangeFallBack() {
        ProgramFolder folder;
        // state 7 is no known state, sheng 99 and shi 99 lie past their lists, and sheng2 is
        // negative; each falls back to a normal window or the first entry.
        folder.WriteGbk("dat/bzinit.ini", "[winpos]\r\nstate=7\r\nsheng=99\r\nshi=99\r\nsheng2=-4\r\n");
        TFrmMain w(folder.Folder());
        ShowAndWait(w);
        QVERIFY(!w.isMaximized() && !w.isMinimized());
        QCOMPARE(Text(w, "cbodiZ"), QStringLiteral("福建省"));
        QCOMPARE(Child<QComboBox>(&w, "cbodiC")->currentIndex(), 0);
        QCOMPARE(Text(w, "cbodiZ2"), QStringLiteral("福建省"));
    }

    void missingPlaceFileLeavesNoPlace() {
        // With false the folder lacks the place file, so the city box holds only the unknown place
        // while the province box still shows its default.
        ProgramFolder folder(false);
        TFrmMain w(folder.Folder());
        ShowAndWait(w);
        QCOMPARE(Text(w, "cbodiZ"), QStringLiteral("福建省"));
        QCOMPARE(Child<QComboBox>(&w, "cbodiC")->count(), 1);
        QCOMPARE(Text(w, "cbodiC"), QStringLiteral("未知地"));
    }

    void panelsStartAtTheCurrentDateAndAfter2100At2050() {
        // A panel on its own, outside the main window; FillCombos runs first so SetToNow has items
        // to select.
        BirthPanel panel(0, "");
        panel.FillCombos();
        // A year past 2100 is replaced by 2050, while month, day, hour and minute keep the given
        // time.
        panel.SetToNow(QDateTime(QDate(2101, 7, 9), QTime(13, 45)));
        QCOMPARE(Child<QLineEdit>(&panel, "EdtYear")->text(), QStringLiteral("2050"));
        QCOMPARE(Child<QComboBox>(&panel, "cbom")->currentText(), QStringLiteral("7月"));
        QCOMPARE(Child<QComboBox>(&panel, "cbod")->currentText(), QStringLiteral("9日"));
        QCOMPARE(Child<QComboBox>(&panel, "cbos")->currentText(), QStringLiteral("13时未"));
        QCOMPARE(Child<QComboBox>(&panel, "cbomin")->currentText(), QStringLiteral("45分"));
        QCOMPARE(Child<QComboBox>(&panel, "cbodiZ")->currentText(), QStringLiteral("未知地"));
        QCOMPARE(Child<QLineEdit>(&panel, "Edtname")->text(), QStringLiteral("某人"));
    }
};

// QTEST_MAIN builds the application object and runs every slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
