// The reverse pillar search "从八字反求出生日期": pre-filling, the messages of
// "反推" in their order, and the memo that collects the results.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/UpDownButtons.h"
#include "widgets/messages/scripted_messages.h"
#include "gui_fixture.h"
#include "app/tool_windows/TFrmFanTui.h"

// Drives the reverse-search window only through its named child widgets, so each check reads what
// a user would see: combo boxes, the year box, the spin buttons and the memo.
class ReverseSearchWindowTest : public QObject {
    Q_OBJECT

    static constexpr uint8_t kNoChart[4] = {0, 0, 0, 0};

    // Picks "甲子 丙寅 …" in the combo boxes and types the start year.
    static void Pick(TFrmFanTui& d, const QString& pillars, const QString& startYear) {
        // The pillars must be four space-separated two-character names; fewer than four would
        // index past the end of `names`.
        const QStringList names = pillars.split(u' ');
        for (int i = 0; i < 4; ++i) {
            // The first character of each name is the stem, picked in cbotian0 to cbotian3.
            Child<QComboBox>(&d, qPrintable(QStringLiteral("cbotian%1").arg(i)))->setCurrentText(names[i].left(1));
            // The last character is the branch, picked in cbodi0 to cbodi3.
            Child<QComboBox>(&d, qPrintable(QStringLiteral("cbodi%1").arg(i)))->setCurrentText(names[i].right(1));
        }
        // Only the text box is set here; the spin buttons take the start year from the search
        // itself, as the results test checks afterwards.
        Child<QLineEdit>(&d, "Edtyear")->setText(startYear);
    }
    // Returns the whole memo, not just the newest result: results pile up in one window, so later
    // expectations include earlier output.
    static QString Search(TFrmFanTui& d, const QString& pillars, const QString& startYear) {
        Pick(d, pillars, startYear);
        // A failed check leaves the memo as it was, so a faulty search returns whatever earlier
        // searches wrote, which is empty on a fresh window.
        Child<QPushButton>(&d, "Btncha")->click();
        return Child<QPlainTextEdit>(&d, "Memo1")->toPlainText();
    }
    // Reads the pickers back in the same "stem+branch" form that `Pick` takes, for example "甲子 丙寅
    // 戊午 壬子".
    static QString Picked(TFrmFanTui& d) {
        QStringList names;
        for (int i = 0; i < 4; ++i)
            names << Child<QComboBox>(&d, qPrintable(QStringLiteral("cbotian%1").arg(i)))->currentText() +
                         Child<QComboBox>(&d, qPrintable(QStringLiteral("cbodi%1").arg(i)))->currentText();
        return names.join(u' ');
    }

    // One text serves every start-year failure: a year out of range, year 0, text that is not a
    // number, and the -900 that the search itself refuses.
    const QString startYearMessage = QStringLiteral(
        "起始年必须在-850到2100年之间，并且没有公元0年\r\n注意：公元前用负数，比如公元前120年，就输入-120");

private slots:
    // initTestCase runs once before the first test function.
    void initTestCase() { InstallFontSubstitutes(); }

    // The second constructor argument picks the checked radio button: false gives Rdonv1 here,
    // true gives Rdona1 below.
    void prefilledWithTheLastChartsPillarsAndSex() {
        const uint8_t pillars[4] = {1, 3, 55, 49};
        TFrmFanTui d(pillars, false);
        QCOMPARE(d.windowTitle(), QStringLiteral("从八字反求出生日期"));
        QCOMPARE(Picked(d), QStringLiteral("甲子 丙寅 戊午 壬子"));
        QVERIFY(Child<QRadioButton>(&d, "Rdonv1")->isChecked());
        // The start year defaults to 1950, and the box and the spin buttons agree on it.
        QCOMPARE(Child<QLineEdit>(&d, "Edtyear")->text(), QStringLiteral("1950"));
        QCOMPARE(Child<UpDownButtons>(&d, "Upyear")->Position(), 1950);
        // Being the default button lets Return in the dialog start the search, which
        // enterInTheYearBoxSearches relies on.
        QVERIFY(Child<QPushButton>(&d, "Btncha")->isDefault());

        TFrmFanTui before(kNoChart, true);  // no chart computed yet
        QCOMPARE(Picked(before), QStringLiteral("癸亥 癸亥 癸亥 癸亥"));
        QVERIFY(Child<QRadioButton>(&before, "Rdona1")->isChecked());
    }

    // Each pillar row repairs the pillar faulted in the row above and breaks the next one, so the
    // named pillar steps from year to month to day to hour. The year rows also carry a bad year
    // pillar, which shows that the year is checked first.
    void checksReportTheFirstFaultOnly_data() {
        QTest::addColumn<QString>("pillars");
        QTest::addColumn<QString>("startYear");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString year = QStringLiteral("年份错误"), pillar = QStringLiteral("无效的八字");
        // The start year is looked at before any pillar.
        QTest::newRow("year 0") << "甲丑 戊寅 戊丑 丙子" << "0" << startYearMessage << year;
        // Text that does not parse as a number is reported the same way as a year out of range.
        QTest::newRow("not a number") << "甲丑 戊寅 戊丑 丙子" << "一九" << startYearMessage << year;
        // 2101 is one past the upper bound and uses good pillars, so only the year is at fault.
        QTest::newRow("2101") << "甲子 丙寅 戊午 壬子" << "2101" << startYearMessage << year;
        QTest::newRow("year parity") << "甲丑 戊寅 戊丑 丙子" << "1950" << "不存在这个年柱！" << pillar;
        QTest::newRow("five tigers") << "甲子 戊寅 戊丑 丙子" << "1950" << "不存在这个月柱！" << pillar;
        QTest::newRow("day parity") << "甲子 丙寅 戊丑 丙子" << "1950" << "不存在这个日柱！" << pillar;
        QTest::newRow("five rats") << "甲子 丙寅 甲子 丙子" << "1950" << "不存在这个时柱！" << pillar;
        // −900 passes the first check: a bad pillar is named, and with good
        // pillars the search itself refuses the year.
        QTest::newRow("-900, bad day") << "甲子 丙寅 戊丑 丙子" << "-900" << "不存在这个日柱！" << pillar;
        // With all pillars valid, -900 reaches the search, and the search raises the same year
        // message.
        QTest::newRow("-900") << "甲子 丙寅 戊午 壬子" << "-900" << startYearMessage << year;
    }
    void checksReportTheFirstFaultOnly() {
        QFETCH(QString, pillars);
        QFETCH(QString, startYear);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        ScriptedMessages messages;
        TFrmFanTui d(kNoChart, true);
        // An empty memo shows that no failed check writes anything.
        QCOMPARE(Search(d, pillars, startYear), QString());
        // Exactly one message: checking stops at the first fault.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, text);
        QCOMPARE(messages.shown[0].caption, caption);
        // Year faults warn, pillar faults are errors.
        QCOMPARE(messages.shown[0].icon, caption == QStringLiteral("年份错误") ? MessageIcon::Warning : MessageIcon::Error);
        // The year box is not corrected or cleared after a fault.
        QCOMPARE(Child<QLineEdit>(&d, "Edtyear")->text(), startYear);
    }

    void resultsCollectInTheMemoAndNoMatchReplacesThem() {
        ScriptedMessages messages;
        TFrmFanTui d(kNoChart, true);
        const QString pillars = QStringLiteral("甲子 丙寅 戊午 壬子");
        // Searching from 1900, the first match is 1924. An entry is a header line, a time range
        // and a blank line.
        QCOMPARE(Search(d, pillars, QStringLiteral("1900")), QStringLiteral("符合命例\n1924-02-08 23:00–1924-02-09 00:59\n\n"));
        // The second search appends. A year before the common era shows as a signed four-digit
        // year, here -0117.
        QCOMPARE(Search(d, pillars, QStringLiteral("-120")),
                 QStringLiteral("符合命例\n1924-02-08 23:00–1924-02-09 00:59\n\n符合命例\n-0117-02-25 23:00–-0117-02-26 00:59\n\n"));
        // Its matches all lie before 1925.
        const QString noMatch = QStringLiteral("没有符合的八字，改变起始年反推，或许可以找到。\n\n");
        // With no match, the whole memo equals the no-match text, so earlier results are replaced,
        // not kept.
        QCOMPARE(Search(d, pillars, QStringLiteral("1925")), noMatch);
        // A match after the no-match text is appended below it.
        QCOMPARE(Search(d, pillars, QStringLiteral("1864")), noMatch + QStringLiteral("符合命例\n1864-02-22 23:00–1864-02-23 00:59\n\n"));
        // After appending, the cursor sits at the end of the memo.
        QCOMPARE(Child<QPlainTextEdit>(&d, "Memo1")->textCursor().atEnd(), true);
        // A moment of the 1988 summer time names the clock time of then.
        QVERIFY(Search(d, QStringLiteral("戊辰 戊午 丁巳 乙巳"), QStringLiteral("1988"))
                    .endsWith(QStringLiteral("符合命例\n1988-07-01 09:00–10:59（当时实行夏令时，钟表时间为 1988-07-01 10:00–11:59）\n\n")));
        // A 节 cuts the double hour: the part inside the month is shown.
        QVERIFY(Search(d, QStringLiteral("壬申 壬寅 庚辰 甲申"), QStringLiteral("1992"))
                    .endsWith(QStringLiteral("符合命例\n1992-03-05 15:00–15:51\n\n")));
        // The search is repeated only to check afterwards where the spin buttons ended up.
        Search(d, pillars, QStringLiteral("1864"));
        // The spin button took the start year, the box kept what was typed.
        QCOMPARE(Child<UpDownButtons>(&d, "Upyear")->Position(), 1864);
        // No valid search in this test raised a message box.
        QVERIFY(messages.shown.isEmpty());
    }

    // The window is shown and exposed first because a dialog only presses a default button that is
    // visible.
    void enterInTheYearBoxSearches() {
        ScriptedMessages messages;
        TFrmFanTui d(kNoChart, true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        Pick(d, QStringLiteral("甲子 丙寅 戊午 壬子"), QStringLiteral("1900"));
        QTest::keyClick(Child<QLineEdit>(&d, "Edtyear"), Qt::Key_Return);
        QCOMPARE(Child<QPlainTextEdit>(&d, "Memo1")->toPlainText(), QStringLiteral("符合命例\n1924-02-08 23:00–1924-02-09 00:59\n\n"));
    }

    // The spin buttons skip year 0: stepping down from 1 gives -1, and two steps up from -1 give 1
    // and then 2.
    void spinButtonShowsYearsBeforeChristWithoutAYearZero() {
        TFrmFanTui d(kNoChart, true);
        auto* spin = Child<UpDownButtons>(&d, "Upyear");
        auto* year = Child<QLineEdit>(&d, "Edtyear");
        spin->SetPosition(1);
        spin->StepDown();
        QCOMPARE(year->text(), QStringLiteral("-1"));
        spin->StepUp();
        spin->StepUp();
        QCOMPARE(year->text(), QStringLiteral("2"));
        // One step down from -849 gives -850, the lowest start year named in the message.
        spin->SetPosition(-849);
        spin->StepDown();
        QCOMPARE(year->text(), QStringLiteral("-850"));
    }
};

QTEST_MAIN(ReverseSearchWindowTest)
#include "reverse_search_window_test.moc"
