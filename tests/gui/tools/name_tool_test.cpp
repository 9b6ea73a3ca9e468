// The name tool "姓名与五行": the missing stroke table, the five grids, one
// character's strokes, the element list, and every failure shown as an error
// box while the memo keeps what it showed.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "widgets/RadioGroup.h"
#include "widgets/messages/scripted_messages.h"
#include "gui_fixture.h"
#include "app/tool_windows/TFrmHanZi.h"

// The name tool on a program folder of its own with the shipped stroke
// table, every message recorded.
struct ToolWithTable {
    // Declared before `window`, so the folder exists when the constructor body copies the table
    // into it, and, members being destroyed in reverse order, it outlives the window.
    ProgramFolder folder{false};
    // Declared before `window`, so it is in place while the window is built and is destroyed only
    // after the window is gone.
    ScriptedMessages messages;
    // Held by pointer so the window can be made in the constructor body, after the table has been
    // copied.
    std::unique_ptr<TFrmHanZi> window;
    ToolWithTable() {
        // The copy must come first: the test without a table shows that the window reports a
        // missing table as soon as it is constructed. `std::filesystem::copy_file` throws if the
        // source is missing or the target already exists.
        std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/hzlen.dat", folder.Path("dat/hzlen.dat"));
        // The window gets the folder that now holds `dat/hzlen.dat`.
        window = std::make_unique<TFrmHanZi>(folder.Folder());
    }
};

class NameToolTest : public QObject {
    Q_OBJECT

    static QString Memo(TFrmHanZi& w) { return Child<QPlainTextEdit>(&w, "Memo1")->toPlainText(); }
    // `click()` emits its signal synchronously, so the memo and the recorded messages can be
    // checked on the very next line.
    static void Click(TFrmHanZi& w, const char* button) { Child<QPushButton>(&w, button)->click(); }
    static void Type(TFrmHanZi& w, const char* edit, const char* text) {
        // The test sources are UTF-8, hence `fromUtf8`; `setText` is still cut to the box's limit,
        // as `boxesTakeAtMostTheirBytes` shows.
        Child<QLineEdit>(&w, edit)->setText(QString::fromUtf8(text));
    }

private slots:
    // Without a table the window announces it once while it opens; a later search shows no second
    // box and leaves only the heading in the memo.
    void missingStrokeTableIsAnnouncedOnce() {
        ProgramFolder folder(false);
        ScriptedMessages messages;
        TFrmHanZi w(folder.Folder());
        QCOMPARE(w.windowTitle(), QStringLiteral("姓名与五行"));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("姓名文件丢失"));
        Click(w, "BtoSearch");
        QCOMPARE(Memo(w), QStringLiteral("属水的汉字:\n"));
        QCOMPARE(messages.shown.size(), 1);
    }

    // The expected numbers fit 张 at 11 strokes and 三 at 3: 天格 12 is 11 + 1, and 人格 and 总格 14 are
    // 11 + 3. For the compound surname, 天格 32 is 欧 15 plus 阳 17.
    void gridsOfASingleAndACompoundSurname() {
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        QVERIFY(Child<QRadioButton>(&w, "RdoDang")->isChecked());
        Type(w, "LedtName", "张三");
        Click(w, "Btowg");
        QCOMPARE(Memo(w), QStringLiteral("姓名:张三\n张:11画 三:3画 \n\n天格12画,五行属木。\n\n地格4画,五行属火。\n\n"
                                         "人格14画,五行属火。\n\n总格14画,五行属火。\n\n外格2画,五行属木。"));
        // The compound radio button is set before the name is typed, so 欧阳 is read as the surname.
        Child<QRadioButton>(&w, "RdoFu")->setChecked(true);
        Type(w, "LedtName", "欧阳明");
        Click(w, "Btowg");
        QVERIFY(Memo(w).startsWith(QStringLiteral("姓名:欧阳明\n欧:15画 阳:17画 明:8画 \n\n天格32画,五行属木。")));
        // A successful run shows no box at all.
        QVERIFY(tool.messages.shown.isEmpty());
    }

    // The row names count the name in bytes. 张a, at three bytes, gets the length message, while
    // 张ab, at four, passes that check and gets the message about Chinese characters instead. 张。
    // passes both checks and fails the stroke lookup.
    void failuresShowAnErrorAndKeepTheMemo_data() {
        QTest::addColumn<bool>("compound");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("单姓：名1-2位，复姓：名1-2位,无效的姓名");
        QTest::newRow("compound with two") << true << QStringLiteral("张三") << invalid;
        QTest::newRow("single with four") << false << QStringLiteral("王明亮明") << invalid;
        QTest::newRow("three bytes") << false << QStringLiteral("张a") << invalid;
        QTest::newRow("latin letters") << false << QStringLiteral("张ab") << QStringLiteral("必须输入汉字");
        QTest::newRow("no strokes") << false << QStringLiteral("张。") << QStringLiteral("找不到其中一个汉字的笔划");
    }
    void failuresShowAnErrorAndKeepTheMemo() {
        QFETCH(bool, compound);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        // The memo is filled first so that "keeps the memo" is checked against real text; an empty
        // memo would match trivially.
        Type(w, "LedtWord", "啊");
        Click(w, "BtoWord");
        const QString before = Memo(w);
        Child<QRadioButton>(&w, compound ? "RdoFu" : "RdoDang")->setChecked(true);
        // The data column is already a QString, so it is set directly rather than through `Type`.
        Child<QLineEdit>(&w, "LedtName")->setText(name);
        Click(w, "Btowg");
        // Each failure shows exactly one box, with the error caption and the error icon.
        QCOMPARE(tool.messages.shown.size(), 1);
        QCOMPARE(tool.messages.shown[0].text, message);
        QCOMPARE(tool.messages.shown[0].caption, QStringLiteral("错误"));
        QCOMPARE(tool.messages.shown[0].icon, MessageIcon::Error);
        QCOMPARE(Memo(w), before);
    }

    // The name box has the focus first; Enter in it runs 求五格, in the
    // character box 计算.
    void enterRunsTheButtonOfItsBox() {
        // Shown and active, so focus and key clicks behave as they do for a user.
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* name = Child<QLineEdit>(&w, "LedtName");
        QCOMPARE(QApplication::focusWidget(), name);
        name->setText(QStringLiteral("张三"));
        // Return in the name box runs the grid calculation, so the memo starts with the name line.
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(Memo(w).startsWith(QStringLiteral("姓名:张三\n")));
        auto* word = Child<QLineEdit>(&w, "LedtWord");
        word->setText(QStringLiteral("明"));
        QTest::keyClick(word, Qt::Key_Return);
        // 明 has 8 strokes, so Return in the character box runs the single-character lookup.
        QVERIFY(Memo(w).contains(QStringLiteral("8画")));
        QVERIFY(w.isVisible());  // Enter presses no button of the dialog
    }

    // 。 is not in the table: it gets its own message, and the memo keeps the result for 阿.
    void oneCharacterAndItsElement() {
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        Type(w, "LedtWord", "啊");
        Click(w, "BtoWord");
        QCOMPARE(Memo(w), QStringLiteral("啊字:11画,五行属:木。"));
        Type(w, "LedtWord", "阿");  // 阜 8 + 5 strokes
        Click(w, "BtoWord");
        QCOMPARE(Memo(w), QStringLiteral("阿字:13画,五行属:火。"));
        // An empty box and a Latin letter both give 请输入一个汉字, hence exactly two messages before 。
        // is tried.
        for (const char* text : {"", "a"}) {
            Type(w, "LedtWord", text);
            Click(w, "BtoWord");
        }
        QCOMPARE(tool.messages.shown.size(), 2);
        for (const ShownMessage& m : tool.messages.shown) {
            QCOMPARE(m.text, QStringLiteral("请输入一个汉字"));
            QCOMPARE(m.caption, QStringLiteral("错误"));
        }
        Type(w, "LedtWord", "。");
        Click(w, "BtoWord");
        QCOMPARE(tool.messages.shown.last().text, QStringLiteral("字库中没有这个汉字的笔划"));
        QCOMPARE(Memo(w), QStringLiteral("阿字:13画,五行属:火。"));
    }

    // The expected texts fit a limit counted in bytes at two per Chinese character: eight bytes
    // keep 诸葛亮明 in the name box, and two keep only 啊 in the character box.
    void boxesTakeAtMostTheirBytes() {
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        Type(w, "LedtName", "诸葛亮明亮");
        QCOMPARE(Child<QLineEdit>(&w, "LedtName")->text(), QStringLiteral("诸葛亮明"));
        Type(w, "LedtWord", "啊阿");
        QCOMPARE(Child<QLineEdit>(&w, "LedtWord")->text(), QStringLiteral("啊"));
    }

    void elementListOfTheCheckedElement() {
        ToolWithTable tool;
        TFrmHanZi& w = *tool.window;
        auto* elements = Child<RadioGroup>(&w, "RgpElement");
        QCOMPARE(elements->ItemIndex(), 0);
        Click(w, "BtoSearch");
        QVERIFY(Memo(w).startsWith(QStringLiteral("属水的汉字:\n埃 ")));  // 埃 has 10 strokes
        elements->SetItemIndex(1);
        Click(w, "BtoSearch");
        const QStringList lines = Memo(w).split(u'\n');
        QCOMPARE(lines[0], QStringLiteral("属木的汉字:"));
        QCOMPARE(lines[1].count(u' '), 10);
        QVERIFY(lines[1].startsWith(QStringLiteral("啊 ")));  // 口 3 + 8: 11 strokes
    }
};

// `QTEST_MAIN` builds the application object and runs every private slot. The `.moc` include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(NameToolTest)
#include "name_tool_test.moc"
