// "查找命例": the conditions shown again from the main window's criteria, the
// year checks and their messages, "全部", the empty store, the question
// before showing what was found, and name and category matching (letter
// case counts in a search).
#include <QCheckBox>

#include "widgets/RadioGroup.h"
#include "cases/MDataBase.h"
#include "cases/library/file_case_library.h"
#include "app/case_dialogs/TFrmSearch.h"
#include "dialog_test_support.h"

namespace {

// The warning every year row expects except the order fault. It is compared whole, including the
// \r\n break, so any change to the dialog's wording fails all of those rows at once.
const QString kYearFault = QStringLiteral(
    "年份必须在-850到2100年之间，并且没有公元0年\r\n注意：公元前用负数，比如公元前120年，就输入-120");

// A fresh program folder with an open case store, a category list in the settings, and one
// criteria struct. Each dialog in a test is built over that same struct. The tests read it after a
// search, because the dialog writes its conditions back into it, and a second dialog shows them
// again.
struct Library {
    ProgramFolder folder{false};
    MDataBase store;
    // This member is initialised from folder, so folder must stay declared above it; members are
    // built in declaration order.
    IniFile settings = folder.Settings();
    SearchCriteria criteria;
    // What the dialog searches: the library of the folder, as the window
    // opens it.
    std::unique_ptr<FileCaseLibrary> files;

    Library() {
        store.Open(folder.Folder(), 0);
        files = FileCaseLibrary::Open(folder.Folder()).value();
        // The count is 3 but only keys 1 and 3 are written. The dialog still lists three
        // categories and fills the gap at key 2 itself, which
        // opensWithTheCategoryListAndTheLastConditions checks.
        settings.WriteString("classes", "count", "3");
        settings.WriteString("classes", "1", "VIP");
        settings.WriteString("classes", "3", "朋友");
    }
    // Stores one case and returns the number AddCase gives it. Numbers follow call order from 0,
    // and every expected result below relies on that.
    int Add(const char* name, int year, bool male, int province, const char* category) {
        CaseRecord record{};
        gbk::WriteField(record.a.name, name);
        // Years are stored as passed, so callers give astronomical years: 1980 stays 1980 and 120
        // BC is -119.
        record.a.year = static_cast<int16_t>(year);
        record.a.male = male ? 1 : 0;
        record.a.province = static_cast<int16_t>(province);
        // 乙命 of the same year and the other sex, born at no known place:
        // the searches here look for 甲命.
        record.b.year = record.a.year;
        record.b.male = male ? 0 : 1;
        record.b.province = 34;
        // The category is written with its letter case kept, so "VIP" and "vip" remain different
        // values for the whole-category rows.
        gbk::WriteField(record.category, category);
        return store.AddCase(record).value();
    }
    // Cases 0 to 5 in this order. 张 appears in the names of 0, 1 and 5. The year 1980 belongs to 0
    // and 2. A category containing VIP in its exact case belongs to 0 and 4. Most expected results
    // below come from this table.
    void AddSix() {
        Add("张三", 1980, true, 0, "VIP");
        Add("张三丰", 1975, true, 1, "vip");
        Add("李四", 1980, false, 0, "朋友");
        Add("王五", -119, true, 2, "朋友");  // 120 BC
        Add("赵六", 2000, false, 0, "VIP客户");
        Add("张", 1990, false, 0, "同事");
    }
};

// These set raw text only; nothing is checked until BtnFind is clicked.
void SetYears(TFrmSearch& dialog, const QString& from, const QString& to) {
    Child<QLineEdit>(&dialog, "LedtY1")->setText(from);
    Child<QLineEdit>(&dialog, "LedtY2")->setText(to);
}

}  // namespace

class CaseSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // The name box has the focus first; Enter searches, Esc closes.
    void enterSearchesAndEscapeCloses() {
        Library lib;
        lib.AddSix();
        // The dialog is given the library, the settings, the folder and the caller's criteria,
        // which it reads on opening and updates on a search.
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* name = Child<QLineEdit>(&dialog, "Edtname");
        // The check runs after the window is active, because focus is only set once it is shown.
        QCOMPARE(QApplication::focusWidget(), name);
        name->setText(QStringLiteral("张三"));
        ScriptedMessages messages;
        // One yes is queued for the question the search asks before handing its result over.
        messages.answers = {true};
        QTest::keyClick(name, Qt::Key_Return);
        // "张三" is matched as part of a name, so it finds 张三 and 张三丰. It does not find case 5,
        // whose name 张 is shorter than the text searched for.
        QCOMPARE(dialog.Result(), std::vector<int>({0, 1}));
        TFrmSearch again(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        again.show();
        QVERIFY(QTest::qWaitForWindowActive(&again));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!again.isVisible());
        // Escape closes the dialog without a search, so there is nothing to show.
        QVERIFY(!again.ShowResult());
    }

    void opensWithTheCategoryListAndTheLastConditions() {
        Library lib;
        lib.criteria.sexOn = 1, lib.criteria.sex = 0;
        lib.criteria.yearsOn = 1, lib.criteria.yearFrom = 0, lib.criteria.yearTo = 1990;  // 1 BC to 1990
        gbk::WriteField(lib.criteria.name, "张");
        // nameMode 2 comes back as the whole-name box being ticked.
        lib.criteria.nameMode = 2;
        gbk::WriteField(lib.criteria.category, "旧类别");
        lib.criteria.categoryMode = 0;  // off: not shown
        lib.criteria.province = 2;
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("查找命例"));
        auto* categories = Child<QComboBox>(&dialog, "CboFenLei");
        // There are three entries because the settings give a count of 3.
        QCOMPARE(categories->count(), 3);
        QCOMPARE(categories->itemText(1), QStringLiteral("临时保存"));  // key "2" is missing
        // With categoryMode 0, the stored category text is not put into the box.
        QCOMPARE(categories->currentText(), QString());
        QVERIFY(!Child<QCheckBox>(&dialog, "ChkClass")->isChecked());
        auto* provinces = Child<QComboBox>(&dialog, "cbodiZ");
        // Item 0 is a blank entry for any province, so a province number n sits at item n+1. Here
        // province 2 is item 3.
        QCOMPARE(provinces->count(), 37);
        QCOMPARE(provinces->itemText(0), QString());
        QCOMPARE(provinces->currentText(), QStringLiteral("天津市"));
        // With sexOn set, sex 0 shows as item 2. Item 0 is the state that 全部 leaves behind.
        QCOMPARE(Child<RadioGroup>(&dialog, "RdoSex")->ItemIndex(), 2);
        QCOMPARE(Child<QLineEdit>(&dialog, "LedtY1")->text(), QStringLiteral("-1"));
        QCOMPARE(Child<QLineEdit>(&dialog, "LedtY2")->text(), QStringLiteral("1990"));
        QCOMPARE(Child<QLineEdit>(&dialog, "Edtname")->text(), QStringLiteral("张"));
        QVERIFY(Child<QCheckBox>(&dialog, "ChkName")->isChecked());
        // Opening alone never marks a result to show.
        QVERIFY(!dialog.ShowResult());
    }

    void yearChecks_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fault");  // empty: the search runs
        const QString order = QStringLiteral("结束年必须大于或等于起始年");
        // A single year is not treated as an open range; it gets the range warning.
        QTest::newRow("only the first") << "1980" << "" << kYearFault;
        QTest::newRow("only the second") << "" << "1980" << kYearFault;
        QTest::newRow("year 0") << "0" << "1980" << kYearFault;
        QTest::newRow("2101") << "1980" << "2101" << kYearFault;
        QTest::newRow("-851") << "-851" << "1980" << kYearFault;
        // Only digits are read as a year, so a year written in Chinese numerals is refused.
        QTest::newRow("not a number") << "一九八〇" << "1980" << kYearFault;
        // A reversed range gets its own message, not the range warning.
        QTest::newRow("1980 to 1970") << "1980" << "1970" << order;
        QTest::newRow("1980 to 1980") << "1980" << "1980" << QString();
        // Both ends of the range are accepted as they stand.
        QTest::newRow("-850 to 2100") << "-850" << "2100" << QString();
    }
    void yearChecks() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fault);
        Library lib;
        lib.AddSix();
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        dialog.show();
        SetYears(dialog, from, to);
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnFind");
        // Either way exactly one message appears: the warning, or the question before showing.
        QCOMPARE(messages.shown.size(), 1);
        if (!fault.isEmpty()) {
            CheckMessage(messages.shown[0], fault, QStringLiteral("年份错误"), MessageIcon::Warning);
            QVERIFY(dialog.isVisible());
            QVERIFY(!dialog.ShowResult());
            return;
        }
        QVERIFY(messages.shown[0].question);
        QCOMPARE(messages.shown[0].caption, QStringLiteral("提示"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Information);
        QVERIFY(dialog.ShowResult());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(lib.criteria.yearsOn, uint8_t(1));
        // Searching 1980 to 1980 finds cases 0 and 2, and that count of 2 is what the question
        // text reports.
        if (from == "1980") {
            QCOMPARE(dialog.Result(), std::vector<int>({0, 2}));
            QCOMPARE(messages.shown[0].text, QStringLiteral("共找到2条记录，要显示到命例列表中吗？"));
        } else {
            QCOMPARE(dialog.Result().size(), std::size_t(6));
            // A typed -850 means 850 BC, which is stored astronomically as -849. The range then
            // covers all six cases, including -119.
            QCOMPARE(lib.criteria.yearFrom, int16_t(-849));
        }
    }

    void aBcYearIsStoredAstronomicallyAndShownAgainAsTyped() {
        Library lib;
        lib.AddSix();
        {
            TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
            // -120 to -1 is stored as -119 to 0, so only case 3 (-119) falls inside the range.
            SetYears(dialog, "-120", "-1");
            ScriptedMessages messages;
            messages.answers = {true};
            Click(&dialog, "BtnFind");
            QCOMPARE(dialog.Result(), std::vector<int>({3}));  // 王五, 120 BC
        }
        QCOMPARE(lib.criteria.yearFrom, int16_t(-119));
        QCOMPARE(lib.criteria.yearTo, int16_t(0));
        // A new dialog turns the stored values back by one: -119 becomes -120 and 0 becomes -1.
        TFrmSearch again(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        QCOMPARE(Child<QLineEdit>(&again, "LedtY1")->text(), QStringLiteral("-120"));
        QCOMPARE(Child<QLineEdit>(&again, "LedtY2")->text(), QStringLiteral("-1"));
    }

    void nameAndCategoryConditions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wholeName");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("wholeCategory");
        QTest::addColumn<std::vector<int>>("found");
        QTest::newRow("name contains") << "张" << false << "" << false << std::vector<int>{0, 1, 5};
        QTest::newRow("whole name") << "张" << true << "" << false << std::vector<int>{5};
        // Despite the spaces around it, this finds VIP and VIP客户, so the typed category is trimmed
        // before matching. Case 1's "vip" is left out because letter case counts.
        QTest::newRow("category contains") << "" << false << " VIP " << false << std::vector<int>{0, 4};
        QTest::newRow("whole category, letter case counts") << "" << false << "vip" << true << std::vector<int>{1};
        // Both conditions must hold. 张 matches 0, 1 and 5, and only 0 has exactly "VIP".
        QTest::newRow("both") << "张" << false << "VIP" << true << std::vector<int>{0};
    }
    void nameAndCategoryConditions() {
        QFETCH(QString, name);
        QFETCH(bool, wholeName);
        QFETCH(QString, category);
        QFETCH(bool, wholeCategory);
        QFETCH(std::vector<int>, found);
        Library lib;
        lib.AddSix();
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        Child<QLineEdit>(&dialog, "Edtname")->setText(name);
        Child<QCheckBox>(&dialog, "ChkName")->setChecked(wholeName);
        // The category box takes typed text, so a category need not be one from the list.
        Child<QComboBox>(&dialog, "CboFenLei")->setEditText(category);
        Child<QCheckBox>(&dialog, "ChkClass")->setChecked(wholeCategory);
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnFind");
        QCOMPARE(dialog.Result(), found);
    }

    void clearingTheNameSwitchesItsConditionOff() {
        Library lib;
        lib.AddSix();
        gbk::WriteField(lib.criteria.name, "李");
        lib.criteria.nameMode = 1;
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        // An empty name turns the name condition off, but the stored text stays.
        Child<QLineEdit>(&dialog, "Edtname")->clear();
        Child<RadioGroup>(&dialog, "RdoSex")->SetItemIndex(1);  // 男
        // Item 1 is province 0. Males of province 0 are only case 0, because case 1 is province 1
        // and case 3 is province 2.
        Child<QComboBox>(&dialog, "cbodiZ")->setCurrentIndex(1);  // 福建省
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnFind");
        QCOMPARE(dialog.Result(), std::vector<int>({0}));
        QCOMPARE(lib.criteria.nameMode, uint8_t(0));
        QCOMPARE(gbk::ReadField(lib.criteria.name), std::string("李"));  // kept, unused
        QCOMPARE(lib.criteria.sexOn, uint8_t(1));
        QCOMPARE(lib.criteria.province, int16_t(0));
    }

    void declinedOrEmptyResultsKeepTheDialogOpen() {
        Library lib;
        lib.AddSix();
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        dialog.show();
        ScriptedMessages messages;
        // The first search is declined. The dialog stays open and keeps no result.
        messages.answers = {false};
        Click(&dialog, "BtnFind");
        QCOMPARE(messages.shown.size(), 1);
        // No condition is set, so all six cases match.
        QCOMPARE(messages.shown[0].text, QStringLiteral("共找到6条记录，要显示到命例列表中吗？"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.ShowResult());

        Child<QLineEdit>(&dialog, "Edtname")->setText(QStringLiteral("无此人"));
        // Nothing matches, so no question is asked and the empty answer queue is never reached;
        // only the information message appears.
        Click(&dialog, "BtnFind");
        QCOMPARE(messages.shown.size(), 2);
        CheckMessage(messages.shown[1], QStringLiteral("没有找到符合条件的命例。"), QStringLiteral("信息"), MessageIcon::Information);
        QVERIFY(dialog.isVisible());

        Click(&dialog, "BtnClose");
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.ShowResult());
    }

    void anEmptyStoreIsReportedBeforeSearching() {
        Library lib;
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        ScriptedMessages messages;
        // No answers are queued because none are needed: the empty store is reported before any
        // search or question.
        Click(&dialog, "BtnFind");
        QCOMPARE(messages.shown.size(), 1);
        CheckMessage(messages.shown[0], QStringLiteral("没有记录，无从查找。"), kAppTitle, MessageIcon::None);
    }

    void allClearsEveryConditionAndFindsEveryLiveCase() {
        Library lib;
        lib.AddSix();
        // Deleting case 2 leaves five live cases for 全部 to find.
        lib.store.DeleteCase(2);
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        Child<RadioGroup>(&dialog, "RdoSex")->SetItemIndex(2);
        SetYears(dialog, "1980", "1970");  // would be refused
        Child<QLineEdit>(&dialog, "Edtname")->setText(QStringLiteral("张"));
        Child<QCheckBox>(&dialog, "ChkName")->setChecked(true);
        Child<QComboBox>(&dialog, "CboFenLei")->setEditText(QStringLiteral("VIP"));
        Child<QCheckBox>(&dialog, "ChkClass")->setChecked(true);
        Child<QComboBox>(&dialog, "cbodiZ")->setCurrentIndex(5);
        ScriptedMessages messages;
        messages.answers = {false};  // "全部" declined: nothing changes
        Click(&dialog, "BtnAll");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("这将清除所有输入的条件参数，以便搜索所有命例，确定吗？"));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("提示"));
        QVERIFY(messages.shown[0].question);
        QCOMPARE(Child<QLineEdit>(&dialog, "Edtname")->text(), QStringLiteral("张"));

        // The first yes confirms clearing and the second accepts showing the result. That gives
        // three messages in total with the earlier refusal.
        messages.answers = {true, true};
        Click(&dialog, "BtnAll");
        QCOMPARE(messages.shown.size(), 3);
        QCOMPARE(messages.shown[2].text, QStringLiteral("共找到5条记录，要显示到命例列表中吗？"));
        // Case 2 is skipped because it is deleted. The reversed years were cleared, so 全部 is not
        // refused.
        QCOMPARE(dialog.Result(), std::vector<int>({0, 1, 3, 4, 5}));
        QVERIFY(dialog.ShowResult());
        QCOMPARE(Child<RadioGroup>(&dialog, "RdoSex")->ItemIndex(), 0);
        QVERIFY(Child<QLineEdit>(&dialog, "LedtY1")->text().isEmpty());
        QVERIFY(!Child<QCheckBox>(&dialog, "ChkName")->isChecked());
        QVERIFY(!Child<QCheckBox>(&dialog, "ChkClass")->isChecked());
        QCOMPARE(Child<QComboBox>(&dialog, "cbodiZ")->currentIndex(), 0);
        // The blank province entry is stored as -1.
        QCOMPARE(lib.criteria.province, int16_t(-1));
        QCOMPARE(lib.criteria.nameMode, uint8_t(0));
        QCOMPARE(lib.criteria.categoryMode, uint8_t(0));
        QCOMPARE(lib.criteria.yearsOn, uint8_t(0));
    }

    void allOnAStoreOfDeletedCasesFindsNothingAndStaysOpen() {
        Library lib;
        lib.Add("甲", 1980, true, 0, "VIP");
        lib.Add("乙", 1981, true, 0, "VIP");
        // With every case deleted the store is not empty, so the search runs, but it finds
        // nothing.
        lib.store.DeleteCase(0);
        lib.store.DeleteCase(1);
        TFrmSearch dialog(*lib.files, lib.settings, lib.folder.Folder(), lib.criteria);
        dialog.show();
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnAll");
        // The messages are the clearing question and then the not-found message; no show question
        // is asked.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1].text, QStringLiteral("没有找到符合条件的命例。"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.ShowResult());
    }
};

QTEST_MAIN(CaseSearchTest)
#include "case_search_test.moc"
