// The main window on a library shared with other desks: the title and the
// tree's root name the library; saving over a case another desk changed asks
// "此命例已被其他电脑修改" and loses nothing whichever button is pressed; a
// save the library fails keeps the case on screen and never says it was
// saved; the tree follows the cases other desks changed, and the case on
// screen is only noted as changed.
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include "app/case_dialogs/TFrmFenLei.h"
#include "modal_dialogs.h"
#include "richtext/report_file.h"
#include "shown_main_window.h"
#include "tests/common/desk_library.h"
#include "tree_nodes.h"

namespace {

// The three-button question asked when a save would overwrite a case changed at another desk. It
// is compared verbatim.
const QString kConflict = QStringLiteral(
    "此命例已被其他电脑修改。\r\n保存为新命例：把您的修改另存为一个新命例。\r\n重新打开：显示其他电脑保存的命例。");

// Parses the RTF and flattens it, so checks compare words rather than markup. A one-paragraph
// report reads back with a trailing "\n".
std::string ReportText(const std::string& rtf) {
    richtext::RichDocument doc;
    richtext::ReadReport(rtf, doc);
    return richtext::PlainText(doc);
}

// A window whose library is a desk of a shared library, with one case,
// 张三—李四 (number 0) in "朋友", viewed.
struct DeskWindow : ShownMainWindow {
    // The pointer is taken before the library is moved into the window, because the unique_ptr is
    // empty after the move. It stays usable while the window keeps that library.
    DeskLibrary* desk = nullptr;

    DeskWindow() {
        auto library = std::make_unique<DeskLibrary>(FileLibraryAt(folder.Folder()),
                                                     "办公室服务器 test/desk");
        desk = library.get();
        window->UseLibrary(std::move(library));
        // The compute, the save with 朋友 chosen in the category dialog, and the view of node 0,0
        // leave case 0 on screen in saved-case mode.
        Compute();
        WhenModal<TFrmFenLei>([](TFrmFenLei* dialog) {
            Child<QComboBox>(dialog, "CboFenLei")->setEditText(QStringLiteral("朋友"));
            Child<QPushButton>(dialog, "BtnOk")->click();
        });
        window->SaveCase();
        Tree()->setCurrentIndex(CaseNode(0, 0).index());
        Trigger("TmViewCase");
        QVERIFY(window->SavedCaseMode());
        // Cleared so that each test counts only its own messages.
        messages.shown.clear();
    }
    QTreeView* Tree() { return Get<QTreeView>("Tree"); }
    // Takes the category row under the root, then the case row within it.
    TreeNode CaseNode(int category, int index) { return RootOf(Tree()).child(category).child(index); }
    // The user edits the report on screen.
    void Type(const QString& text) {
        // Moving to the start makes typed text lead the report, which the startsWith checks rely
        // on.
        View()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(View(), text);
    }
    // Another desk saves case 0 with 甲命 renamed and a report of its own.
    void OtherDeskSaves(const char* nameA, const std::string& reportText) {
        CaseRecord theirs = desk->Read(0)->record;
        gbk::WriteField(theirs.a.name, nameA);
        // The other desk's report is wrapped as a minimal RTF document.
        desk->OtherDeskSaves(0, theirs, "{\\rtf1\\ansi " + reportText + "}");
    }
};

}  // namespace

class DeskLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void titleAndRootNameTheLibraryAndTheCoupleStaysOnSwitching() {
        ShownMainWindow w;
        QCOMPARE(w.window->windowTitle(), QStringLiteral("澄岚八字合婚V1.0 - 本机命例库"));
        QCOMPARE(RootOf(w.Get<QTreeView>("Tree")).text(), QStringLiteral("本机命例库"));
        w.Compute();
        const QString report = w.View()->toPlainText();

        auto library = std::make_unique<DeskLibrary>(FileLibraryAt(w.folder.Path("office/")),
                                                     "办公室服务器 db.example/marivo");
        w.window->UseLibrary(std::move(library));
        QCOMPARE(w.window->windowTitle(), QStringLiteral("澄岚八字合婚V1.0 - 办公室服务器 db.example/marivo"));
        QCOMPARE(RootOf(w.Get<QTreeView>("Tree")).text(), QStringLiteral("办公室服务器 db.example/marivo"));
        QVERIFY(w.window->ChartReady());
        QVERIFY(!w.window->SavedCaseMode());
        // Switching library keeps the chart and the report, but leaves saved-case mode. That is
        // why the save button reads 存新.
        QCOMPARE(w.View()->toPlainText(), report);
        QCOMPARE(w.Get<QToolButton>("SbtoSave")->text(), QStringLiteral("存新"));
    }

    void savingOverACaseAnotherDeskChanged_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("confirmed");       // "重新打开" asks before giving the user's text up
        QTest::addColumn<QString>("viewStarts");   // the report on screen afterwards
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("onScreen");         // the saved case on screen afterwards
        QTest::addColumn<QString>("lastMessage");
        // Saving as new stores the user's text as case 1 and shows it unmodified.
        QTest::newRow("保存为新命例") << 0 << false << "Mine " << false << 1 << "已保存为新命例。";
        QTest::newRow("重新打开") << 1 << true << "Theirs" << false << 0 << "重新打开将放弃您对此命例的修改，要继续吗？";
        // Declining the reopen confirmation keeps the user's edited, still-modified text on case
        // 0.
        QTest::newRow("重新打开, not confirmed") << 1 << false << "Mine " << true << 0
                                                 << "重新打开将放弃您对此命例的修改，要继续吗？";
        // After 取消, the conflict question itself is the last message.
        QTest::newRow("取消") << 2 << false << "Mine " << true << 0 << kConflict;
    }
    void savingOverACaseAnotherDeskChanged() {
        QFETCH(int, choice);
        QFETCH(bool, confirmed);
        QFETCH(QString, viewStarts);
        QFETCH(bool, modified);
        QFETCH(int, onScreen);
        QFETCH(QString, lastMessage);
        DeskWindow w;
        w.Type(QStringLiteral("Mine "));
        w.OtherDeskSaves("王五", "Theirs");

        // The first yes answers the "要修改…" question asked before every save. The second answers
        // the reopen confirmation. choices picks the conflict button.
        w.messages.answers = {true, confirmed};
        w.messages.choices = {choice};
        w.window->SaveCase();
        // Index 0 is the "要修改…" question, so the conflict question comes second.
        QCOMPARE(w.messages.Texts().at(1), kConflict);
        QCOMPARE(w.messages.buttons, (QStringList{"保存为新命例", "重新打开", "取消"}));
        QCOMPARE(w.messages.Texts().last(), lastMessage);
        QVERIFY(!w.messages.Texts().contains(QStringLiteral("已保存编辑后的命例。")));
        QVERIFY2(w.View()->toPlainText().startsWith(viewStarts), qPrintable(w.View()->toPlainText().left(20)));
        QCOMPARE(w.View()->document()->isModified(), modified);
        QVERIFY(w.window->SavedCaseMode());
        QCOMPARE(w.window->SavedCaseNumber(), onScreen);

        // The other desk's case is kept whatever was chosen.
        QCOMPARE(gbk::ReadField(w.desk->Read(0)->record.a.name), std::string("王五"));
        QCOMPARE(ReportText(w.desk->Read(0)->report), std::string("Theirs\n"));
        if (choice == 0) {
            QVERIFY(ReportText(w.desk->Read(1)->report).starts_with("Mine "));
            QCOMPARE(gbk::ReadField(w.desk->Read(1)->record.a.name), std::string("张三"));
            QCOMPARE(gbk::ReadField(w.desk->Read(1)->record.category), std::string("朋友"));
            QCOMPARE(Texts(RootOf(w.Tree()).child(0)).size(), 2);
            QCOMPARE(w.window->windowTitle(), QStringLiteral("张三—李四 - 澄岚八字合婚V1.0 - 办公室服务器 test/desk"));
        } else {
            // Only "保存为新命例" creates case 1.
            QVERIFY(!w.desk->Read(1));
        }
    }

    void aSaveTheLibraryFailsKeepsTheCaseOnScreen() {
        DeskWindow w;
        w.Type(QStringLiteral("Mine "));
        const QString edited = w.View()->toPlainText();
        // Only the next change fails; the later save reaches the library.
        w.desk->FailNextChange({LibraryError::Lost, "与命例库服务器的连接已断开，修改没有保存。"});
        w.messages.answers = {true};
        w.window->SaveCase();
        QCOMPARE(w.messages.Texts(), (QStringList{"要修改“张三—李四”这条记录吗？", "与命例库服务器的连接已断开，修改没有保存。"}));
        QCOMPARE(w.messages.shown.last().icon, MessageIcon::Error);
        QCOMPARE(w.View()->toPlainText(), edited);
        QVERIFY(w.View()->document()->isModified());
        QVERIFY(w.window->SavedCaseMode());

        // The next save reaches the library.
        w.messages.answers = {true};
        w.window->SaveCase();
        QCOMPARE(w.messages.Texts().last(), QStringLiteral("已保存编辑后的命例。"));
        QVERIFY(ReportText(w.desk->Read(0)->report).starts_with("Mine "));
    }

    void theTreeFollowsOtherDesksAndTheCaseOnScreenIsOnlyNoted() {
        DeskWindow w;
        CaseRecord added = w.desk->Read(0)->record;
        gbk::WriteField(added.a.name, "赵六");
        gbk::WriteField(added.category, "客户");
        // The case is added through the desk directly, so the window only learns of it from
        // OtherDesksChanged.
        const int newNumber = *w.desk->Cases().Add(added, "");
        w.Type(QStringLiteral("Mine "));
        const QString edited = w.View()->toPlainText();
        w.OtherDeskSaves("王五", "Theirs");

        // Only the numbers passed are refreshed. The new category 客户 is added after 朋友, and the
        // edited view is left alone; only the title notes the change.
        w.window->OtherDesksChanged({0, newNumber});
        QCOMPARE(Texts(RootOf(w.Tree())), (QStringList{"朋友", "客户"}));
        QVERIFY(w.CaseNode(0, 0).text().startsWith(QStringLiteral("王五—李四")));
        QVERIFY(w.CaseNode(1, 0).text().startsWith(QStringLiteral("赵六—李四")));
        QCOMPARE(w.View()->toPlainText(), edited);
        QVERIFY(w.messages.shown.isEmpty());
        QCOMPARE(w.window->windowTitle(),
                 QStringLiteral("张三—李四（已被其他电脑修改） - 澄岚八字合婚V1.0 - 办公室服务器 test/desk"));

        // Moved and deleted at another desk.
        QVERIFY(w.desk->Cases().SetCategory({newNumber}, "朋友").has_value());
        QVERIFY(w.desk->Cases().Delete({0}).has_value());
        // Once case 0 is deleted and the new case moved to 朋友, the empty 客户 row goes. Saved-case
        // mode and the edited text stay.
        w.window->OtherDesksChanged({0, newNumber});
        QCOMPARE(Texts(RootOf(w.Tree())), QStringList{"朋友"});
        QCOMPARE(Texts(RootOf(w.Tree()).child(0)).size(), 1);
        QVERIFY(w.CaseNode(0, 0).text().startsWith(QStringLiteral("赵六—李四")));
        QVERIFY(w.window->SavedCaseMode());
        QCOMPARE(w.View()->toPlainText(), edited);
    }
};

QTEST_MAIN(DeskLibraryTest)
#include "desk_library_test.moc"
