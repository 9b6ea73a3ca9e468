// The case library's small dialogs: the category chooser "分类保存", the case
// details "命例信息" (its loading, its checks and the fields it changes) and
// the category editor "类别编辑" (its line checks, the 6- and 7-character
// names, names differing only in letter case).
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>

#include "widgets/UpDownButtons.h"
#include "app/case_dialogs/TFrmClassEdit.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "app/case_dialogs/TFrmInfo.h"
#include "dialog_test_support.h"

namespace {

// Writes bzinit.ini in GBK with a [winpos] section ahead of [classes], and appends the caller's
// lines under [classes]. Callers pass a count= line and numbered keys, each ending in \r\n. The
// winpos entry lets the editor test check that rewriting the categories leaves other sections
// alone.
void WriteCategories(ProgramFolder& folder, const std::string& lines) {
    folder.WriteGbk("dat/bzinit.ini", "[winpos]\r\nleft=10\r\n[classes]\r\n" + lines);
}

// A saved case: person A 1990-5-3 12:30, lunar leap month, male, 北京市 西城区.
CaseRecord SavedCase() {
    // The record is value-initialized, so every field not set below is zero; B therefore has hour,
    // minute and city index 0. The details tests compare the dialog and its Record() against this
    // case.
    CaseRecord record{};
    record.number = 7;
    gbk::WriteField(record.category, "朋友");
    gbk::WriteField(record.note, "备注:\r\n第二行");
    BirthData& a = record.a;
    gbk::WriteField(a.name, "张三");
    a.year = 1990, a.month = 5, a.day = 3, a.hour = 12, a.minute = 30;
    // These flags are 0/1 bytes. The details dialog shows the lunar calendar, the leap-month box
    // and male as chosen for them.
    a.lunar = 1, a.leap = 1, a.male = 1;
    // Province and city are list indices in the dialog's place boxes: indices 1 and 1 show 北京市 and
    // 西城区 there. The place text below is kept as stored.
    a.province = 1, a.city = 1;
    a.longitude = 116.37f, a.latitude = 39.9f;
    gbk::WriteField(a.place, "北京市-西城区");
    BirthData& b = record.b;
    gbk::WriteField(b.name, "李四");
    // B's province 34 comes back as the province box's current index, 34, when B's tab is opened.
    b.year = 1991, b.month = 2, b.day = 8, b.province = 34;
    gbk::WriteField(b.place, "未知");
    return record;
}

}  // namespace

// Each slot builds its own ProgramFolder, so settings written in one slot never reach another. A
// ScriptedMessages made inside a slot records every message box shown while it lives and answers
// questions from its answers list in turn.
class CaseDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first slot.
    void initTestCase() { InstallFontSubstitutes(); }

    // --- 分类保存 ---

    void chooserOffersTheListAndPresetsTheNote() {
        ProgramFolder folder(false);
        // count=3 with no key 2 still gives three entries, the absent slot showing 临时保存. 3=vip
        // stays an entry separate from 1=VIP.
        WriteCategories(folder, "count=3\r\n1=VIP\r\n3=vip\r\n");
        IniFile settings = folder.Settings();
        TFrmFenLei dialog(settings);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("分类保存"));
        auto* combo = Child<QComboBox>(&dialog, "CboFenLei");
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QStringLiteral("临时保存"));
        QCOMPARE(combo->itemText(2), QStringLiteral("vip"));  // letter case is its own entry
        QCOMPARE(combo->currentText(), QStringLiteral("VIP"));
        // The first entry is preselected and the note starts as 备注:, so pressing OK at once passes
        // both checks.
        QCOMPARE(Child<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(), QStringLiteral("备注:"));
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Category() and Note() return GBK std::strings and are read after the dialog has
        // accepted.
        QCOMPARE(dialog.Category(), std::string("VIP"));
        QCOMPARE(dialog.Note(), std::string("备注:"));
    }

    void chooserTakesATypedCategoryTrimmedAndLeavesTheListAlone() {
        ProgramFolder folder(false);
        WriteCategories(folder, "count=1\r\n1=VIP\r\n");
        // The settings file's bytes before the dialog, to prove that accepting a typed category
        // does not add it to the stored list.
        const std::string before = FileBytes(folder.Path("dat/bzinit.ini"));
        IniFile settings = folder.Settings();
        TFrmFenLei dialog(settings);
        auto* combo = Child<QComboBox>(&dialog, "CboFenLei");
        combo->setEditText(QStringLiteral("  同学会  "));
        // Trimming and line ends, traced: '  备注:\n毕业二十年  \n' loses its leading spaces, its
        // trailing spaces and its final newline, and the inner \n becomes \r\n, giving
        // '备注:\r\n毕业二十年'.
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral("  备注:\n毕业二十年  \n"));
        Click(&dialog, "BtnOk");
        QCOMPARE(dialog.Category(), std::string("同学会"));
        QCOMPARE(dialog.Note(), std::string("备注:\r\n毕业二十年"));
        QCOMPARE(FileBytes(folder.Path("dat/bzinit.ini")), before);

        // Seven characters do not fit the 13 bytes of the box: the seventh is cut.
        combo->setEditText(QStringLiteral("一二三四五六七"));
        // Each of these characters takes two GBK bytes, so six make 12 bytes and fit, while a
        // seventh would make 14; the box drops it as the text is set.
        QCOMPARE(combo->currentText(), QStringLiteral("一二三四五六"));
    }

    void chooserRefusesAnEmptyCategoryOrNote_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        // Blank means spaces only, and a note of spaces and newlines also counts as empty. Each
        // row breaks exactly one field, so the message shows which check fired.
        QTest::newRow("no category") << "" << "备注:" << "类别名不能为空";
        QTest::newRow("blank category") << "   " << "备注:" << "类别名不能为空";
        QTest::newRow("no note") << "VIP" << "" << "附加信息不能为空";
        QTest::newRow("blank note") << "VIP" << " \n  \n" << "附加信息不能为空";
    }
    void chooserRefusesAnEmptyCategoryOrNote() {
        QFETCH(QString, category);
        QFETCH(QString, note);
        QFETCH(QString, message);
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        TFrmFenLei dialog(settings);
        // The dialog is shown so that isVisible() afterwards can tell a refusal (still open) from
        // a close.
        dialog.show();
        // No category file was written, so the list starts empty and the typed text is the only
        // category.
        QCOMPARE(Child<QComboBox>(&dialog, "CboFenLei")->count(), 0);
        Child<QComboBox>(&dialog, "CboFenLei")->setEditText(category);
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(note);
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        // Exactly one error box appears, titled 错误 with the error icon, and the dialog stays open.
        QCOMPARE(messages.shown.size(), 1);
        CheckMessage(messages.shown[0], message, QStringLiteral("错误"), MessageIcon::Error);
        QVERIFY(dialog.isVisible());
    }

    void chooserRefusesWhatGbkCannotHold() {
        ProgramFolder folder(false);
        IniFile settings = folder.Settings();
        TFrmFenLei dialog(settings);
        dialog.show();
        // Both fields hold characters GBK cannot encode: an emoji in the category and a Hangul
        // syllable in the note.
        Child<QComboBox>(&dialog, "CboFenLei")->setEditText(QStringLiteral("朋友😀"));
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral("备注:한"));
        ScriptedMessages messages;
        Click(&dialog, "BtnOk");
        // One warning covers both fields. It quotes only the offending characters, those of the
        // category first and then those of the note, run together as '😀한'.
        QCOMPARE(messages.shown.size(), 1);
        CheckMessage(messages.shown[0],
                     QStringLiteral("“😀한”无法保存：数据文件用GBK编码，容不下这些字符，请删去或改用别的字。"),
                     QStringLiteral("无法保存"), MessageIcon::Warning);
        QVERIFY(dialog.isVisible());
    }

    // --- 命例信息 ---

    void detailsShowTheStoredCase() {
        ProgramFolder folder;
        CaseRecord record = SavedCase();
        record.a.year = 0;  // 1 BC
        TFrmInfo dialog(folder.Folder(), record);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("命例信息"));
        QCOMPARE(Child<QLineEdit>(&dialog, "Edtname")->text(), QStringLiteral("张三"));
        // Stored years count a year 0 and shown years do not: stored 0 shows as -1, and (as the
        // next test shows) a typed -850 is stored as -849. The spin position keeps the stored
        // value, 0 here.
        QCOMPARE(Child<QLineEdit>(&dialog, "EdtYear")->text(), QStringLiteral("-1"));
        QCOMPARE(Child<UpDownButtons>(&dialog, "UpDyear")->Position(), 0);
        QCOMPARE(Child<QComboBox>(&dialog, "cbom")->currentText(), QStringLiteral("5月"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbod")->currentText(), QStringLiteral("3日"));
        // Each hour item reads the hour, 时, then a branch; 12 pairs with 午.
        QCOMPARE(Child<QComboBox>(&dialog, "cbos")->currentText(), QStringLiteral("12时午"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbomin")->currentText(), QStringLiteral("30分"));
        QVERIFY(Child<QRadioButton>(&dialog, "Rdonl")->isChecked());
        QVERIFY(Child<QCheckBox>(&dialog, "Chkrun")->isChecked());
        QVERIFY(Child<QRadioButton>(&dialog, "Rdona")->isChecked());
        // The province box holds 36 entries.
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiZ")->count(), 36);
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiZ")->currentText(), QStringLiteral("北京市"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiC")->currentText(), QStringLiteral("西城区"));
        // Stored \r\n line ends show as plain newlines.
        QCOMPARE(Child<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(), QStringLiteral("备注:\n第二行"));

        auto* hours = Child<QComboBox>(&dialog, "cbos");
        // Branches go by two-hour pairs starting at 23: 23 and 0 are 子, 1 and 2 are 丑, 3 is 寅, and
        // 21 and 22 are 亥.
        const QStringList someHours = {"0时子", "1时丑", "2时丑", "3时寅", "21时亥", "22时亥", "23时子"};
        for (const QString& item : someHours) QVERIFY2(hours->findText(item) >= 0, qPrintable(item));
        // There is one item per hour, 0 through 23.
        QCOMPARE(hours->count(), 24);

        // The spin button steps through the years without a year 0.
        Child<UpDownButtons>(&dialog, "UpDyear")->StepUp();
        // One step up from position 0 (shown as -1) lands on a shown 1. The step follows stored
        // years, and a stored 1 shows as 1.
        QCOMPARE(Child<QLineEdit>(&dialog, "EdtYear")->text(), QStringLiteral("1"));
    }

    void detailsChangeOnlyPersonAsBirthDataNameAndNote() {
        ProgramFolder folder;
        const CaseRecord stored = SavedCase();
        TFrmInfo dialog(folder.Folder(), stored);
        // Every A field the dialog edits is changed here. Each is then checked in the record, and
        // everything else is compared unchanged.
        Child<QLineEdit>(&dialog, "Edtname")->setText(QStringLiteral("张三丰"));
        // A shown -850 is stored as -849, the lowest year the dialog accepts.
        Child<QLineEdit>(&dialog, "EdtYear")->setText(QStringLiteral("-850"));
        // The combo indices are zero-based: month index 11 stores 12 and day index 30 stores 31.
        // The hour and minute indices store their own values, 23 and 59.
        Child<QComboBox>(&dialog, "cbom")->setCurrentIndex(11);
        Child<QComboBox>(&dialog, "cbod")->setCurrentIndex(30);
        Child<QComboBox>(&dialog, "cbos")->setCurrentIndex(23);
        Child<QComboBox>(&dialog, "cbomin")->setCurrentIndex(59);
        Child<QRadioButton>(&dialog, "Rdogl")->setChecked(true);  // the leap flag is stored as ticked all the same
        Child<QRadioButton>(&dialog, "Rdonv")->setChecked(true);
        auto* provinces = Child<QComboBox>(&dialog, "cbodiZ");
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it by hand. That refills the city box for province 0, whose first city is
        // 福州市.
        provinces->setCurrentIndex(0);
        emit provinces->activated(0);
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiC")->currentText(), QStringLiteral("福州市"));
        Child<QComboBox>(&dialog, "cbodiC")->setCurrentIndex(2);
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral("改过的\n备注"));
        ScriptedMessages messages;
        // Answers yes to the save question; the record is written only after this answer.
        messages.answers = {true};
        Click(&dialog, "BtnSave");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("确定要保存修改吗？"));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("提示"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const CaseRecord& r = dialog.Record();
        QCOMPARE(gbk::ReadField(r.a.name), std::string("张三丰"));
        // The -850 typed earlier is stored as -849, and the spin position follows it.
        QCOMPARE(r.a.year, int16_t(-849));
        QCOMPARE(Child<UpDownButtons>(&dialog, "UpDyear")->Position(), -849);
        QCOMPARE(r.a.month, int16_t(12));
        QCOMPARE(r.a.day, int16_t(31));
        QCOMPARE(r.a.hour, int16_t(23));
        QCOMPARE(r.a.minute, int16_t(59));
        QCOMPARE(r.a.lunar, uint8_t(0));
        QCOMPARE(r.a.leap, uint8_t(1));
        QCOMPARE(r.a.male, uint8_t(0));
        QCOMPARE(r.a.province, int16_t(0));
        QCOMPARE(r.a.city, int16_t(2));
        // The note's newline is stored as \r\n.
        QCOMPARE(gbk::ReadField(r.note), std::string("改过的\r\n备注"));
        // Unchanged: A's coordinates and place text, the category, the whole of B.
        QCOMPARE(r.a.longitude, stored.a.longitude);
        QCOMPARE(gbk::ReadField(r.a.place), std::string("北京市-西城区"));
        QCOMPARE(gbk::ReadField(r.category), std::string("朋友"));
        QCOMPARE(r.number, stored.number);
        // The record changed, yet the encoded bytes from offset 1184 to the end match the stored
        // case exactly, so no edit reaches that part.
        QVERIFY(EncodeCase(r) != EncodeCase(stored));
        const CaseBytes before = EncodeCase(stored), after = EncodeCase(r);
        QVERIFY(std::equal(before.begin() + 1184, before.end(), after.begin() + 1184));
    }

    // A saved case is a couple: 乙命's birth data is edited on its own tab.
    void detailsEditBothPersons() {
        ProgramFolder folder;
        const CaseRecord stored = SavedCase();
        TFrmInfo dialog(folder.Folder(), stored);
        // One set of widgets serves both persons. Switching the tab keeps the shown person's edits
        // and loads the other person's fields.
        auto* tabs = Child<QTabBar>(&dialog, "TabPerson");
        auto* name = Child<QLineEdit>(&dialog, "Edtname");
        auto* year = Child<QLineEdit>(&dialog, "EdtYear");
        tabs->setCurrentIndex(1);
        // Tab 1 loads B: its name, its year and province index 34.
        QCOMPARE(name->text(), QStringLiteral("李四"));
        QCOMPARE(year->text(), QStringLiteral("1991"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiZ")->currentIndex(), 34);
        name->setText(QStringLiteral("李娜"));
        year->setText(QStringLiteral("1992"));
        Child<QRadioButton>(&dialog, "Rdonv")->setChecked(true);

        // A fault keeps the tab where it is, with its message.
        tabs->setCurrentIndex(0);
        // Back on tab 0, the same widgets show A again.
        QCOMPARE(name->text(), QStringLiteral("张三"));
        // An invalid year on A's tab makes the next tab change fail its check. The tab stays at 0
        // and one 年份错误 message is shown.
        year->setText(QStringLiteral("0"));
        ScriptedMessages messages;
        tabs->setCurrentIndex(1);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].caption, QStringLiteral("年份错误"));
        // A valid year is restored so that the save's checks pass.
        year->setText(QStringLiteral("1990"));

        // B's edits, made before switching away, reach the saved record. A, and B's untouched
        // fields, keep the stored values.
        messages.answers = {true};
        Click(&dialog, "BtnSave");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CaseRecord& r = dialog.Record();
        QCOMPARE(gbk::ReadField(r.b.name), std::string("李娜"));
        QCOMPARE(r.b.year, int16_t(1992));
        QCOMPARE(r.b.male, uint8_t(0));
        QCOMPARE(r.b.month, stored.b.month);
        QCOMPARE(gbk::ReadField(r.a.name), std::string("张三"));
        QCOMPARE(r.a.year, stored.a.year);
        QCOMPARE(r.a.lunar, stored.a.lunar);
    }

    // Every dialog: the first field focused, Enter its default button, Esc closes.
    void detailsAndChooserAnswerEnterAndEscape() {
        // One folder with a one-entry list serves three dialogs. Each dialog sits in its own
        // block, so it is destroyed before the next one opens.
        ProgramFolder folder;
        WriteCategories(folder, "count=1\r\n1=朋友\r\n");
        IniFile settings = folder.Settings();
        {
            TFrmFenLei chooser(settings);
            chooser.show();
            // The dialog must be the active window before focusWidget() and key clicks mean
            // anything.
            QVERIFY(QTest::qWaitForWindowActive(&chooser));
            auto* category = Child<QComboBox>(&chooser, "CboFenLei");
            // An editable combo may hand focus to its inner line edit, so either widget counts.
            QVERIFY(QApplication::focusWidget() == category || QApplication::focusWidget() == category->lineEdit());
            ScriptedMessages messages;
            category->setEditText(QString());
            // Return in the category field acts as the OK button. With an empty category it is
            // refused once and the dialog stays open.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(messages.Texts(), QStringList{"类别名不能为空"});  // asked once, the dialog stays
            QVERIFY(chooser.isVisible());
            category->setEditText(QStringLiteral("朋友"));
            // Focus is put back on the combo after the message box, so the second Return reaches
            // the dialog.
            category->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
            QCOMPARE(chooser.Category(), std::string("朋友"));
        }
        {
            TFrmInfo details(folder.Folder(), SavedCase());
            details.show();
            QVERIFY(QTest::qWaitForWindowActive(&details));
            QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(&details, "Edtname"));
            ScriptedMessages messages;
            messages.answers = {true};
            // Return in the name field presses BtnSave. The confirmation is asked, and the yes
            // answer accepts the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(messages.Texts(), QStringList{"确定要保存修改吗？"});
            QCOMPARE(details.result(), int(QDialog::Accepted));
        }
        {
            TFrmInfo details(folder.Folder(), SavedCase());
            details.show();
            QVERIFY(QTest::qWaitForWindowActive(&details));
            // Esc rejects the dialog without asking anything.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!details.isVisible());
            QCOMPARE(details.result(), int(QDialog::Rejected));
        }
    }

    void aCityPastTheEndShowsAndStoresTheFirst() {
        ProgramFolder folder;
        CaseRecord record = SavedCase();
        // A city index past the end of the province's city list.
        record.a.city = 999;
        TFrmInfo dialog(folder.Folder(), record);
        // The list's first city is shown instead, and saving stores its index, 0.
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiC")->currentText(), QStringLiteral("东城区"));
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnSave");
        QCOMPARE(dialog.Record().a.city, int16_t(0));
    }

    void detailsChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        // The message gives the year range as -850 to 2100 with no year 0. A non-number falls
        // under the same message.
        const QString yearFault = QStringLiteral(
            "年份必须在-850到2100年之间，并且没有公元0年\r\n注意：公元前用负数，比如公元前120年，就输入-120");
        // The icons travel as ints because the data column is int; they are cast back in the test.
        const int none = int(MessageIcon::None), warning = int(MessageIcon::Warning), error = int(MessageIcon::Error);
        QTest::newRow("no name") << "" << "1990" << "x" << "姓名不能为空" << "提示" << none;
        QTest::newRow("year 0") << "张三" << "0" << "x" << yearFault << "年份错误" << warning;
        QTest::newRow("2101") << "张三" << "2101" << "x" << yearFault << "年份错误" << warning;
        QTest::newRow("-851") << "张三" << "-851" << "x" << yearFault << "年份错误" << warning;
        QTest::newRow("not a number") << "张三" << "年" << "x" << yearFault << "年份错误" << warning;
        QTest::newRow("no note") << "张三" << "1990" << "" << "附加信息不能为空" << "错误" << error;
        const QString unstorable = QStringLiteral("“%1”无法保存：数据文件用GBK编码，容不下这些字符，请删去或改用别的字。");
        // The message quotes only what GBK cannot hold: the whole Hangul name, but only the emoji
        // of '好😀'.
        QTest::newRow("name GBK cannot hold") << "김철수" << "1990" << "x" << unstorable.arg(QStringLiteral("김철수"))
                                              << "无法保存" << warning;
        QTest::newRow("note GBK cannot hold") << "张三" << "1990" << "好😀" << unstorable.arg(QStringLiteral("😀"))
                                              << "无法保存" << warning;
    }
    void detailsChecks() {
        QFETCH(QString, name);
        QFETCH(QString, year);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        ProgramFolder folder;
        TFrmInfo dialog(folder.Folder(), SavedCase());
        dialog.show();
        Child<QLineEdit>(&dialog, "Edtname")->setText(name);
        Child<QLineEdit>(&dialog, "EdtYear")->setText(year);
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(note);
        ScriptedMessages messages;
        // The confirmation comes first and is answered yes, so the check's message is the second
        // one shown.
        messages.answers = {true};
        Click(&dialog, "BtnSave");
        QCOMPARE(messages.shown.size(), 2);
        // After a fault the dialog stays open, even though the question was answered yes.
        CheckMessage(messages.shown[1], message, caption, MessageIcon(icon));
        QVERIFY(dialog.isVisible());
    }

    void detailsNoToTheQuestionChangesNothing() {
        ProgramFolder folder;
        const CaseRecord stored = SavedCase();
        TFrmInfo dialog(folder.Folder(), stored);
        dialog.show();
        Child<QLineEdit>(&dialog, "Edtname")->setText(QStringLiteral("王五"));
        ScriptedMessages messages;
        // No to the confirmation gives one message; the dialog stays open and Record() still
        // encodes byte for byte as the stored case.
        messages.answers = {false};
        Click(&dialog, "BtnSave");
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(EncodeCase(dialog.Record()) == EncodeCase(stored));
        // Closing afterwards rejects the dialog.
        Click(&dialog, "BtnClose");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // --- 类别编辑 ---

    void editorShowsTheListOneNamePerLine() {
        ProgramFolder folder(false);
        // count=3 with no key 2.
        WriteCategories(folder, "count=3\r\n1=VIP\r\n3=朋友\r\n");
        IniFile settings = folder.Settings();
        TFrmClassEdit dialog(settings);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("类别编辑"));
        // There is one line per slot up to count: the absent key gives an empty line, and every
        // name ends with a newline.
        QCOMPARE(Child<QPlainTextEdit>(&dialog, "Memo1")->toPlainText(), QStringLiteral("VIP\n\n朋友\n"));
    }

    void editorLineChecks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Lines are numbered from 1 and the first faulty line is named. An empty line between
        // names is refused, but a newline after the last name is accepted, as the next test shows.
        QTest::newRow("nothing") << "" << "类别不能为空";
        QTest::newRow("seven characters") << "朋友\n一二三四五六七\n" << "第2行类别名不合规定，不能加入。";
        QTest::newRow("empty line in the middle") << "朋友\n\n同事" << "第2行类别名不合规定，不能加入。";
        QTest::newRow("blank line") << "   \n朋友" << "第1行类别名不合规定，不能加入。";
        // The limit is counted in GBK bytes. 13 ASCII letters are refused, while 12 letters, or
        // six two-byte characters (12 bytes), pass.
        QTest::newRow("13 bytes") << "朋友\n同事\nABCDEFGHIJKLM" << "第3行类别名不合规定，不能加入。";
    }
    void editorLineChecks() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        ProgramFolder folder(false);
        WriteCategories(folder, "count=1\r\n1=VIP\r\n");
        const std::string before = FileBytes(folder.Path("dat/bzinit.ini"));
        IniFile settings = folder.Settings();
        TFrmClassEdit dialog(settings);
        dialog.show();
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(text);
        ScriptedMessages messages;
        Click(&dialog, "BtnSave");
        QCOMPARE(messages.shown.size(), 1);
        // The message is titled with kAppTitle; the dialog stays open and the settings file is
        // untouched.
        QCOMPARE(messages.shown[0].text, message);
        QCOMPARE(messages.shown[0].caption, kAppTitle);
        QVERIFY(dialog.isVisible());
        QCOMPARE(FileBytes(folder.Path("dat/bzinit.ini")), before);
    }

    void editorWritesTheLinesAndHidesTheKeysAbove() {
        ProgramFolder folder(false);
        // Five keys before the save, three lines after it.
        WriteCategories(folder, "count=5\r\n1=甲\r\n2=乙\r\n3=丙\r\n4=丁\r\n5=戊\r\n");
        IniFile settings = folder.Settings();
        TFrmClassEdit dialog(settings);
        // Six characters fit; names differing only in letter case are both kept.
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral(" 一二三四五六 \nVIP\nvip\n"));
        ScriptedMessages messages;
        Click(&dialog, "BtnSave");
        // The first line's surrounding spaces are trimmed; no message appears and the dialog
        // accepts.
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Snapshot reads the settings back after the save.
        const IniDocument ini = settings.Snapshot();
        // count drops to 3 and keys 1 to 3 are rewritten, while keys 4 and 5 stay above count.
        QCOMPARE(ini.ReadString("classes", "count", ""), std::string("3"));
        QCOMPARE(ini.ReadString("classes", "1", ""), std::string("一二三四五六"));
        QCOMPARE(ini.ReadString("classes", "2", ""), std::string("VIP"));
        QCOMPARE(ini.ReadString("classes", "3", ""), std::string("vip"));
        QCOMPARE(ini.ReadString("classes", "4", ""), std::string("丁"));  // left in the file, unread
        QCOMPARE(ini.ReadString("classes", "5", ""), std::string("戊"));
        // The other section is kept.
        QCOMPARE(ini.ReadString("winpos", "left", ""), std::string("10"));
    }

    void editorCancelWritesNothing() {
        ProgramFolder folder(false);
        WriteCategories(folder, "count=1\r\n1=VIP\r\n");
        const std::string before = FileBytes(folder.Path("dat/bzinit.ini"));
        IniFile settings = folder.Settings();
        TFrmClassEdit dialog(settings);
        // The edited text is dropped on Cancel.
        Child<QPlainTextEdit>(&dialog, "Memo1")->setPlainText(QStringLiteral("新的"));
        Click(&dialog, "BtnCancel");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FileBytes(folder.Path("dat/bzinit.ini")), before);
    }
};

QTEST_MAIN(CaseDialogsTest)
#include "case_dialogs_test.moc"
