// "婚期择吉": opened from the menu and the report's popup for the couple
// computed last, the list and its count line against the service, the
// filters, a click on a day not listed, double-click to the perpetual
// calendar, a range too long, 繁體, and the list as a PDF.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocument>

#include "app/tool_windows/TFrmHunQi.h"
#include "app/tool_windows/TFrmWnl.h"
#include "shown_main_window.h"
#include "tools/wedding/text.h"
#include "widgets/script/display_script.h"
#include "widgets/printing/table_printing.h"

class WeddingDatesWindowTest : public QObject {
    Q_OBJECT

    // A bride of a 亥 year who favours 木 and 火, a groom of a 酉 year.
    static wedding::Couple Couple() { return {{false, 0, {1, 2}}, {true, 10, {0, 4}}}; }

    // The window of `owner` (which deletes it) on the days of 2026.
    static TFrmHunQi* OpenFor2026(QWidget& owner) {
        TFrmHunQi* w = TFrmHunQi::Open(&owner, Couple(), QStringLiteral("新娘"), QStringLiteral("新郎"));
        w->SetRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        return w;
    }
    static QTableWidget* Grid(TFrmHunQi* w) { return Child<QTableWidget>(w, "GrdDays"); }
    static QString Count(TFrmHunQi* w) { return Child<QLabel>(w, "LblCount")->text(); }

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void opensFromTheMenuAndThePopupForTheCoupleComputedLast() {
        ShownMainWindow w;
        w.Trigger("TmHunQi");
        QCOMPARE(w.messages.Texts(), QStringList{QStringLiteral("请先排一个正确的盘")});
        w.Compute(QStringLiteral("张三"), QStringLiteral("李四"));  // 甲命 a man, 乙命 a woman
        w.Trigger("TmHunQi");
        const QList<TFrmHunQi*> open = w.window->findChildren<TFrmHunQi*>();
        QCOMPARE(open.size(), 1);
        const QString couple = Child<QLabel>(open[0], "LblCouple")->text();
        QVERIFY2(couple.startsWith(QStringLiteral("新娘李四（属兔")), qPrintable(couple));  // 1987-02-04 23:00 is after 立春
        QVERIFY(couple.contains(QStringLiteral("新郎张三（属牛")));
        QCOMPARE(Child<QDateEdit>(open[0], "DtpFrom")->date(), QDate::currentDate().addDays(1));
        QCOMPARE(Child<QDateEdit>(open[0], "DtpTo")->date(), QDate::currentDate().addDays(1).addYears(1));
        w.Trigger("TmPopHunQi");  // the same window, brought to the front
        QCOMPARE(w.window->findChildren<TFrmHunQi*>().size(), 1);
    }

    void aCoupleOfOneSexIsRefused() {
        ShownMainWindow w;
        w.Get<QRadioButton>("Rdona2")->setChecked(true);  // 乙命 a man too
        w.messages.answers = {true};                      // computed all the same
        w.Compute();
        w.messages.shown.clear();
        w.Trigger("TmHunQi");
        QCOMPARE(w.messages.Texts(), QStringList{QStringLiteral("择吉需要一男一女")});
        QVERIFY(w.window->findChildren<TFrmHunQi*>().isEmpty());
    }

    void listsTheServicesDaysWithTheCountAbove() {
        QWidget owner;
        TFrmHunQi* w = OpenFor2026(owner);
        CYiDate cal;
        const wedding::Choice c =
            wedding::ChooseDays(cal, Couple(), {2026, 1, 1, 0, 0}, {2026, 12, 31, 0, 0}, {});
        QCOMPARE(Count(w), QString::fromStdString(wedding::SummaryLine(c)));
        QCOMPARE(Grid(w)->rowCount(), static_cast<int>(c.ranked.size()));
        for (int r = 0; r < Grid(w)->rowCount(); ++r) {
            const std::vector<std::string> cells = wedding::RowCells(cal, c.days[c.ranked[r]]);
            for (int col = 0; col < wedding::kColumnCount; ++col)
                QCOMPARE(Grid(w)->item(r, col)->text(), QString::fromStdString(cells[col]));
        }
        // Sorted by date, the earliest day comes first.
        Grid(w)->sortByColumn(wedding::kDateColumn, Qt::AscendingOrder);
        QVERIFY(Grid(w)->item(0, wedding::kDateColumn)->text() < Grid(w)->item(1, wedding::kDateColumn)->text());

        Child<QCheckBox>(w, "ChkWeekends")->setChecked(true);
        QVERIFY(Grid(w)->rowCount() < static_cast<int>(c.ranked.size()));
        for (int r = 0; r < Grid(w)->rowCount(); ++r) {
            const QString date = Grid(w)->item(r, wedding::kDateColumn)->text();
            QVERIFY2(date.endsWith(QStringLiteral("周六")) || date.endsWith(QStringLiteral("周日")), qPrintable(date));
        }
        QVERIFY(Count(w).startsWith(QStringLiteral("共104天")));
    }

    void aDayNotListedTellsWhy() {
        QWidget owner;
        TFrmHunQi* w = OpenFor2026(owner);
        auto* calendar = Child<QCalendarWidget>(w, "CalDays");
        QCOMPARE(Child<QLabel>(w, "LblWhy")->text(), QStringLiteral("点日历中的一天，看它为何入选或不选。"));
        emit calendar->clicked(QDate(2026, 4, 1));
        const QString why = Child<QLabel>(w, "LblWhy")->text();
        QVERIFY2(why.startsWith(QStringLiteral("2026-04-01 不选：")), qPrintable(why));
        emit calendar->clicked(QDate(2026, 4, 22));
        QCOMPARE(Child<QLabel>(w, "LblWhy")->text(), QStringLiteral("2026-04-22 名列第1"));
        QCOMPARE(Grid(w)->currentRow(), 0);
        // Weekends only: the Wednesday is judged anew.
        Child<QCheckBox>(w, "ChkWeekends")->setChecked(true);
        QCOMPARE(Child<QLabel>(w, "LblWhy")->text(), QStringLiteral("2026-04-22 不选：非周六、周日"));
    }

    void doubleClickOpensThePerpetualCalendarAtThatDay() {
        QWidget owner;
        TFrmHunQi* w = OpenFor2026(owner);
        w->GrdDaysDoubleClick(0);  // 2026-04-22
        const QList<TFrmWnl*> calendars = owner.findChildren<TFrmWnl*>();
        QCOMPARE(calendars.size(), 1);
        QCOMPARE(Child<QLabel>(calendars[0], "labtitle")->text(), QStringLiteral("2026年4月"));
        QCOMPARE(Child<QComboBox>(calendars[0], "cbod")->currentText(), QStringLiteral("22日"));
    }

    void aRangeOfMoreThanTenYearsIsRefused() {
        QWidget owner;
        TFrmHunQi* w = OpenFor2026(owner);
        w->SetRange(QDate(2026, 1, 1), QDate(2036, 1, 2));
        QCOMPARE(Count(w), QStringLiteral("日期范围不能超过十年"));
        QCOMPARE(Grid(w)->rowCount(), 0);
        QVERIFY(!Child<QPushButton>(w, "BtnCsv")->isEnabled());
        w->SetRange(QDate(2026, 1, 1), QDate(2036, 1, 1));
        QVERIFY(Grid(w)->rowCount() > 0);
        QVERIFY(Child<QPushButton>(w, "BtnCsv")->isEnabled());
    }

    void followsTheDisplayScript() {
        QWidget owner;
        TFrmHunQi* w = OpenFor2026(owner);
        w->show();
        QVERIFY(SetDisplayScript(script::Script::HantTw));
        QVERIFY2(Count(w).contains(QStringLiteral("適合這對新人")), qPrintable(Count(w)));
        QCOMPARE(Grid(w)->horizontalHeaderItem(wedding::kLunarColumn)->text(), QStringLiteral("農曆"));
        QVERIFY(Child<QLabel>(w, "LblCouple")->text().contains(QStringLiteral("新娘新娘（屬豬")));
        QVERIFY(SetDisplayScript(script::Script::Hans));
        QCOMPARE(Grid(w)->horizontalHeaderItem(wedding::kLunarColumn)->text(), QStringLiteral("农历"));
    }

    // The text of the PDF is the list's own: 八, 日 and 巳 do not come back as
    // the radicals that share their glyphs.
    void theListPrintsAsASearchablePdf() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("婚期.pdf"));
        const TablePage page{QStringLiteral("婚期择吉"), {QStringLiteral("共1天")}, {QStringLiteral("日柱")},
                             {{QStringLiteral("八月初二 乙巳")}}};
        QVERIFY(WriteDocumentPdf(*TableDocument(page), path));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& part : {QStringLiteral("婚期择吉"), QStringLiteral("日柱"), QStringLiteral("八月初二 乙巳")})
            QVERIFY2(text.contains(part), qPrintable(text));
    }
};

QTEST_MAIN(WeddingDatesWindowTest)
#include "wedding_dates_window_test.moc"
