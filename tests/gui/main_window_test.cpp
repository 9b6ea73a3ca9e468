// The main window's compute command: both panels read into birth records,
// every input fault with its message and focus, the same-sex question, the
// engine's report in the view with its styling, the picture, "未知地".
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "app/main/ChartPictureWidget.h"
#include "app/main/TFrmMain.h"
#include "widgets/UpDownButtons.h"
#include "widgets/messages/scripted_messages.h"
#include "report/CBaZiEx.h"
#include "gui_fixture.h"
#include "report_looks.h"
#include "tree_nodes.h"
#include "engine/places/place_list.h"
#include "widgets/chart_picture/chart_picture_painting.h"
#include "widgets/chart_picture/festive_background.h"
#include "widgets/fonts.h"

namespace {

// Message for any rejected year, shown after the panel's name ("甲命" or "乙命"). The fault table uses
// it for 0, 2101, -851, text that is not a number, and an empty box.
const QString kYearFault = QStringLiteral(
    "年份必须在-850到2100年之间，并且没有公元0年\r\n注意：公元前用负数，比如公元前120年，就输入-120");

// A shown main window on its own program folder.
struct Window {
    // Declared before the window so it is built first and outlives it; the window's constructor
    // takes this folder's path.
    ProgramFolder folder;
    TFrmMain window{folder.Folder()};
    // Shows the window and waits until it is exposed, so later size, focus and picture checks see
    // real geometry.
    Window() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    template <typename T>
    T* Get(const char* name) { return Child<T>(&window, name); }
    // One panel's birth data; suffix "" for 甲命, "2" for 乙命.
    void Enter(const QString& suffix, const QString& name, const QString& year, int month, int day, int hour,
               int minute, bool male, int province, int city) {
        // Builds the child's object name from its base and the panel suffix, e.g. "EdtYear" + "2"
        // gives "EdtYear2"; Latin-1 because object names are byte strings.
        auto get = [&](const char* base) { return (QString::fromLatin1(base) + suffix).toLatin1(); };
        Get<QLineEdit>(get("Edtname"))->setText(name);
        Get<QLineEdit>(get("EdtYear"))->setText(year);
        // Month and day boxes start at 1, so month 5 is index 4 and day 17 is index 16.
        Get<QComboBox>(get("cbom"))->setCurrentIndex(month - 1);
        Get<QComboBox>(get("cbod"))->setCurrentIndex(day - 1);
        // Hour and minute boxes start at 0, so the index equals the value: hour 8 is index 8.
        Get<QComboBox>(get("cbos"))->setCurrentIndex(hour);
        Get<QComboBox>(get("cbomin"))->setCurrentIndex(minute);
        Get<QRadioButton>(get(male ? "Rdona" : "Rdonv"))->setChecked(true);
        auto* provinces = Get<QComboBox>(get("cbodiZ"));
        provinces->setCurrentIndex(province);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice;
        // the window refills the city box on it, so the city index is set only afterwards.
        emit provinces->activated(province);
        Get<QComboBox>(get("cbodiC"))->setCurrentIndex(city);
    }
    void EnterCouple() {
        // 甲 is a man born 1980-05-17 08:30 at province 0, city 0; 乙 below is a woman, so the
        // same-sex question is not asked.
        Enter("", QStringLiteral("张三"), "1980", 5, 17, 8, 30, true, 0, 0);
        Enter("2", QStringLiteral("李四"), "1982", 11, 3, 22, 5, false, 1, 2);
    }
    void Compute() { Get<QPushButton>("BtnPai")->click(); }
    QTextEdit* View() { return Get<QTextEdit>("Redtbazi"); }
};

// Every text of the picture stands on the paper between the brush stroke,
// the frame and the rolls, at the picture's size on screen.
bool TextsOnThePaper(const ChartPictureWidget& picture) {
    // The writing area of the festive background for the widget's current size, where every text
    // must fall.
    const QRectF paper = FestiveWritingArea(picture.size());
    // Lays the picture out at the same size; an empty layout counts as failure, so a picture that
    // draws nothing does not pass.
    const std::vector<PictureText> texts = LayOutChartPicture(picture.Picture(), picture.size(), kDefaultFontName);
    return !texts.empty() &&
           std::all_of(texts.begin(), texts.end(), [&](const PictureText& t) { return paper.contains(t.box); });
}

}  // namespace

// Each slot builds its own Window and folder, so no slot depends on what another left behind.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any window is built, so every later font measurement uses the substitutes.
    void initTestCase() { InstallFontSubstitutes(); }

    void layoutAndTitle() {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("澄岚八字合婚V1.0 - 本机命例库"));
        auto* tree = w.Get<QTreeView>("Tree");
        // A fresh folder holds no cases, so the tree has only its root.
        QCOMPARE(tree->model()->rowCount(), 1);
        QCOMPARE(RootOf(tree).text(), QStringLiteral("本机命例库"));
        QCOMPARE(w.Get<QWidget>("ImgBaZi")->width(), 118);
        QCOMPARE(w.Get<QWidget>("InputBar")->height(), 56);
        QVERIFY(w.View()->toPlainText().isEmpty());
        // 乙命's hour box: 24 entries where index equals the hour; 23 and 0 both fall in 子 and each
        // later branch covers two hours, e.g. 1 and 2 are 丑.
        auto* hours = w.Get<QComboBox>("cbos2");
        QCOMPARE(hours->count(), 24);
        QCOMPARE(hours->itemText(0), QStringLiteral("0时子"));
        QCOMPARE(hours->itemText(1), QStringLiteral("1时丑"));
        QCOMPARE(hours->itemText(2), QStringLiteral("2时丑"));
        QCOMPARE(hours->itemText(21), QStringLiteral("21时亥"));
        QCOMPARE(hours->itemText(23), QStringLiteral("23时子"));
        QCOMPARE(w.Get<QComboBox>("cbomin")->itemText(59), QStringLiteral("59分"));
        // 36 province entries; index 34 is the one with only "未知地" in the test below.
        QCOMPARE(w.Get<QComboBox>("cbodiZ")->count(), 36);
        QStringList menus;
        // Collects the top-level menu titles in their order on the bar.
        for (QAction* a : w.window.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{"文件(&F)", "命理知识(&S)", "辅助工具(&T)", "选项(&O)", "帮助(&H)"}));
    }

    void computeShowsTheStyledReportAndThePicture() {
        Window w;
        // Catches every message box the window raises; shown records them, and answers supplies
        // replies to questions.
        ScriptedMessages messages;
        w.EnterCouple();
        w.Compute();
        // On failure prints the first message; value(0) gives an empty entry when nothing was
        // shown.
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.value(0).text));
        QVERIFY(w.window.ChartReady());
        QVERIFY(w.Get<QPushButton>("BtnPai")->isEnabled());

        const CBaZiEx& engine = *w.window.Engine();
        QVERIFY(engine.report.empty());  // moved into the view
        // viewText keeps the text that went into the view, so styling can be checked against the
        // engine's spans.
        const QString text = QString::fromStdString(engine.viewText);
        // ViewText turns the engine's text into the form the view's plain text is compared with.
        QCOMPARE(w.View()->toPlainText(), ViewText(engine.viewText));
        QVERIFY(w.View()->toPlainText().startsWith(QStringLiteral("甲命八字：")));
        CompareLooks(*w.View()->document(), ExpectedLooks(text, engine.viewSpans, 12), engine.viewLeftIndent);
        // A failed comparison inside CompareLooks only marks the test failed; returning here stops
        // a cascade of follow-on failures.
        if (QTest::currentTestFailed()) return;
        // The first character is the heading "甲命八字：", expected blue and bold.
        const Look heading = LookAt(*w.View()->document(), 0);
        QCOMPARE(heading.colour, QColor(0, 0, 255));
        QVERIFY(heading.bold);

        const ChartPicture& picture = w.Get<ChartPictureWidget>("ImgBaZi")->Picture();
        QVERIFY(picture.valid);
        // 甲 is male and 乙 female in EnterCouple, so the picture's words are 乾造 then 坤造.
        QCOMPARE(picture.sexWord[0], std::string("乾造"));
        QCOMPARE(picture.sexWord[1], std::string("坤造"));
        QCOMPARE(picture.pillars[0][0], std::string("庚申"));  // 1980
        QCOMPARE(picture.pillars[1][0], std::string("壬戌"));  // 1982

        uint8_t pillars[4], engineLast[4];
        // The window's last pillars must equal the engine's; 乙命 is computed after 甲命, so the year
        // byte is 乙's.
        w.window.LastPillars(pillars);
        engine.LastPillars(engineLast);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(pillars), 4), QByteArray(reinterpret_cast<char*>(engineLast), 4));
        QCOMPARE(pillars[0], uint8_t(59));  // 乙命's year 壬戌
    }

    void afterComputingTheFocusIsInTheReportViewNotOnTheSaveButton() {
        Window w;
        ScriptedMessages messages;
        // The window must be active for QApplication::focusWidget to report its focus.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.EnterCouple();
        auto* compute = w.Get<QPushButton>("BtnPai");
        // Presses Space on the focused button, as a keyboard user would, rather than calling
        // click.
        compute->setFocus();
        QTest::keyClick(compute, Qt::Key_Space);
        QVERIFY(w.window.ChartReady());
        // After computing, focus moves from the button to the report view.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.View()));
        // Enter now goes to the report; no category dialog, no new case.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(messages.shown.isEmpty());
        // Return went to the view, so no case was stored.
        QCOMPARE(w.window.Store().CaseCount(), 0);
        // The button is enabled again and reached by the keyboard as before.
        QVERIFY(compute->isEnabled());
        QVERIFY(compute->focusPolicy() & Qt::TabFocus);
    }

    void theFirstRunOpensReadableAndThePictureClearsTheRolls() {
        Window w;
        const QSize size = w.window.size();
        // On failure the message shows the actual size, e.g. "1000x580".
        QVERIFY2(size.width() >= 1024 && size.height() >= 600, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        // With its frame and the desktop's panel it fits a 1366 × 768 screen.
        QVERIFY(w.window.frameGeometry().right() < 1366 && size.height() <= 700);
        auto* picture = w.Get<ChartPictureWidget>("ImgBaZi");
        w.EnterCouple();
        w.Compute();
        QVERIFY(TextsOnThePaper(*picture));
        // However small the user makes it.
        w.window.resize(400, 400);
        QTRY_VERIFY(w.window.height() > 400);
        QVERIFY(TextsOnThePaper(*picture));
    }

    // With showReport set to 0 the engine computes without replacing the view, while the picture
    // still updates.
    void savedReportModeLeavesTheViewAlone() {
        Window w;
        ScriptedMessages messages;
        w.View()->setPlainText(QStringLiteral("存档命稿"));
        BirthData a{}, b{};
        // Records built by hand: person 0 is 甲 and 1 is 乙, names written as GBK fields, and
        // province 34 with the fixed 120°, 30° used for an unknown place.
        a.person = 0, b.person = 1;
        gbk::WriteField(a.name, "甲"), gbk::WriteField(b.name, "乙");
        a.year = 1990, a.month = 5, a.day = 3, a.hour = 12, a.male = 1;
        b.year = 1991, b.month = 6, b.day = 4, b.hour = 13, b.male = 0;
        a.province = b.province = 34;
        a.longitude = b.longitude = 120.0f, a.latitude = b.latitude = 30.0f;
        CBaZiEx& engine = *w.window.Engine();
        engine.showReport = 0;
        QVERIFY(engine.ComputeCouple(a, b));
        w.window.ShowEngineResult();
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("存档命稿"));
        QVERIFY(w.Get<ChartPictureWidget>("ImgBaZi")->Picture().valid);
    }

    void defaultFontLinesUpChineseAndAscii() {
        Window w;
        const QFont font = w.View()->font();
        // The family name set on the view is kept even when a substitute font draws it.
        QCOMPARE(font.family(), QStringLiteral("宋体"));  // the stored name stays
        const QFontMetrics metrics(font);
        // One Chinese character is two ASCII columns wide: "乾造  甲子" is four characters plus two
        // spaces, 4 × 2 + 2 = 10 columns, the width of ten digits.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("正")), 2 * metrics.horizontalAdvance(QStringLiteral("a")));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("乾造  甲子")),
                 metrics.horizontalAdvance(QStringLiteral("1234567890")));
    }

    void panelsBecomeBirthRecords() {
        Window w;
        ScriptedMessages messages;
        w.EnterCouple();
        // Index 1 makes 乙 a lunar date and the check marks a leap month, read back below as
        // b.lunar 1 and b.leap 1.
        w.Get<QComboBox>("CboLi2")->setCurrentIndex(1);
        w.Get<QCheckBox>("Chkrun2")->setChecked(true);
        w.Compute();
        const BirthData& a = w.window.InputA();
        QCOMPARE(a.person, uint8_t(0));
        QCOMPARE(gbk::ReadField(a.name), std::string("张三"));
        QCOMPARE(a.year, int16_t(1980));
        QCOMPARE(a.month, int16_t(5));
        QCOMPARE(a.day, int16_t(17));
        QCOMPARE(a.hour, int16_t(8));
        QCOMPARE(a.minute, int16_t(30));
        QCOMPARE(a.lunar, uint8_t(0));
        QCOMPARE(a.male, uint8_t(1));
        QCOMPARE(a.province, int16_t(0));
        QCOMPARE(a.city, int16_t(0));
        // Province 0 is 福建省 and city 0 the first entry of its section; the place field joins them
        // as "province-city".
        const std::string firstCity = w.folder.Places().ReadSection("福建省").front();
        QCOMPARE(gbk::ReadField(a.place), "福建省-" + firstCity);
        // The place list stores degrees and minutes; the record holds them converted to decimal
        // degrees.
        const places::PlaceValue v =
            places::ReadPlaceValue(w.folder.Places().ReadString("福建省", firstCity, ""));
        QCOMPARE(a.longitude, places::DecimalDegrees(v.longitudeDegrees, v.longitudeMinutes));
        QCOMPARE(a.latitude, places::DecimalDegrees(v.latitudeDegrees, v.latitudeMinutes));

        const BirthData& b = w.window.InputB();
        QCOMPARE(b.person, uint8_t(1));
        QCOMPARE(b.lunar, uint8_t(1));
        QCOMPARE(b.leap, uint8_t(1));
        QCOMPARE(b.male, uint8_t(0));
        QCOMPARE(b.province, int16_t(1));
        QCOMPARE(b.city, int16_t(2));
        QCOMPARE(gbk::ReadField(b.place),
                 "北京市-" + w.folder.Places().ReadSection("北京市").at(2));
        // 1982 has no leap 11th month: the message names 乙命, and a couple that
        // could not be computed does not become the couple on screen.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("乙命：")));
        QCOMPARE(gbk::ReadField(w.window.CurrentCase().a.name), std::string());
    }

    void noPlaceAndYearsBeforeChrist() {
        Window w;
        ScriptedMessages messages;
        w.EnterCouple();
        // Province 34 has a single city entry, "未知地".
        w.Enter("", QStringLiteral("某人"), "-1", 3, 1, 0, 0, true, 34, 0);
        QCOMPARE(w.Get<QComboBox>("cbodiC")->count(), 1);
        QCOMPARE(w.Get<QComboBox>("cbodiC")->currentText(), QStringLiteral("未知地"));
        w.Compute();
        const BirthData& a = w.window.InputA();
        // Years before Christ are stored one higher because there is no year 0: -1 becomes 0, and
        // -850 becomes -849.
        QCOMPARE(a.year, int16_t(0));
        QCOMPARE(w.Get<UpDownButtons>("UpDyear")->Position(), 0);
        QCOMPARE(a.province, int16_t(34));
        // An unknown place takes the fixed 120°, 30° and the place text "未知".
        QCOMPARE(a.longitude, 120.0f);
        QCOMPARE(a.latitude, 30.0f);
        QCOMPARE(gbk::ReadField(a.place), std::string("未知"));
    }

    void yearArrowsSkipTheYearZero() {
        Window w;
        auto* arrows = w.Get<UpDownButtons>("UpDyear");
        auto* year = w.Get<QLineEdit>("EdtYear");
        // Position 1 is 1 AD; one step down reaches position 0, which shows "-1" because the year
        // 0 is skipped.
        arrows->SetPosition(1);
        arrows->StepDown();
        QCOMPARE(year->text(), QStringLiteral("-1"));
        // Position -848 shows -849; one step down gives position -849, shown as -850.
        arrows->SetPosition(-848);
        arrows->StepDown();
        QCOMPARE(year->text(), QStringLiteral("-850"));
        arrows->StepDown();  // −849 is the lowest position
        QCOMPARE(year->text(), QStringLiteral("-850"));
        // 2100 is the highest position, so a step up leaves it.
        arrows->SetPosition(2100);
        arrows->StepUp();
        QCOMPARE(year->text(), QStringLiteral("2100"));
    }

    void inputFaultsStopWithTheirMessageAndFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        // Whether 甲命's record was written before the fault: 甲 faults stop before it, 乙 faults come
        // after it.
        QTest::addColumn<bool>("inputAUpdated");
        const int info = static_cast<int>(MessageIcon::Information);
        const int warning = static_cast<int>(MessageIcon::Warning);
        const QString a = QStringLiteral("甲命"), b = QStringLiteral("乙命");
        QTest::newRow("甲 name empty") << "Edtname" << "" << a + "姓名不能为空" << "提示" << info << false;
        QTest::newRow("甲 year 0") << "EdtYear" << "0" << a + kYearFault << "年份错误" << warning << false;
        QTest::newRow("甲 year 2101") << "EdtYear" << "2101" << a + kYearFault << "年份错误" << warning << false;
        QTest::newRow("甲 year -851") << "EdtYear" << "-851" << a + kYearFault << "年份错误" << warning << false;
        // Chinese numerals are not a number, so they give the same year fault as an out-of-range
        // year.
        QTest::newRow("甲 year text") << "EdtYear" << "一九八" << a + kYearFault << "年份错误" << warning << false;
        QTest::newRow("乙 name empty") << "Edtname2" << "" << b + "姓名不能为空" << "提示" << info << true;
        QTest::newRow("乙 year empty") << "EdtYear2" << "" << b + kYearFault << "年份错误" << warning << true;
    }
    void inputFaultsStopWithTheirMessageAndFocus() {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(bool, inputAUpdated);
        Window w;
        ScriptedMessages messages;
        w.EnterCouple();
        // Old report text that must survive a rejected compute.
        w.View()->setPlainText(QStringLiteral("旧命稿"));
        // Spoils exactly one box of an otherwise valid couple.
        w.Get<QLineEdit>(box.toLatin1())->setText(value);
        w.Compute();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, message);
        QCOMPARE(messages.shown[0].caption, caption);
        QCOMPARE(static_cast<int>(messages.shown[0].icon), icon);
        // Focus goes to the box that caused the fault.
        QCOMPARE(w.window.focusWidget(), w.Get<QWidget>(box.toLatin1()));
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("旧命稿"));
        QVERIFY(!w.window.ChartReady());
        QCOMPARE(gbk::ReadField(w.window.InputA().name), std::string(inputAUpdated ? "张三" : ""));
        // A rejected compute never replaces the current case.
        QCOMPARE(gbk::ReadField(w.window.CurrentCase().a.name), std::string());
    }

    void sameSexAsksFirst() {
        Window w;
        ScriptedMessages messages;
        w.EnterCouple();
        // Makes 乙 male too, so both are men.
        w.Get<QRadioButton>("Rdona2")->setChecked(true);
        w.View()->setPlainText(QStringLiteral("旧命稿"));
        // Answering no stops before anything is computed.
        messages.answers = {false};
        w.Compute();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].question);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("甲命和乙命的性别相同，一般情况下是一男一女不同的，确定无误要继续运算吗？"));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("性别相同！"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("旧命稿"));
        QVERIFY(!w.window.ChartReady());

        messages.shown.clear();
        // Answering yes computes; the question is the only message shown.
        messages.answers = {true};
        w.Compute();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(w.window.ChartReady());
        QVERIFY(w.View()->toPlainText().startsWith(QStringLiteral("甲命八字：")));
    }

    void engineFaultIsShownAndTheReportCountsAsNotComputed() {
        Window w;
        ScriptedMessages messages;
        w.EnterCouple();
        w.Compute();
        QVERIFY(w.window.ChartReady());
        const QString report = w.View()->toPlainText();
        // Day index 29 with February is the 30th, a date that does not exist, so the engine fails
        // for 甲.
        w.Enter("", QStringLiteral("张三"), "1981", 2, 30, 8, 30, true, 0, 0);  // no 30 February: no day chosen
        w.Compute();
        QCOMPARE(messages.shown.size(), 1);
        // The message is "甲命：" followed by the engine's own error text.
        QCOMPARE(messages.shown[0].text, QStringLiteral("甲命：") + QString::fromStdString(w.window.Engine()->errorText));
        QVERIFY(!w.window.Engine()->errorText.empty());
        QCOMPARE(messages.shown[0].caption, QStringLiteral("错误"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(w.View()->toPlainText(), report);  // the couple computed last, not a half-updated screen
        QVERIFY(!w.window.ChartReady());
        QVERIFY(w.Get<QPushButton>("BtnPai")->isEnabled());
        // The current case is still the couple from the first compute, whose 甲 is 张三.
        QCOMPARE(gbk::ReadField(w.window.CurrentCase().a.name), std::string("张三"));
    }
};

// Builds the application object and runs the slots in declaration order.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
