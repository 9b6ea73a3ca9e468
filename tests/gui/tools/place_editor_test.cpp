// The place editor "经纬度设置": loading, the input checks with their
// messages, and adding, changing and deleting cities in dat/dili.ini.
#include <QPushButton>

#include "widgets/messages/scripted_messages.h"
#include "gui_fixture.h"
#include "app/tool_windows/TFrmDiLi.h"

// Each test writes its own `dat/dili.ini` into a fresh program folder and reads the result back
// through `folder.Places()`, so no test depends on another's file.
class PlaceEditorTest : public QObject {
    Q_OBJECT

    void SetBoxes(TFrmDiLi& editor, const char* lonDeg, const char* lonMin, const char* latDeg, const char* latMin) {
        // `SetBoxes` fills longitude degrees and minutes, then latitude degrees and minutes; its
        // callers pass UTF-8 bytes.
        Child<QLineEdit>(&editor, "LedtJingDu")->setText(QString::fromUtf8(lonDeg));
        Child<QLineEdit>(&editor, "LedtJingFen")->setText(QString::fromUtf8(lonMin));
        Child<QLineEdit>(&editor, "LedtWeiDu")->setText(QString::fromUtf8(latDeg));
        Child<QLineEdit>(&editor, "LedtWeiFen")->setText(QString::fromUtf8(latMin));
    }
    // The click runs the button's handler synchronously, so the file and the recorded messages can
    // be read right after it.
    void Click(TFrmDiLi& editor, const char* button) { Child<QPushButton>(&editor, button)->click(); }

    // Lines end in CRLF; values read `lonDeg:lonMin*latDeg:latMin`. 厦门市 holds a value that is not
    // in that form, and 北京市 is a second section placed after 福建省.
    const char* sample = "[福建省]\r\n福州市=119:18*26:5\r\n厦门市=坏了\r\n漳州市=117:39*24:31\r\n[北京市]\r\n东城区=116:25*39:55\r\n";

private slots:
    // The province list has 35 entries whatever the file holds; 福建省 is chosen, with its three
    // cities, and the boxes show the first city's value, split into four numbers.
    void opensOnFujianWithItsFirstCity() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        QCOMPARE(editor.windowTitle(), QStringLiteral("经纬度设置"));
        auto* provinces = Child<QComboBox>(&editor, "CboSheng");
        QCOMPARE(provinces->count(), 35);
        QCOMPARE(provinces->currentText(), QStringLiteral("福建省"));
        auto* cities = Child<QComboBox>(&editor, "CboShi");
        QCOMPARE(cities->count(), 3);
        QCOMPARE(cities->currentText(), QStringLiteral("福州市"));
        QCOMPARE(Child<QLineEdit>(&editor, "LedtJingDu")->text(), QStringLiteral("119"));
        QCOMPARE(Child<QLineEdit>(&editor, "LedtJingFen")->text(), QStringLiteral("18"));
        QCOMPARE(Child<QLineEdit>(&editor, "LedtWeiDu")->text(), QStringLiteral("26"));
        QCOMPARE(Child<QLineEdit>(&editor, "LedtWeiFen")->text(), QStringLiteral("5"));
        // A damaged value shows as 120° 0′, 30° 0′.
        cities->setCurrentIndex(1);
        // Changing the index does not reload the boxes here; the test calls `CboShiClick` itself
        // to load the chosen city.
        editor.CboShiClick();
        QCOMPARE(Child<QLineEdit>(&editor, "LedtJingDu")->text(), QStringLiteral("120"));
        QCOMPARE(Child<QLineEdit>(&editor, "LedtWeiDu")->text(), QStringLiteral("30"));
        provinces->setCurrentIndex(2);  // 天津市: no section
        // 天津市 has no section in the file, so `CboShengClick` leaves the city list empty.
        editor.CboShengClick();
        QCOMPARE(cities->count(), 0);
    }

    // The rows show that the degree limits are exclusive: ±180 longitude and 90 latitude are
    // refused, as are minutes of 60, an empty minutes box and a non-number. Each row names the
    // message of the coordinate that fails.
    void inputChecksRefuseWithTheirMessage_data() {
        QTest::addColumn<QString>("lonDeg");
        QTest::addColumn<QString>("lonMin");
        QTest::addColumn<QString>("latDeg");
        QTest::addColumn<QString>("latMin");
        QTest::addColumn<QString>("message");
        const QString lon = QStringLiteral("经度在-180到180之间，分数在0-60之间");
        const QString lat = QStringLiteral("纬度在-90到90之间，分数在0-60之间");
        QTest::newRow("180") << "180" << "0" << "30" << "0" << lon;
        QTest::newRow("-180") << "-180" << "0" << "30" << "0" << lon;
        QTest::newRow("lon minutes 60") << "120" << "60" << "30" << "0" << lon;
        QTest::newRow("lon not a number") << "东" << "0" << "30" << "0" << lon;
        QTest::newRow("90") << "120" << "0" << "90" << "0" << lat;
        QTest::newRow("lat minutes empty") << "120" << "0" << "30" << "" << lat;
    }
    void inputChecksRefuseWithTheirMessage() {
        QFETCH(QString, lonDeg);
        QFETCH(QString, lonMin);
        QFETCH(QString, latDeg);
        QFETCH(QString, latMin);
        QFETCH(QString, message);
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        // The stored value is read before the editor opens, so the test can show that a refused
        // edit writes nothing.
        const std::string before = folder.Places().ReadString("福建省", "福州市", "");
        TFrmDiLi editor(folder.Folder());
        // Made after the editor, so the recorded messages are the ones raised by the click.
        ScriptedMessages messages;
        // The `QByteArray` temporaries live until `SetBoxes` returns, so the `const char*` values
        // it reads stay valid.
        SetBoxes(editor, lonDeg.toUtf8(), lonMin.toUtf8(), latDeg.toUtf8(), latMin.toUtf8());
        Click(editor, "BtnEdit");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, message);
        QCOMPARE(messages.shown[0].caption, QStringLiteral("输入错误"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(folder.Places().ReadString("福建省", "福州市", ""), before);
    }

    void editWritesTheParsedNumbers() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        // A leading blank (" 7") and a leading zero ("05") are dropped when parsed: the file gets
        // `-120:30*7:5`.
        SetBoxes(editor, "-120", "30", " 7", "05");
        Click(editor, "BtnEdit");
        QCOMPARE(folder.Places().ReadString("福建省", "福州市", ""), std::string("-120:30*7:5"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("完成"));
        // Success is reported under the application title, not under an error caption.
        QCOMPARE(messages.shown[0].caption, kAppTitle);
    }

    void addAppendsAndOverwritesOnlyWhenAllowed() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        auto* cities = Child<QComboBox>(&editor, "CboShi");
        auto* name = Child<QLineEdit>(&editor, "LedtShiName");

        name->clear();
        // With an empty name, Add returns without a message or a write.
        Click(editor, "BtnAdd");  // no name: nothing happens
        QVERIFY(messages.shown.isEmpty());

        // 市县名 is appended as the fourth city and written as `118:5*24:30`.
        name->setText(QStringLiteral("市县名"));  // the preset text is a name like any other
        SetBoxes(editor, "118", "5", "24", "30");
        Click(editor, "BtnAdd");
        QCOMPARE(cities->count(), 4);
        QCOMPARE(cities->itemText(3), QStringLiteral("市县名"));
        QCOMPARE(folder.Places().ReadString("福建省", "市县名", ""), std::string("118:5*24:30"));
        // `takeFirst` removes the report, so the later `isEmpty` checks see only new messages.
        QCOMPARE(messages.shown.takeFirst().text, QStringLiteral("完成"));

        name->setText(QStringLiteral("漳州市"));
        SetBoxes(editor, "100", "0", "20", "0");
        // The scripted answer "no" to the overwrite question leaves 漳州市's old value in the file.
        messages.answers = {false};
        Click(editor, "BtnAdd");
        ShownMessage question = messages.shown.takeFirst();
        QVERIFY(question.question);
        QCOMPARE(question.text, QStringLiteral("已有这个地方的地理数据，要覆盖吗？"));
        QCOMPARE(question.caption, QStringLiteral("注意"));
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(folder.Places().ReadString("福建省", "漳州市", ""), std::string("117:39*24:31"));

        messages.answers = {true};
        // Answering "yes" overwrites the value in place. The list keeps four entries and the
        // section four keys: the three from the sample plus 市县名.
        Click(editor, "BtnAdd");
        QCOMPARE(folder.Places().ReadString("福建省", "漳州市", ""), std::string("100:0*20:0"));
        QCOMPARE(cities->count(), 4);  // not listed twice
        QCOMPARE(folder.Places().ReadSection("福建省").size(), std::size_t(4));
    }

    void namesThatWouldBreakTheFileAreRefused() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        // `=` splits each line into key and value, so a name holding it is refused and the section
        // keeps its three keys.
        Child<QLineEdit>(&editor, "LedtShiName")->setText(QStringLiteral("a=b"));
        Click(editor, "BtnAdd");
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].caption, QStringLiteral("输入错误"));
        QCOMPARE(folder.Places().ReadSection("福建省").size(), std::size_t(3));
    }

    // 한국😀x would be stored as ???x: refused, naming what cannot be stored.
    void namesThatGbkCannotHoldAreRefused() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        // The whole file is serialized before the editor opens, so the final comparison proves
        // that nothing was written.
        const std::string before = folder.Places().Snapshot().Serialize();
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        Child<QLineEdit>(&editor, "LedtShiName")->setText(QStringLiteral("한국😀x"));
        SetBoxes(editor, "119", "18", "26", "5");
        Click(editor, "BtnAdd");
        QCOMPARE(messages.shown.size(), 1);
        // The message quotes only the characters that cannot be stored, 한국😀; the `x` is left out
        // of the quote.
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("“한국😀”无法保存：数据文件用GBK编码，容不下这些字符，请删去或改用别的字。"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(Child<QComboBox>(&editor, "CboShi")->count(), 3);
        QCOMPARE(folder.Places().Snapshot().Serialize(), before);
    }

    // A city the file no longer holds (changed behind the editor's back) is
    // not reported as deleted.
    void deletionThatDoesNotReachTheFileSaysSo() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        // The file is rewritten after the editor has loaded the sample, so 福州市 is still in the
        // list but no longer in the file.
        folder.WriteGbk("dat/dili.ini", "[福建省]\r\n漳州市=117:39*24:31\r\n");
        messages.answers = {true};
        Click(editor, "BtnDelete");  // 福州市, the first city
        // The first message is the confirmation question and the second is the error; the list
        // keeps all three cities.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[1].caption, QStringLiteral("错误"));
        QCOMPARE(Child<QComboBox>(&editor, "CboShi")->count(), 3);
    }

    void nameBoxTakesTenGbkBytes() {
        ProgramFolder folder(false);
        TFrmDiLi editor(folder.Folder());
        auto* name = Child<QLineEdit>(&editor, "LedtShiName");
        // Six characters are cut to five, which is ten bytes at two GBK bytes per character.
        name->setText(QStringLiteral("一二三四五六"));
        QCOMPARE(name->text(), QStringLiteral("一二三四五"));
    }

    void deleteAsksAndShiftsTheFollowingCities() {
        ProgramFolder folder(false);
        folder.WriteGbk("dat/dili.ini", sample);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        auto* cities = Child<QComboBox>(&editor, "CboShi");
        // 厦门市, the middle city, so that deleting it shows 漳州市 moving up.
        cities->setCurrentIndex(1);
        messages.answers = {false};
        Click(editor, "BtnDelete");
        QCOMPARE(messages.shown.size(), 1);
        // The question names the province and the city together.
        QCOMPARE(messages.shown[0].text, QStringLiteral("确定要删除\"福建省厦门市\"吗？"));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("注意"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(cities->count(), 3);

        messages.answers = {true};
        Click(editor, "BtnDelete");
        // After the "yes" answer, 漳州市 takes index 1 both in the list and among the section's keys
        // in the file.
        QCOMPARE(cities->count(), 2);
        QCOMPARE(cities->itemText(1), QStringLiteral("漳州市"));
        const auto keys = folder.Places().ReadSection("福建省");
        QCOMPARE(keys.size(), std::size_t(2));
        QCOMPARE(keys[1], std::string("漳州市"));
        QCOMPARE(messages.shown.last().text, QStringLiteral("完成"));
    }

    // With no file the list starts empty. The first Add writes the city under 福建省, the province
    // the editor opens on, and so creates the file.
    void missingFileIsCreatedByTheFirstCity() {
        ProgramFolder folder(false);
        TFrmDiLi editor(folder.Folder());
        ScriptedMessages messages;
        QCOMPARE(Child<QComboBox>(&editor, "CboShi")->count(), 0);
        Child<QLineEdit>(&editor, "LedtShiName")->setText(QStringLiteral("福州市"));
        SetBoxes(editor, "119", "18", "26", "5");
        Click(editor, "BtnAdd");
        QCOMPARE(folder.Places().ReadString("福建省", "福州市", ""), std::string("119:18*26:5"));
    }
};

// The `.moc` include is needed because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(PlaceEditorTest)
#include "place_editor_test.moc"
