// "设定用神": the labels and items built from the day stem, the blocks shown
// on their tabs, the score checks with their messages (the offending tab
// brought forward), and the user's verdicts changing the recomputed report.
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "widgets/RadioGroup.h"
#include "app/options/TFrmSetYong.h"
#include "report/CBaZiEx.h"
#include "dialog_test_support.h"

namespace {

// Builds one person's settings: ten tenGod scores summing to 55, above the minimum of 36; one
// chosen index for each of five radio groups; strengthClass 2, which RdoRi shows as 偏弱; and the
// given day stem.
UsefulGodSettings Block(int dayStem) {
    UsefulGodSettings block{};
    const int16_t scores[10] = {10, 4, 6, 2, 8, 5, 3, 7, 1, 9};
    std::copy(std::begin(scores), std::end(scores), block.score);
    const int16_t groups[5] = {4, 0, 2, 1, 3};
    std::copy(std::begin(groups), std::end(groups), block.group);
    block.strengthClass = 2;
    block.dayStem = static_cast<int16_t>(dayStem);
    return block;
}

// Person 0 boxes are "Ledt<i>", and person 1 boxes add a trailing "2", so (1, 7) is "Ledt72".
QString BoxName(int person, int tenGod) {
    return QStringLiteral("Ledt%1").arg(tenGod) + (person == 1 ? QStringLiteral("2") : QString());
}

QLineEdit* ScoreBox(QDialog& dialog, int person, int tenGod) {
    return Child<QLineEdit>(&dialog, BoxName(person, tenGod).toLatin1());
}

// Finds the label whose buddy is the box. It returns an empty string when no label is attached, so
// a missing label fails the comparison instead of crashing.
QString LabelOf(QDialog& dialog, QWidget* box) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == box) return label->text();
    return {};
}

// The texts of the group's items in index order.
QStringList Items(const RadioGroup& group) {
    QStringList items;
    for (int i = 0; i < group.Count(); ++i) items << group.Item(i)->text();
    return items;
}

// Expects exactly ten entries, one per tenGod box of that person.
void SetScores(QDialog& dialog, int person, const QStringList& scores) {
    for (int i = 0; i < 10; ++i) ScoreBox(dialog, person, i)->setText(scores[i]);
}

// Birth data at no place, with the person field set to 0 or 1 so the engine knows which chart of
// the couple it is.
BirthData Person(int person, const char* name, int year, int month, int day, int hour, bool male) {
    BirthData birth = BirthAtNoPlace(name, year, month, day, hour, male);
    birth.person = static_cast<uint8_t>(person);
    return birth;
}

}  // namespace

class UsefulGodDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // Tab 0 belongs to the first block and tab 1 to the second, and each tab's labels follow that
    // block's own day stem, which is why the two label lists differ in stem order.
    void eachTabShowsItsBlockWithLabelsOfItsDayStem() {
        TFrmSetYong dialog(Block(4), Block(3));  // 丁 and 丙 day masters
        QCOMPARE(dialog.windowTitle(), QStringLiteral("设定用神"));
        auto* pages = Child<QTabWidget>(&dialog, "PageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral("甲命用神"));
        QCOMPARE(pages->tabText(1), QStringLiteral("乙命用神"));

        const QStringList yinLabels = {"比肩丁火", "劫财丙火", "食神己土", "伤官戊土", "偏财辛金",
                                       "正财庚金", "七杀癸水", "正官壬水", "偏印乙木", "正印甲木"};
        const QStringList yangLabels = {"比肩丙火", "劫财丁火", "食神戊土", "伤官己土", "偏财庚金",
                                        "正财辛金", "七杀壬水", "正官癸水", "偏印甲木", "正印乙木"};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(LabelOf(dialog, ScoreBox(dialog, 0, i)), yinLabels[i]);
            QCOMPARE(LabelOf(dialog, ScoreBox(dialog, 1, i)), yangLabels[i]);
            // Tab 0's boxes start with the first block's scores, written as plain decimals.
            QCOMPARE(ScoreBox(dialog, 0, i)->text(), QString::number(Block(4).score[i]));
        }
        const QStringList fireItems = {"比劫-火", "食伤-土", "财星-金", "官杀-水", "印枭-木"};
        const char* const groups[5] = {"RdoYong2", "RdoXi2", "RdoJi2", "RdoChou2", "RdoXian2"};
        // The groups checked are the "2" ones, those of tab 1, so their items begin with 火 from
        // the second block's day stem, and each index equals that block's group entry.
        for (int g = 0; g < 5; ++g) {
            auto* group = Child<RadioGroup>(&dialog, groups[g]);
            QCOMPARE(Items(*group), fireItems);
            QCOMPARE(group->ItemIndex(), int(Block(3).group[g]));
        }
        auto* strength = Child<RadioGroup>(&dialog, "RdoRi");
        QCOMPARE(Items(*strength), QStringList({"从旺", "太弱", "偏弱", "平和", "偏旺", "太旺", "从弱"}));
        QCOMPARE(strength->ItemIndex(), 2);
    }

    // The sum bound is inclusive at 36, and 999 is accepted in a box. A negative number, an empty
    // box and text that is not a number all give the range message.
    void scoreChecks_data() {
        QTest::addColumn<int>("person");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<QString>("message");  // empty: accepted
        const QString range = QStringLiteral("请输入0至999之间的数");
        const QString sum = QStringLiteral("十神之和不能小于36");
        QTest::newRow("sum 36") << 0 << QStringList{"36", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << QString();
        QTest::newRow("sum 35") << 0 << QStringList{"30", "0", "0", "0", "0", "0", "0", "0", "0", "5"} << sum;
        QTest::newRow("999") << 0 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "999"} << QString();
        QTest::newRow("-1") << 0 << QStringList{"9", "9", "9", "-1", "9", "9", "9", "9", "9", "9"} << range;
        QTest::newRow("empty") << 0 << QStringList{"9", "9", "9", "9", "", "9", "9", "9", "9", "9"} << range;
        QTest::newRow("not a number") << 0 << QStringList{"9", "9", "9", "9", "9", "九", "9", "9", "9", "9"} << range;
        QTest::newRow("乙命 -1") << 1 << QStringList{"9", "9", "9", "9", "9", "9", "9", "-1", "9", "9"} << range;
        QTest::newRow("乙命 sum 35") << 1 << QStringList{"35", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << sum;
    }
    void scoreChecks() {
        QFETCH(int, person);
        QFETCH(QStringList, scores);
        QFETCH(QString, message);
        TFrmSetYong dialog(Block(4), Block(3));
        dialog.show();
        auto* pages = Child<QTabWidget>(&dialog, "PageControl1");
        // The other tab is brought forward first, so the test can see the dialog switch to the tab
        // at fault.
        pages->setCurrentIndex(1 - person);  // the other tab is showing
        SetScores(dialog, person, scores);
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        if (message.isEmpty()) {
            QVERIFY(messages.shown.isEmpty());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            for (int i = 0; i < 10; ++i)
                QCOMPARE(dialog.Settings(person).score[i], int16_t(scores[i].toInt()));
            return;
        }
        QCOMPARE(messages.shown.size(), 1);
        CheckMessage(messages.shown[0], message, QStringLiteral("分数无效"), MessageIcon::Error);
        // A failed check keeps the dialog open for correction.
        QVERIFY(dialog.isVisible());
        QCOMPARE(pages->currentIndex(), person);  // the offending tab comes forward
        // When only 乙命 fails, 甲命's scores still hold the first block's values.
        if (person == 1) QCOMPARE(dialog.Settings(0).score[0], Block(4).score[0]);  // 甲命 passed and stays
    }

    // Follows the full path from a computed couple: read the engine's settings, change verdicts in
    // the dialog, recompute, and compare the reports.
    void theUsersVerdictsChangeTheRecomputedReport() {
        ProgramFolder folder(false);
        CBaZiEx engine(folder.Folder());
        engine.showReport = 0;
        BirthData a = Person(0, "张三", 1985, 7, 16, 10, true);
        BirthData b = Person(1, "李四", 1987, 2, 4, 23, false);
        QVERIFY(engine.ComputeCouple(a, b));
        const std::string computed = engine.report;
        // Before the change, the 甲命 part of the report (everything before "乙命八字：") lacks
        // "(官杀、财星)", so its later presence is caused by the dialog.
        QVERIFY(computed.substr(0, computed.find("乙命八字：")).find("(官杀、财星)") == std::string::npos);
        UsefulGodSettings sa{}, sb{};
        // The dialog is built from the settings the engine itself derived, not from hand-made
        // blocks.
        engine.ReadUsefulGodSettings(sa, sb);

        TFrmSetYong dialog(sa, sb);
        Child<RadioGroup>(&dialog, "RdoYong")->SetItemIndex(3);  // 官杀
        Child<RadioGroup>(&dialog, "RdoXi")->SetItemIndex(2);    // 财星
        Child<RadioGroup>(&dialog, "RdoRi")->SetItemIndex(5);    // 太旺
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // group[0] holds RdoYong's chosen index, here 3.
        QCOMPARE(dialog.Settings(0).group[0], int16_t(3));
        QCOMPARE(dialog.Settings(0).strengthClass, uint8_t(5));

        engine.RecomputeWithSettings(dialog.Settings(0), dialog.Settings(1));
        const std::string& recomputed = engine.report;
        QVERIFY(recomputed != computed);
        // The report is split at the start of 乙命's part, so that only 甲命's text is searched for
        // the new verdicts.
        const std::size_t second = recomputed.find("乙命八字：");
        QVERIFY(second != std::string::npos);
        const std::string partA = recomputed.substr(0, second);
        QVERIFY2(partA.find("日元太旺，") != std::string::npos, partA.c_str());
        QVERIFY2(partA.find("(官杀、财星)") != std::string::npos, partA.c_str());
        // 乙命's settings went back unchanged, so its strength class still matches what the engine
        // read out before.
        QCOMPARE(Index(engine.LastCouple().charts[1].data.strengthClass), int(sb.strengthClass));  // 乙命 as the engine judged
    }
};

QTEST_MAIN(UsefulGodDialogTest)
#include "useful_god_dialog_test.moc"
