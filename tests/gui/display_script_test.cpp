// The windows in 繁體: every window and dialog shows no simplified-only
// character outside what the user typed; the switch in "选项(&O)" changes
// the report on screen at once, exactly back and forth, and a restart keeps
// it; the case's report file stays simplified; a report GBK cannot hold is
// saved as UTF-8 text only when the user agrees.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>

#include "app/case_dialogs/TFrmFenLei.h"
#include "app/main/HelpViewer.h"
#include "app/case_dialogs/TFrmZeOu.h"
#include "app/main/TFrmMain.h"
#include "app/report/report_view_files.h"
#include "app/tool_windows/TFrmPingYu.h"
#include "app/tool_windows/TFrmWnl.h"
#include "gui_fixture.h"
#include "modal_dialogs.h"
#include "richtext/plain_text.h"
#include "shown_main_window.h"
#include "tree_nodes.h"
#include "tests/common/simplified_only.h"
#include "widgets/script/display_script.h"
#include "widgets/birth/PlaceSearchButton.h"

namespace {

// The couple of these tests; the names hold characters only simplified
// Chinese writes, which must stay as typed.
const QStringList kNames = {QStringLiteral("张发财"), QStringLiteral("李丽")};

// The main window of these tests: its couple's names are typed in 简体.
struct Window : ShownMainWindow {
    using ShownMainWindow::ShownMainWindow;
    // Both names from kNames go in, so every report these tests compute holds simplified-only
    // characters, which WithoutNames must strip before anything counts as left over.
    void Compute() { ShownMainWindow::Compute(kNames[0], kNames[1]); }
    // Text put at the end of the report, as the user types it there.
    void AppendToReport(const QString& text) {
        // The cursor starts on the report's document and is moved to its end, so the inserted text
        // follows everything computed and the earlier content stays as it was.
        QTextCursor end(View()->document());
        end.movePosition(QTextCursor::End);
        end.insertText(text);
    }
};

// An object without the "marivoTyped" property gives an invalid QVariant, which reads as false, so
// only objects marked true count as typed.
bool Typed(const QObject* object) { return object->property("marivoTyped").toBool(); }

// Every text a person sees in the widget and below it, but what the user
// typed or may type (editable boxes, the widgets that hold names, places
// and categories).
void CollectTexts(QWidget* w, QStringList& texts) {
    // A typed widget is skipped together with all of its children, because the recursion at the
    // end is never reached for it.
    if (Typed(w)) return;
    if (w->isWindow()) texts << w->windowTitle();
    texts << w->toolTip();
    // Actions are checked one by one, so an action marked typed is left out while the others on
    // the same widget are still read.
    for (QAction* a : w->actions())
        if (!Typed(a)) texts << a->text();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* line = qobject_cast<QLineEdit*>(w)) texts << line->placeholderText();
    // A plain-text box counts only when it is read-only; an editable one holds what the user
    // types.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly()) texts << memo->toPlainText();
    // Only a combo box that is not editable has its items read; an editable one may hold entries
    // the user typed.
    if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable())
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    // Every column's header and then its cells are read; an empty header slot or cell gives a null
    // item and is skipped.
    if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)) texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                if (table->item(r, c)) texts << table->item(r, c)->text();
        }
    // Only children that are widgets are followed, so layouts and other objects are passed over;
    // the static_cast holds because isWidgetType was checked first.
    for (QObject* child : w->children())
        if (child->isWidgetType()) CollectTexts(static_cast<QWidget*>(child), texts);
}

// The text with the typed names taken out.
QString WithoutNames(QString report) {
    // remove deletes every occurrence of each name, so a repeated name is cleared each time, while
    // any other simplified-only character stays to be reported.
    for (const QString& name : kNames) report.remove(name);
    return report;
}

// The simplified-only characters of what the window shows, with the texts
// that hold them.
QString SimplifiedLeft(QWidget* window) {
    // A function-local static, so the variant table is loaded on the first call and shared by
    // every later one.
    static const SimplifiedOnly simplifiedOnly("TWVariants.ocd2");
    QStringList texts;
    CollectTexts(window, texts);
    QString found;
    for (const QString& text : texts) {
        // Each text is checked on its own, so the message can name the text the characters came
        // from; an empty result means none were found.
        const std::string left = simplifiedOnly.In(WithoutNames(text).toStdString());
        // Each hit becomes one line: the characters found, then the first 40 characters of the
        // whole text, names included, in quotes.
        if (!left.empty()) found += QString::fromStdString(left) + QStringLiteral(" in “") + text.left(40) + QStringLiteral("”\n");
    }
    // An empty string means the window passed; otherwise QCOMPARE against an empty QString prints
    // these lines.
    return found;
}

}  // namespace

class DisplayScriptTest : public QObject {
    Q_OBJECT
private slots:
    // The filter is installed once on the application, before any test builds a window.
    void initTestCase() { InstallDisplayScriptFilter(*qApp); }

    void everyWindowShowsTraditionalButWhatTheUserTyped() {
        // The window starts with hant-tw stored under [set] script, the same key the switch test
        // later reads back from the folder's settings.
        Window w("[set]\r\nscript=hant-tw\r\n");
        w.Compute();
        QCOMPARE(SimplifiedLeft(w.window.get()), QString());
        const SimplifiedOnly simplifiedOnly("TWVariants.ocd2");
        // The report is also checked on its whole plain text, with the names removed.
        QCOMPARE(QString::fromStdString(simplifiedOnly.In(WithoutNames(w.View()->toPlainText()).toStdString())), QString());
        // The name stays in the simplified form it was typed in, inside the converted report.
        QVERIFY(w.View()->toPlainText().contains(QStringLiteral("命主姓名:张发财")));

        // The modal dialogs, each looked at once it is shown, some after a command.
        struct Dialog {
            const char* item;
            // When set, this runs on the dialog before its texts are read, so a result is on
            // screen first; an empty function leaves the dialog as it opened.
            std::function<void(QDialog*)> use;
        } dialogs[] = {
            {"TmHeLuo", {}},
            {"Tmfangtui", [](QDialog* d) { Child<QPushButton>(d, "Btncha")->click(); }},
            {"TmHuaiYun", [](QDialog* d) { Child<QPushButton>(d, "BtnCalc")->click(); }},
            {"TmTestName", [](QDialog* d) { Child<QPushButton>(d, "BtnYes")->click(); }},
            {"TmHanZi", [](QDialog* d) { Child<QPushButton>(d, "BtoSearch")->click(); }},
            {"TmDiLi", {}},
            {"TmSet", {}},
            {"TmEndInfo", {}},
            {"TmFont", {}},
            {"TmFind", {}},
        };
        for (const Dialog& dialog : dialogs) {
            // The value starts as "not shown", so if no modal dialog appears the check fails with
            // that text instead of passing on an empty string.
            QString left = QStringLiteral("not shown");
            // The handler is set up before the trigger, since a modal dialog holds the trigger
            // until it closes; reject() closes it so that trigger() returns.
            WhenModal<QDialog>([&](QDialog* d) {
                if (dialog.use) dialog.use(d);
                left = SimplifiedLeft(d);
                d->reject();
            });
            w.Get<QAction>(dialog.item)->trigger();
            QVERIFY2(left.isEmpty(), qPrintable(QString::fromLatin1(dialog.item) + QStringLiteral(": ") + left));
        }
        // The partner ranking, which stays beside the main window.
        w.Get<QAction>("TmZeOu")->trigger();
        // The ranking window is not modal, so it is looked up as a child of the main window once
        // the action has run.
        auto* ranking = w.window->findChild<TFrmZeOu*>();
        QVERIFY(ranking && ranking->isVisible());
        QCOMPARE(SimplifiedLeft(ranking), QString());
        // Closing hides it, so the visible top-level windows checked below no longer include it.
        ranking->close();
        // The useful-god dialog, from its button.
        QString left = QStringLiteral("not shown");
        WhenModal<QDialog>([&](QDialog* d) {
            left = SimplifiedLeft(d);
            d->reject();
        });
        w.Get<QAbstractButton>("SbtoSet")->click();
        QVERIFY2(left.isEmpty(), qPrintable(left));


        // The windows that stay open: the comment library, the calendar, the help.
        for (const char* page : {"dat/bzzs.html", "dat/bzpingyu.dat"})
            std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/" + page, w.folder.Path(page));
        // The copies are made before these windows open, so the pages they read are already in the
        // test's folder.
        for (const char* item : {"TmPingYu", "TmWnl", "TmZhiShi"}) w.Get<QAction>(item)->trigger();
        // Every visible top-level window except the main one is checked: the three just opened and
        // any other still shown.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != w.window.get())
                QVERIFY2(SimplifiedLeft(window).isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + SimplifiedLeft(window)));
        // The help page converts itself, its title too.
        auto* help = w.window->findChild<HelpViewer*>();
        QVERIFY(help && help->isVisible());
        // Title and body are joined so that one check covers both; requiring more than 1000 bytes
        // keeps an empty or unloaded page from passing.
        const std::string page = (help->windowTitle() + help->toPlainText()).toStdString();
        QVERIFY(page.size() > 1000);
        QCOMPARE(QString::fromStdString(simplifiedOnly.In(page)), QString());
    }

    void theCaseDialogsShowTraditional() {
        Window w("[set]\r\nscript=hant-tw\r\n");
        w.Compute();
        // 分类保存 from "存新", then 编辑命例 of the case it saved.
        QString left = QStringLiteral("not shown");
        // After reading the dialog, the handler fills in a category and presses OK, so the case is
        // really saved for the editing step that follows.
        WhenModal<TFrmFenLei>([&](TFrmFenLei* d) {
            left = SimplifiedLeft(d);
            Child<QComboBox>(d, "CboFenLei")->setEditText(QStringLiteral("朋友"));
            Child<QPushButton>(d, "BtnOk")->click();
        });
        w.Get<QAbstractButton>("SbtoSave")->click();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("分类保存: ") + left));
        auto* tree = w.Get<QTreeView>("Tree");
        // This selects the first child of the tree root's first child, the case just saved, so
        // that TmEditCase has a case to open.
        tree->setCurrentIndex(RootOf(tree).child(0).child(0).index());
        left = QStringLiteral("not shown");
        WhenModal<QDialog>([&](QDialog* d) {
            left = SimplifiedLeft(d);
            d->reject();
        });
        w.Trigger("TmEditCase");
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("编辑命例: ") + left));
    }

    void aBirthplaceIsFoundByItsNameInEitherScript() {
        Window w("[set]\r\nscript=hant-tw\r\n");
        auto* search = w.Get<PlaceSearchButton>("PlaceSearch");
        // Both spellings of the city must give the same single offer, written in 繁體.
        for (const QString& query : {QStringLiteral("紐約"), QStringLiteral("纽约")}) {
            search->Open();
            search->Query(query);
            QCOMPARE(search->Offered(), QStringList{QStringLiteral("美國 紐約")});
        }
        search->Choose(0);
        QCOMPARE(w.Get<QComboBox>("cbodiC")->currentText(), QStringLiteral("美國 紐約"));
    }

    void theSwitchChangesTheReportAtOnceAndARestartKeepsIt() {
        Window w("[set]\r\nscript=hans\r\n");
        w.Compute();
        // The report is kept to compare against after the switch goes there and back.
        const QString simplified = w.View()->toPlainText();
        QVERIFY(simplified.contains(QStringLiteral("婚姻配对分析")));
        // A freshly computed report starts unmodified, and each switch must leave it so.
        QVERIFY(!w.View()->document()->isModified());

        w.Get<QAction>("TmHantHk")->trigger();
        const QString hongKong = w.View()->toPlainText();
        QVERIFY(hongKong.contains(QStringLiteral("婚姻配對分析")));
        QVERIFY(hongKong.contains(QStringLiteral("命主姓名:张发财")));
        // The equal length shows that the conversion here replaced characters one for one.
        QCOMPARE(hongKong.size(), simplified.size());
        QVERIFY(w.Get<QAction>("TmHantHk")->isChecked());
        // The button's label shows the switch reaches the widgets at once, not only the report.
        QCOMPARE(w.Get<QPushButton>("BtnPai")->text(), QStringLiteral("測算"));
        QVERIFY(!w.View()->document()->isModified());

        w.Get<QAction>("TmHans")->trigger();
        // Switching back must give the exact earlier text.
        QCOMPARE(w.View()->toPlainText(), simplified);
        QCOMPARE(w.Get<QPushButton>("BtnPai")->text(), QStringLiteral("测算"));
        w.Get<QAction>("TmHantTw")->trigger();
        QVERIFY(w.View()->toPlainText().contains(QStringLiteral("出生農曆")));
        // The last choice is written to the folder's settings, which the reopening below reads.
        QCOMPARE(w.folder.Settings().ReadString("set", "script", ""), std::string("hant-tw"));

        // The next start opens in the stored script.
        w.window->close();
        // Opening again over the same folder stands in for a restart; the checked item and the
        // label must come from the stored setting before anything is computed.
        w.Open();
        QVERIFY(w.Get<QAction>("TmHantTw")->isChecked());
        QCOMPARE(w.Get<QPushButton>("BtnPai")->text(), QStringLiteral("測算"));
        w.Compute();
        QVERIFY(w.View()->toPlainText().contains(QStringLiteral("婚姻配對分析")));
    }

    void anEditedReportIsConvertedWhereItStands() {
        Window w("[set]\r\nscript=hant-tw\r\n");
        w.Compute();
        w.AppendToReport(QStringLiteral("備註"));
        w.Get<QAction>("TmHans")->trigger();
        // The text added after computing is converted in place with the rest, and the modified
        // flag stays set.
        QVERIFY(w.View()->toPlainText().endsWith(QStringLiteral("备注")));
        QVERIFY(w.View()->toPlainText().contains(QStringLiteral("婚姻配对分析")));
        QVERIFY(w.View()->document()->isModified());
    }

    void theCasesReportFileStaysSimplified() {
        Window w("[set]\r\nscript=hant-tw\r\n");
        w.Compute();
        const std::string file = w.folder.Path("bazi_f/0.rtf");
        QVERIFY(WriteReportFile(*w.View(), file));
        const std::string text = richtext::DecodeTextFile(FileBytes(file));
        // "\'" is RTF's escape for a byte written in hex, so the file stores encoded bytes.
        QVERIFY(QString::fromStdString(text).contains(QStringLiteral("\\'")));
        QTextEdit loaded;
        QVERIFY(LoadReportFileInto(loaded, file));
        // Loaded back, the report reads simplified even though the screen showed 繁體.
        QVERIFY(loaded.toPlainText().contains(QStringLiteral("婚姻配对分析")));
        QVERIFY(!loaded.toPlainText().contains(QStringLiteral("婚姻配對分析")));
    }

    void aReportGbkCannotHoldIsSavedAsUtf8OnlyWhenTheUserAgrees() {
        Window w("[set]\r\nscript=hant-tw\r\n");
        w.Compute();
        w.AppendToReport(QStringLiteral("𠀀"));  // U+20000: no GBK code
        // "另存为" as plain text (the second filter), the question answered.
        auto saveAsText = [&w](const QString& path, bool agree) {
            // The queued answer replies to the question the save asks about this text.
            w.messages.answers = {agree};
            WhenModal<QFileDialog>([path](QFileDialog* files) {
                // This selects the second name filter; value(1) gives an empty string if there are
                // fewer filters.
                files->selectNameFilter(files->nameFilters().value(1));
                files->selectFile(path);
                static_cast<QDialog*>(files)->accept();
            });
            w.Get<QAction>("TmSaveAs")->trigger();
        };
        const QString refused = QString::fromStdString(w.folder.Path("refused"));
        saveAsText(refused, false);
        // A refusal writes no file, not even under the name with ".txt" added.
        QVERIFY(!QFileInfo::exists(refused + QStringLiteral(".txt")));
        // The message shown names the character that GBK cannot hold.
        QVERIFY(w.messages.Texts().last().contains(QStringLiteral("𠀀")));

        const QString agreed = QString::fromStdString(w.folder.Path("agreed"));
        saveAsText(agreed, true);
        const std::string bytes = FileBytes((agreed + QStringLiteral(".txt")).toStdString());
        // The file opens with the UTF-8 byte order mark, and decoding it gives back the converted
        // report and the character.
        QVERIFY(bytes.starts_with("\xEF\xBB\xBF"));
        const QString saved = QString::fromStdString(richtext::DecodeTextFile(bytes));
        QVERIFY(saved.contains(QStringLiteral("婚姻配對分析")));
        QVERIFY(saved.contains(QStringLiteral("𠀀")));
        QCOMPARE(w.messages.Texts().last(), QStringLiteral("已保存！"));
    }
};

// Creates the application and runs each private slot of the test class in turn.
QTEST_MAIN(DisplayScriptTest)
#include "display_script_test.moc"
