// Births abroad in the windows: "海外" after "未知地" in every province list,
// the search by name that sets both combos, saved cases whose province
// indexes keep their meaning (a place abroad found again by its name), a
// birth abroad computed in the main window, and the place editor's cities
// abroad with their zones in a section of their own.
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "app/case_dialogs/TFrmInfo.h"
#include "app/case_dialogs/TFrmSearch.h"
#include "app/main/TFrmMain.h"
#include "app/tool_windows/TFrmDiLi.h"
#include "cases/MDataBase.h"
#include "cases/library/file_case_library.h"
#include "dialog_test_support.h"
#include "engine/places/place_list.h"
#include "widgets/birth/BirthPanel.h"
#include "widgets/birth/PlaceSearchButton.h"

namespace {

const QString kAbroad = QStringLiteral("海外");

// The city list's index of a place abroad, as a birth panel lists it.
int AbroadIndex(QComboBox* cities, const QString& name) {
    const int index = cities->findText(name);
    if (index < 0) qFatal("no place abroad %s", qPrintable(name));
    return index;
}

// The main window fills its combos when it is first shown.
void Show(TFrmMain& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The search popup of a button: what typing `query` offers, then the first one chosen.
QStringList SearchAndChoose(PlaceSearchButton* button, const QString& query) {
    button->click();
    button->Query(query);
    const QStringList offered = button->Offered();
    button->Choose(0);
    return offered;
}

}  // namespace

class BirthplacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void everyProvinceListEndsWithAbroad() {
        ProgramFolder folder;
        TFrmMain window(folder.Folder());
        Show(window);
        for (const char* name : {"cbodiZ", "cbodiZ2"}) {
            auto* provinces = Child<QComboBox>(&window, name);
            QCOMPARE(provinces->count(), 36);
            QCOMPARE(provinces->itemText(34), QStringLiteral("未知地"));
            QCOMPARE(provinces->itemText(35), kAbroad);
        }
        TFrmInfo details(folder.Folder(), CaseRecord{});
        QCOMPARE(Child<QComboBox>(&details, "cbodiZ")->itemText(35), kAbroad);
        auto library = FileCaseLibrary::Open(folder.Folder()).value();
        IniFile settings = folder.Settings();
        SearchCriteria criteria;
        criteria.province = 35;
        TFrmSearch search(*library, settings, folder.Folder(), criteria);
        QCOMPARE(Child<QComboBox>(&search, "cbodiZ")->itemText(36), kAbroad);  // after the blank item
        QCOMPARE(Child<QComboBox>(&search, "cbodiZ")->currentText(), kAbroad);
        TFrmDiLi editor(folder.Folder());
        auto* editorProvinces = Child<QComboBox>(&editor, "CboSheng");
        QCOMPARE(editorProvinces->itemText(editorProvinces->count() - 1), kAbroad);
        QCOMPARE(editorProvinces->findText(QStringLiteral("未知地")), -1);  // it has no section
    }

    void searchSetsBothCombos() {
        ProgramFolder folder;
        TFrmMain window(folder.Folder());
        Show(window);
        QCOMPARE(SearchAndChoose(Child<PlaceSearchButton>(&window, "PlaceSearch"), QStringLiteral("梁平")).first(),
                 QStringLiteral("重庆市 梁平区"));
        QCOMPARE(Child<QComboBox>(&window, "cbodiZ")->currentText(), QStringLiteral("重庆市"));
        QCOMPARE(Child<QComboBox>(&window, "cbodiC")->currentText(), QStringLiteral("梁平区"));

        // Typed into the popup's line and chosen with the Enter key.
        auto* button = Child<PlaceSearchButton>(&window, "PlaceSearch2");
        button->click();
        auto* line = Child<QLineEdit>(button, "PlaceSearchLine");
        QTest::keyClicks(line, QStringLiteral("york"));
        QCOMPARE(button->Offered().first(), QStringLiteral("美国 纽约"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(Child<QComboBox>(&window, "cbodiZ2")->currentText(), kAbroad);
        QCOMPARE(Child<QComboBox>(&window, "cbodiC2")->currentText(), QStringLiteral("美国 纽约"));
        // Down picks the next place offered.
        button->click();
        QTest::keyClicks(line, QStringLiteral("port"));  // Port Moresby, Port of Spain …
        QTest::keyClick(line, Qt::Key_Down);
        const QString second = button->Offered().at(1);
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(Child<QComboBox>(&window, "cbodiC2")->currentText(), second);

        TFrmInfo details(folder.Folder(), CaseRecord{});
        SearchAndChoose(Child<PlaceSearchButton>(&details, "PlaceSearch"), QStringLiteral("悉尼"));
        QCOMPARE(Child<QComboBox>(&details, "cbodiZ")->currentText(), kAbroad);
        QCOMPARE(Child<QComboBox>(&details, "cbodiC")->currentText(), QStringLiteral("澳大利亚 悉尼"));

        // The case search is by province: the place found sets it.
        auto library = FileCaseLibrary::Open(folder.Folder()).value();
        IniFile settings = folder.Settings();
        SearchCriteria criteria;
        TFrmSearch search(*library, settings, folder.Folder(), criteria);
        SearchAndChoose(Child<PlaceSearchButton>(&search, "PlaceSearch"), QStringLiteral("梁平"));
        QCOMPARE(Child<QComboBox>(&search, "cbodiZ")->currentText(), QStringLiteral("重庆市"));
    }

    // Cases saved with every province index, read back from the store into
    // a birth panel as opening a case does: 0 … 34 keep province and city;
    // a place abroad is found by the name in its place text, also when its
    // stored index now points elsewhere.
    void storedProvinceIndexesKeepTheirMeaning() {
        ProgramFolder folder;
        BirthPanel panel(0, places::PlaceFilePath(folder.Folder()));
        panel.FillCombos();
        MDataBase store;
        QVERIFY(store.Open(folder.Folder(), 0));
        for (int province = 0; province < places::kProvinceCount; ++province) {
            CaseRecord record{};
            gbk::WriteField(record.a.name, "某人");
            record.a.year = 1990, record.a.month = 7, record.a.day = 4, record.a.hour = 10;
            record.a.province = static_cast<int16_t>(province);
            record.a.city = province == places::kAbroadProvince ? 0 : 1;
            gbk::WriteField(record.a.place, province == places::kAbroadProvince ? "海外-美国 纽约" : "旧地名");
            const int number = store.AddCase(record).value();
            CaseRecord read{};
            QVERIFY(store.ReadCase(number, read));
            QCOMPARE(read.a.province, int16_t(province));

            panel.ShowPerson(read.a);
            BirthData birth{};
            QVERIFY(panel.ReadPanel(birth));
            QCOMPARE(birth.province, int16_t(province));
            const std::string place = gbk::ReadField(birth.place);
            if (province == places::kNoPlaceProvince) {
                QCOMPARE(place, std::string("未知"));
            } else if (province == places::kAbroadProvince) {
                QCOMPARE(place, std::string("海外-美国 纽约"));
                QCOMPARE(int(birth.city), AbroadIndex(Child<QComboBox>(&panel, "cbodiC"), QStringLiteral("美国 纽约")));
                QVERIFY(birth.longitude < -73.9f && birth.longitude > -74.1f);
            } else {
                QCOMPARE(birth.city, int16_t(1));
                QCOMPARE(place.rfind(std::string(places::kProvinces[province]) + "-", 0), 0u);
            }
        }
    }

    void aBirthAbroadIsComputedOnItsZonesClock() {
        ProgramFolder folder;
        TFrmMain window(folder.Folder());
        Show(window);
        Child<QLineEdit>(&window, "EdtYear")->setText("1990");
        Child<QComboBox>(&window, "cbom")->setCurrentIndex(6);
        Child<QComboBox>(&window, "cbod")->setCurrentIndex(3);
        Child<QComboBox>(&window, "cbos")->setCurrentIndex(10);
        Child<QComboBox>(&window, "cbomin")->setCurrentIndex(0);
        SearchAndChoose(Child<PlaceSearchButton>(&window, "PlaceSearch"), QStringLiteral("纽约"));
        Child<QLineEdit>(&window, "EdtYear2")->setText("1992");
        ScriptedMessages messages;
        Child<QPushButton>(&window, "BtnPai")->click();
        QVERIFY(messages.shown.isEmpty());
        const QString report = Child<QTextEdit>(&window, "Redtbazi")->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("出生地:美国 纽约（America/New_York，当地时间 10时00分，夏令时）。")),
                 qPrintable(report.left(300)));
        QVERIFY(report.contains(QStringLiteral("出生公历：1990年7月4日9时0分(当地标准时间)，星期三。")));
    }

    void detailsWriteTheTextOfANewPlaceAbroad() {
        ProgramFolder folder;
        CaseRecord record{};
        gbk::WriteField(record.a.name, "某人");
        gbk::WriteField(record.note, "备注");
        record.a.year = 1990, record.a.month = 1, record.a.day = 1;
        record.a.province = 35, record.a.city = 0;
        gbk::WriteField(record.a.place, "海外-美国 纽约");
        TFrmInfo dialog(folder.Folder(), record);
        auto* cities = Child<QComboBox>(&dialog, "cbodiC");
        QCOMPARE(cities->currentText(), QStringLiteral("美国 纽约"));  // by its name, not the stored index 0
        cities->setCurrentIndex(AbroadIndex(cities, QStringLiteral("英国 伦敦")));
        ScriptedMessages messages;
        messages.answers = {true};
        Click(&dialog, "BtnSave");
        QCOMPARE(gbk::ReadField(dialog.Record().a.place), std::string("海外-英国 伦敦"));
        QCOMPARE(int(dialog.Record().a.city), AbroadIndex(cities, QStringLiteral("英国 伦敦")));
        QVERIFY(std::abs(dialog.Record().a.latitude - 51.5167f) < 0.01f);
    }

    void theEditorAddsACityAbroadWithItsZone() {
        ProgramFolder folder;
        const std::string shipped = FileBytes(folder.Path("dat/dili.ini"));
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        auto* provinces = Child<QComboBox>(&editor, "CboSheng");
        provinces->setCurrentIndex(provinces->findText(kAbroad));
        editor.CboShengClick();
        auto* zones = Child<QComboBox>(&editor, "CboZone");
        QVERIFY(zones->isEnabled());
        QCOMPARE(Child<QComboBox>(&editor, "CboShi")->count(), 0);
        Child<QLineEdit>(&editor, "LedtShiName")->setText(QStringLiteral("槟城"));
        Child<QLineEdit>(&editor, "LedtJingDu")->setText("100");
        Child<QLineEdit>(&editor, "LedtJingFen")->setText("20");
        Child<QLineEdit>(&editor, "LedtWeiDu")->setText("5");
        Child<QLineEdit>(&editor, "LedtWeiFen")->setText("25");

        // Without a zone the city's clocks are unknown: refused.
        zones->setEditText(QStringLiteral("吉隆"));
        Click(&editor, "BtnAdd");
        CheckMessage(messages.shown.takeFirst(), QStringLiteral("请从时区列表中选定这个海外城市的时区"),
                     QStringLiteral("输入错误"), MessageIcon::Error);
        QVERIFY(!folder.Places().SectionExists("海外"));

        zones->setCurrentIndex(zones->findData(QStringLiteral("Asia/Kuala_Lumpur")));
        QCOMPARE(zones->currentText(), QStringLiteral("马来西亚 吉隆坡（Asia/Kuala_Lumpur）"));
        Click(&editor, "BtnAdd");
        QCOMPARE(messages.shown.takeFirst().text, QStringLiteral("完成"));
        IniFile file = folder.Places();
        QCOMPARE(file.ReadString("海外", "槟城", ""), std::string("100:20*5:25"));
        QCOMPARE(file.ReadString("海外时区", "槟城", ""), std::string("Asia/Kuala_Lumpur"));

        // An older reader finds what it always found: the sections of the
        // provinces it knows are as they were, and every value of every
        // province's section reads with the old grammar.
        const IniDocument before = IniDocument::Parse(shipped), after = file.Snapshot();
        for (int p = 0; p < places::kNoPlaceProvince; ++p)
            QVERIFY(before.ReadSectionValues(places::kProvinces[p]) == after.ReadSectionValues(places::kProvinces[p]));
        for (int p = 0; p < places::kProvinceCount; ++p)
            for (const auto& [key, value] : after.ReadSectionValues(places::kProvinces[p])) {
                places::PlaceValue parsed;
                QVERIFY2(places::ParsePlaceValue(value, parsed), (key + "=" + value).c_str());
            }

        // The birth panels list it by its zone's country.
        BirthPanel panel(0, places::PlaceFilePath(folder.Folder()));
        panel.FillCombos();
        panel.SelectPlace(35, 0);
        QVERIFY(Child<QComboBox>(&panel, "cbodiC")->findText(QStringLiteral("马来西亚 槟城")) >= 0);

        // Chosen again, the city shows its zone; deleted, both keys go.
        auto* cities = Child<QComboBox>(&editor, "CboShi");
        zones->setCurrentIndex(-1);
        cities->setCurrentIndex(0);
        editor.CboShiClick();
        QCOMPARE(zones->currentData().toString(), QStringLiteral("Asia/Kuala_Lumpur"));
        messages.answers = {true};
        Click(&editor, "BtnDelete");
        QCOMPARE(messages.shown.takeLast().text, QStringLiteral("完成"));
        QCOMPARE(folder.Places().ReadString("海外", "槟城", "gone"), std::string("gone"));
        QCOMPARE(folder.Places().ReadString("海外时区", "槟城", "gone"), std::string("gone"));
    }
};

QTEST_MAIN(BirthplacesTest)
#include "birthplaces_test.moc"
