// The conception chart "测怀孕": its boxes, looked-up cells and the age check.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "widgets/messages/scripted_messages.h"
#include "gui_fixture.h"
#include "app/tool_windows/TFrmHuaiYun.h"

// Every test makes its own TFrmHuaiYun; those that may raise a message box create ScriptedMessages
// first, so each box shown is recorded in messages.shown.
class ConceptionChartTest : public QObject {
    Q_OBJECT

    static QString Compute(TFrmHuaiYun& w, const QString& age, int month) {
        // month counts from 1, so month 1 selects combo index 0; the result is whatever the output
        // label holds after the click.
        Child<QLineEdit>(&w, "LedtArg")->setText(age);
        Child<QComboBox>(&w, "CboMonth")->setCurrentIndex(month - 1);
        Child<QPushButton>(&w, "BtnCalc")->click();
        return Child<QLabel>(&w, "StxtOut")->text();
    }

private slots:
    void opensWithAge22AndTheFirstMonth() {
        TFrmHuaiYun w;
        QCOMPARE(w.windowTitle(), QStringLiteral("测怀孕"));
        QCOMPARE(Child<QLineEdit>(&w, "LedtArg")->text(), QStringLiteral("22"));
        // Two characters at most, so the age box cannot take a three-digit age.
        QCOMPARE(Child<QLineEdit>(&w, "LedtArg")->maxLength(), 2);
        auto* months = Child<QComboBox>(&w, "CboMonth");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->itemText(0), QStringLiteral("1月"));
        QCOMPARE(months->itemText(11), QStringLiteral("12月"));
        QCOMPARE(months->currentIndex(), 0);
        QVERIFY(Child<QLabel>(&w, "StxtOut")->text().isEmpty());
    }

    void cellsOfTheChart() {
        ScriptedMessages messages;
        TFrmHuaiYun w;
        QCOMPARE(Compute(w, QStringLiteral("18"), 1), QStringLiteral("生女孩"));
        QCOMPARE(Compute(w, QStringLiteral("18"), 2), QStringLiteral("生男孩"));
        QCOMPARE(Compute(w, QStringLiteral("21"), 1), QStringLiteral("生男孩"));
        // At age 21 only the first month gives 生男孩; months 2 to 12 all give 生女孩.
        for (int month = 2; month <= 12; ++month) QCOMPARE(Compute(w, QStringLiteral("21"), month), QStringLiteral("生女孩"));
        // Age 45 with month 12 is the chart's last cell, as age 18 with month 1 is its first.
        QCOMPARE(Compute(w, QStringLiteral("45"), 12), QStringLiteral("生男孩"));
        QVERIFY(messages.shown.isEmpty());
    }

    void agesOutsideTheChartAreRefused_data() {
        QTest::addColumn<QString>("age");
        // 17 and 46 lie just outside the 18 to 45 that the message names; empty and non-numeric
        // text are refused the same way.
        QTest::newRow("17") << QStringLiteral("17");
        QTest::newRow("46") << QStringLiteral("46");
        QTest::newRow("empty") << QString();
        QTest::newRow("not a number") << QStringLiteral("ab");
    }
    void agesOutsideTheChartAreRefused() {
        QFETCH(QString, age);
        ScriptedMessages messages;
        TFrmHuaiYun w;
        w.show();
        // The window must be active for the focus check at the end to mean anything.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A valid result is left in the label first, so a refused age can be seen to leave it
        // unchanged.
        QCOMPARE(Compute(w, QStringLiteral("30"), 11), QStringLiteral("生男孩"));
        // Focus is moved away from the age box, so the last check shows that the refusal puts it
        // back there.
        Child<QPushButton>(&w, "BtnCalc")->setFocus();
        QCOMPARE(Compute(w, age, 11), QStringLiteral("生男孩"));  // left as it was
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("母亲年龄在18-45岁"));
        QCOMPARE(messages.shown[0].caption, QStringLiteral("岁数"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(&w, "LedtArg"));
    }
};

QTEST_MAIN(ConceptionChartTest)
#include "conception_chart_test.moc"
