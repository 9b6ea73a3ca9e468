// The case library in the main window: the case tree filled from the store,
// saving the couple on screen, viewing a saved case with and without its
// report file, the report's modified flag, deleting the case on screen, the
// popup menu's rules and "移动到", category names (letter case, length), and
// exporting, importing and clearing the library with its backup; folders
// from elsewhere, damage, reports far too large and links among the reports.
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/main/ChartPictureWidget.h"
#include "app/main/TFrmMain.h"
#include "widgets/messages/scripted_messages.h"
#include "cases/MDataBase.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "app/case_dialogs/TFrmSearch.h"
#include "cases/store/store_layout.h"
#include "widgets/long_work.h"
#include "cases/category_list.h"
#include "gui_fixture.h"
#include "modal_dialogs.h"
#include "richtext/report_file.h"
#include "tree_nodes.h"

namespace fs = std::filesystem;

namespace {

// "分类保存" answered with this category (the note stays "备注:").
void ChooseCategory(const QString& category) {
    // Registers a handler for the next TFrmFenLei that opens modally, so it must be called before
    // the action that opens the chooser. The handler types the category and presses OK, leaving
    // the preset note.
    WhenModal<TFrmFenLei>([category](TFrmFenLei* dialog) {
        Child<QComboBox>(dialog, "CboFenLei")->setEditText(category);
        Child<QPushButton>(dialog, "BtnOk")->click();
    });
}

void AnswerInputBox(const QString& text) {
    // Uses the same pattern for the next QInputDialog: it sets the text and accepts. This lets an
    // answer be set up before the add or rename prompt runs.
    WhenModal<QInputDialog>([text](QInputDialog* box) {
        box->setTextValue(text);
        box->accept();
    });
}

// Builds a noon birth with no place; lunar and leap become 0/1 flags.
CasePerson Person(const char* name, int year, int month, int day, bool male, bool lunar = false, bool leap = false) {
    BirthData birth = BirthAtNoPlace(name, year, month, day, 12, male);
    birth.lunar = lunar ? 1 : 0, birth.leap = leap ? 1 : 0;
    return CasePersonFrom(birth);
}

// Builds a couple whose A is born 1980-5-17 (the 公1980-5-17 in node texts) and whose B is named 乙,
// with the opposite sex to A. The record's number is left for the store to assign.
CaseRecord Case(const char* nameA, const char* category, bool maleA = true) {
    CaseRecord record{};
    gbk::WriteField(record.category, category);
    gbk::WriteField(record.note, "备注:");
    record.a = Person(nameA, 1980, 5, 17, maleA);
    record.b = Person("乙", 1982, 11, 3, !maleA);
    return record;
}

// Returns a marker instead of failing when the file won't load, so a failed comparison shows it. A
// loaded report's plain text ends in a newline, which is why tests append '\n' to the view text.
std::string ReportText(const std::string& path) {
    richtext::RichDocument doc;
    if (!richtext::LoadReportFile(path, doc)) return "<unreadable>";
    return richtext::PlainText(doc);
}

// A main window on its own program folder whose store holds the given cases
// when the window starts.
struct Library {
    // Declared first, so the folder exists before the window is built and is destroyed after it.
    ProgramFolder folder;
    std::unique_ptr<TFrmMain> window;
    ScriptedMessages messages;

    explicit Library(const std::vector<CaseRecord>& cases = {}) {
        MDataBase store;
        // The cases are added through a separate MDataBase before the window exists, so the window
        // finds them at start. They are numbered in order from 0, as the |n suffixes in the node
        // texts show.
        store.Open(folder.Folder(), 0);
        // Each record is copied, since AddCase takes a modifiable record.
        for (CaseRecord record : cases) store.AddCase(record);
        window = std::make_unique<TFrmMain>(folder.Folder());
        window->show();
        // Waits until the window is shown before any slot inspects its widgets.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    template <typename T>
    T* Get(const char* name) { return Child<T>(window.get(), name); }
    QTreeView* Tree() { return Get<QTreeView>("Tree"); }
    TreeNode Root() { return RootOf(Tree()); }
    QTextEdit* View() { return Get<QTextEdit>("Redtbazi"); }
    QAction* Item(const char* name) { return Get<QAction>(name); }
    void Trigger(const char* name) { Item(name)->trigger(); }
    void Select(const TreeNode& node) { Tree()->setCurrentIndex(node.index()); }
    // category is the root's child row; index is the case's row within that category.
    TreeNode CaseNode(int category, int index) { return Root().child(category).child(index); }
    void View(int category, int index) {
        Select(CaseNode(category, index));
        // Viewing goes through the tree: the node is selected, then TmViewCase is triggered.
        Trigger("TmViewCase");
    }
    void EnterCouple() {
        Get<QLineEdit>("Edtname")->setText(QStringLiteral("张三"));
        Get<QLineEdit>("EdtYear")->setText("1980");
        // Month index 4 is May and day index 16 is the 17th, so A is born 1980-5-17, the same date
        // that Case() uses.
        Get<QComboBox>("cbom")->setCurrentIndex(4);
        Get<QComboBox>("cbod")->setCurrentIndex(16);
        Get<QLineEdit>("Edtname2")->setText(QStringLiteral("李四"));
        Get<QLineEdit>("EdtYear2")->setText("1982");
    }
    void Compute() { Get<QPushButton>("BtnPai")->click(); }
    // Reports live in bazi_f, named by case number.
    std::string Report(int number) { return folder.Path("bazi_f/" + std::to_string(number) + ".rtf"); }
    QStringList Shown() const { return messages.Texts(); }
};

}  // namespace

class CaseLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void treeShowsTheLiveCasesByCategory() {
        std::vector<CaseRecord> cases = {Case("甲一", "朋友"), Case("乙二", "客户", false), Case("丙三", "朋友")};
        cases[1].a = Person("乙二", -1, 5, 3, false, true, true);  // lunar leap month of 2 BC
        Library lib(cases);
        TreeNode root = lib.Root();
        // There is one root node, expanded. Its children are the categories in the order their
        // first case appears, each collapsed.
        QCOMPARE(lib.Tree()->model()->rowCount(), 1);
        QCOMPARE(root.text(), QStringLiteral("本机命例库"));
        QVERIFY(root.isExpanded());
        QCOMPARE(Texts(root), (QStringList{"朋友", "客户"}));
        // A node's text is A—B, two spaces, 公 or 农 (闰 for a leap month) with the shown year, then
        // | and the case number. The stored year -1 shows as -2.
        QCOMPARE(Texts(root.child(0)), (QStringList{"甲一—乙  公1980-5-17|0", "丙三—乙  公1980-5-17|2"}));
        QCOMPARE(Texts(root.child(1)), (QStringList{"乙二—乙  农闰-2-5-3|1"}));
        QVERIFY(!root.child(0).isExpanded());
        QCOMPARE(lib.Get<QToolButton>("SbtoSave")->text(), QStringLiteral("存新"));

        // Double-clicking a category views nothing.
        emit lib.Tree()->doubleClicked(root.child(0).index());
        // A category is not a case: double-clicking it only asks for a case to be chosen.
        QCOMPARE(lib.Shown(), QStringList{"请先选择一个命例！"});
        QCOMPARE(lib.messages.shown[0].caption, QStringLiteral("澄岚八字合婚V1.0"));
    }

    void startShowsTheFirst300SlotsAndShowAllEveryCase() {
        // 320 identical cases, numbered 0 to 319.
        std::vector<CaseRecord> cases(320, Case("某", "类"));
        Library lib(cases);
        // At start the tree holds only the first 300 slots.
        QCOMPARE(lib.Root().child(0).childCount(), 300);
        MDataBase store;
        store.Open(lib.folder.Folder(), 0);
        // A second store on the same folder deletes case 5 behind the window's back. TmShowAll
        // then rereads, leaving 319 nodes; the last, at row 318, is number 319.
        store.DeleteCase(5);
        lib.Select(lib.Root());
        lib.Trigger("TmShowAll");
        QCOMPARE(lib.Root().child(0).childCount(), 319);
        QCOMPARE(lib.CaseNode(0, 318).text(), QStringLiteral("某—乙  公1980-5-17|319"));
    }

    void cancellingASearchLeavesTheTreeAsItWas() {
        Library lib({Case("甲", "朋友"), Case("乙", "客户"), Case("丙", "朋友")});
        // Three million slots in files full of holes (read as blank cases):
        // a search that takes seconds, long enough for its progress dialog.
        constexpr int kFiles = 60;
        // Each file is created if missing (opening for append keeps existing bytes) and then
        // extended with resize_file.
        for (int k = 0; k < kFiles; ++k) {
            const std::string file = lib.folder.Path("dat/bazi" + std::to_string(k) + ".dat");
            std::ofstream(file, std::ios::app).close();
            fs::resize_file(file, FirstRecordOffset(k) + static_cast<off_t>(kRecordsPerFile) * kCaseRecordSize);
        }
        {
            // The file is opened for both reading and writing, so the write replaces the header in
            // place instead of truncating the file. The new header makes the store count every
            // extended slot.
            std::fstream first(lib.folder.Path("dat/bazi0.dat"), std::ios::in | std::ios::out | std::ios::binary);
            const HeaderBytes h = EncodeHeader({0, kFiles * kRecordsPerFile, 0, 0, kFiles});
            first.write(reinterpret_cast<const char*>(h.data()), h.size());
        }
        // Texts of the root and of the first category before the search, compared again after
        // cancelling.
        const QStringList before = Texts(lib.Root()) + Texts(lib.Root().child(0));

        bool cancelOffered = false, stillOpen = false;
        lib.messages.answers = {true};  // a search that went on would be shown
        // The progress handler is registered from inside the search handler, so it waits for a
        // progress dialog opened by that search. Its second argument is twice
        // LongWork::kDialogDelayMs.
        WhenModal<TFrmSearch>([&](TFrmSearch* search) {
            Child<QLineEdit>(search, "Edtname")->setText(QStringLiteral("甲"));
            WhenModal<QProgressDialog>([&](QProgressDialog* progress) {
                QPushButton* cancel = progress->findChild<QPushButton*>();
                // The cancel button must exist and be visible before it is clicked.
                cancelOffered = cancel && cancel->isVisible();
                if (cancel) cancel->click();
            }, 2 * LongWork::kDialogDelayMs);
            Child<QPushButton>(search, "BtnFind")->click();
            // Read after BtnFind returns: a cancelled search leaves the search dialog open, and no
            // message is shown.
            stillOpen = search->isVisible();
            Child<QPushButton>(search, "BtnClose")->click();
        });
        lib.Trigger("TmFind");
        QVERIFY(cancelOffered);
        QVERIFY(stillOpen);
        QCOMPARE(lib.Shown(), QStringList{});
        // The cancelled search leaves the tree unchanged.
        QCOMPARE(Texts(lib.Root()) + Texts(lib.Root().child(0)), before);
    }

    void showAllOnAnEmptyOrAllDeletedStore() {
        Library lib;
        // A store with no cases at all gives one message. A store whose only case is deleted gives
        // another, titled 信息.
        lib.Trigger("TmShowAll");
        QCOMPARE(lib.Shown(), QStringList{"没有记录，无从查找。"});
        MDataBase store;
        store.Open(lib.folder.Folder(), 0);
        CaseRecord record = Case("某", "类");
        // AddCase returns the new number through value(), which is passed straight to DeleteCase.
        store.DeleteCase(store.AddCase(record).value());
        lib.Trigger("TmShowAll");
        QCOMPARE(lib.messages.shown.last().text, QStringLiteral("没有找到符合条件的命例。"));
        QCOMPARE(lib.messages.shown.last().caption, QStringLiteral("信息"));
    }

    void savingTwiceGivesConsecutiveNumbers() {
        Library lib;
        // Saving before any chart is computed is refused with an information message, the only
        // message in this test.
        lib.Get<QToolButton>("SbtoSave")->click();
        QCOMPARE(lib.Shown(), QStringList{"请先排一个正确的盘后再保存"});
        QCOMPARE(lib.messages.shown[0].icon, MessageIcon::Information);

        lib.EnterCouple();
        lib.Compute();
        QVERIFY(lib.window->ChartReady());
        fs::remove_all(lib.folder.Path("bazi_f"));  // made again by the first save
        // Each save needs its chooser answer registered first: the first save goes through
        // SaveCase(), the second through the 存新 button.
        ChooseCategory(QStringLiteral("同事"));
        lib.window->SaveCase();
        ChooseCategory(QStringLiteral("同事"));
        lib.Get<QToolButton>("SbtoSave")->click();
        // The third chooser is rejected, so that save stores nothing and shows nothing.
        WhenModal<TFrmFenLei>([](TFrmFenLei* dialog) { dialog->reject(); });
        lib.window->SaveCase();  // cancelled: nothing stored

        QCOMPARE(lib.Shown().size(), 1);
        QCOMPARE(Texts(lib.Root()), QStringList{"同事"});
        QCOMPARE(Texts(lib.Root().child(0)), (QStringList{"张三—李四  公1980-5-17|0", "张三—李四  公1980-5-17|1"}));
        // The saved category's node is expanded, and the window stays out of saved-case mode after
        // saving new cases.
        QVERIFY(lib.Root().child(0).isExpanded());
        QVERIFY(!lib.window->SavedCaseMode());
        QCOMPARE(lib.window->Store().CaseCount(), 2);
        CaseRecord stored;
        QVERIFY(lib.window->Store().ReadCase(1, stored));
        QCOMPARE(gbk::ReadField(stored.category), std::string("同事"));
        QCOMPARE(gbk::ReadField(stored.note), std::string("备注:"));
        QCOMPARE(gbk::ReadField(stored.b.name), std::string("李四"));
        // Both report files hold the view's text plus the trailing newline that ReportText adds.
        const std::string report = lib.View()->toPlainText().toStdString() + "\n";
        QCOMPARE(ReportText(lib.Report(0)), report);
        QCOMPARE(ReportText(lib.Report(1)), report);
    }

    // A case is stored whole, with its report, or not at all.
    void aNewCaseWhoseReportCannotBeWrittenIsNotStored() {
        Library lib;
        lib.EnterCouple();
        lib.Compute();
        // A folder at bazi_f/0.rtf makes the report write fail.
        fs::create_directories(lib.Report(0));  // a folder where the report goes
        ChooseCategory(QStringLiteral("同事"));
        lib.window->SaveCase();
        // One error message names the relative report path. The record is not stored, the tree
        // stays empty, and the couple stays on screen for a retry.
        QCOMPARE(lib.Shown(), QStringList{"无法写入文件bazi_f/0.rtf，修改没有保存。"});
        QCOMPARE(lib.messages.shown[0].icon, MessageIcon::Error);
        CaseRecord stored;
        QVERIFY(!lib.window->Store().ReadCase(0, stored));
        QCOMPARE(lib.Root().childCount(), 0);
        QVERIFY(lib.window->ChartReady());  // the couple stays on screen, to be saved again
        QVERIFY(!lib.View()->toPlainText().isEmpty());
    }

    void windowOpenWhileAnotherProgramReplacesTheLibraryWritesNothing() {
        Library lib({Case("张三", "朋友")});
        // Viewing case 0 puts the window in saved-case mode on that case.
        lib.View(0, 0);
        const std::string before = FileBytes(lib.folder.Path("dat/bazi0.dat"));
        // Another program (the command line) replaces the library meanwhile.
        MDataBase other;
        QVERIFY(other.Open(lib.folder.Folder(), 0));
        QVERIFY(other.DeleteAll());
        QVERIFY(other.Open(lib.folder.Folder(), 0));
        lib.messages.answers = {true};
        // Yes to the overwrite question. The window then finds its store replaced and refuses with
        // the message, storing nothing.
        lib.window->SaveCase();
        QCOMPARE(lib.Shown().last(), QStringLiteral("历史记录已被其他程序替换或清除，修改没有保存。请重启软件。"));
        QCOMPARE(lib.window->Store().CaseCount(), 0);
        // The file differs from before only through DeleteAll, and the window's store now counts 0
        // cases.
        QVERIFY(FileBytes(lib.folder.Path("dat/bazi0.dat")) != before);
    }

    void promptSaveSettingSavesAfterComputing() {
        Library lib;
        // With set/save on, computing opens the chooser and stores the couple at once, so the
        // chooser's answer is registered before Compute.
        lib.folder.Settings().WriteBool("set", "save", true);
        lib.EnterCouple();
        ChooseCategory(QStringLiteral("自动"));
        lib.Compute();
        QCOMPARE(Texts(lib.Root()), QStringList{"自动"});
        QCOMPARE(lib.window->Store().CaseCount(), 1);
    }

    void viewingACaseWithoutAndWithItsReportFile() {
        Library lib({Case("张三", "朋友")});
        // No report file yet: viewing builds the report from the record and writes it, with no
        // message.
        QVERIFY(!fs::exists(lib.Report(0)));
        lib.View(0, 0);
        QVERIFY2(lib.messages.shown.isEmpty(), qPrintable(lib.Shown().join('|')));
        QVERIFY(lib.window->SavedCaseMode());
        QCOMPARE(lib.window->SavedCaseNumber(), 0);
        QVERIFY(lib.window->ChartReady());
        QCOMPARE(gbk::ReadField(lib.window->InputA().name), std::string("张三"));
        QCOMPARE(lib.window->InputB().year, int16_t(1982));
        QCOMPARE(lib.Get<QLineEdit>("EdtYear2")->text(), QStringLiteral("1982"));
        auto* save = lib.Get<QToolButton>("SbtoSave");
        QCOMPARE(save->text(), QStringLiteral("存旧"));
        // In saved-case mode the save button reads 存旧 in blue; it goes back to 存新 in black later.
        QCOMPARE(save->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
        QVERIFY(lib.View()->toPlainText().startsWith(QStringLiteral("甲命八字：")));
        QCOMPARE(ReportText(lib.Report(0)), lib.View()->toPlainText().toStdString() + "\n");  // written
        // The freshly written report counts as unmodified, so computing again asks nothing.
        QVERIFY(!lib.View()->document()->isModified());

        // With a file the stored text is shown and the picture is computed.
        richtext::SaveReportRtf(lib.Report(0), richtext::DocumentFromText("存档命稿\n第二行"));
        // The picture is reset first, so a valid picture after viewing proves it was computed
        // again, while the text comes from the file.
        lib.Get<ChartPictureWidget>("ImgBaZi")->SetPicture(ChartPicture{});
        lib.View(0, 0);
        QCOMPARE(lib.View()->toPlainText(), QStringLiteral("存档命稿\n第二行"));
        QVERIFY(lib.Get<ChartPictureWidget>("ImgBaZi")->Picture().valid);
        QVERIFY(lib.window->ChartReady());
        // The file is read, not rewritten: it keeps its own text.
        QCOMPARE(ReportText(lib.Report(0)), std::string("存档命稿\n第二行\n"));

        // BtoNew leaves saved-case mode and clears the chart and the report, but the input panels
        // keep the case.
        lib.Get<QToolButton>("BtoNew")->click();
        QVERIFY(!lib.window->SavedCaseMode());
        QVERIFY(!lib.window->ChartReady());
        QVERIFY(lib.View()->toPlainText().isEmpty());
        QCOMPARE(save->text(), QStringLiteral("存新"));
        QCOMPARE(save->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
        QCOMPARE(lib.Get<QLineEdit>("Edtname")->text(), QStringLiteral("张三"));  // panels keep the case
    }

    void editingASavedReportThenComputingAsksToSave() {
        Library lib({Case("张三", "朋友")});
        lib.View(0, 0);
        lib.Compute();  // the program's own report is no edit: nothing asked
        QVERIFY2(lib.messages.shown.isEmpty(), qPrintable(lib.Shown().join('|')));

        lib.View()->moveCursor(QTextCursor::Start);
        // Typed keys mark the document modified, which is what the next Compute checks.
        QTest::keyClicks(lib.View(), QStringLiteral("Note: "));  // what a user types
        QVERIFY(lib.View()->document()->isModified());
        const QString edited = lib.View()->toPlainText();
        // Yes to saving the edited text and yes to overwriting the record; an information message
        // then confirms the save.
        lib.messages.answers = {true, true};
        lib.Compute();
        QCOMPARE(lib.Shown(), (QStringList{"当前命例文本已改变，要保存吗？", "要修改“张三—乙”这条记录吗？",
                                           "已保存编辑后的命例。"}));
        QCOMPARE(lib.messages.shown[0].caption, QStringLiteral("提示"));
        QCOMPARE(lib.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(lib.messages.shown[1].icon, MessageIcon::Information);
        // The file holds the edited text, while the view shows the freshly computed report.
        QCOMPARE(ReportText(lib.Report(0)), edited.toStdString() + "\n");
        QVERIFY(!lib.View()->toPlainText().startsWith(QStringLiteral("Note: ")));  // recomputed

        // Declining keeps the file; "新建" and closing ask the same way.
        QTest::keyClicks(lib.View(), QStringLiteral("x"));
        // A further edit with no answers queued: BtoNew asks once, and the file keeps the earlier
        // text.
        lib.messages.shown.clear();
        lib.Get<QToolButton>("BtoNew")->click();
        QCOMPARE(lib.Shown(), QStringList{"当前命例文本已改变，要保存吗？"});
        QCOMPARE(ReportText(lib.Report(0)), edited.toStdString() + "\n");
        lib.View(0, 0);
        QTest::keyClicks(lib.View(), QStringLiteral("y"));
        lib.messages.shown.clear();
        // Closing the window asks the same question about an edit made after viewing again.
        lib.window->close();
        QCOMPARE(lib.Shown(), QStringList{"当前命例文本已改变，要保存吗？"});
    }

    void savingOverTheSavedCaseRenewsItsNode() {
        Library lib({Case("张三", "朋友")});
        lib.View(0, 0);
        // Editing the name and year, then computing, changes the couple on screen but not yet the
        // store.
        lib.Get<QLineEdit>("Edtname")->setText(QStringLiteral("张三丰"));
        lib.Get<QLineEdit>("EdtYear")->setText("1979");
        lib.Compute();
        // No to the overwrite question leaves the node's old text. The later yes renews the node's
        // name and year and keeps number 0 and the category.
        lib.messages.answers = {false};
        lib.window->SaveCase();
        QCOMPARE(lib.Shown(), QStringList{"要修改“张三丰—乙”这条记录吗？"});
        QCOMPARE(lib.CaseNode(0, 0).text(), QStringLiteral("张三—乙  公1980-5-17|0"));
        lib.messages.answers = {true};
        lib.window->SaveCase();
        QCOMPARE(lib.CaseNode(0, 0).text(), QStringLiteral("张三丰—乙  公1979-5-17|0"));
        QCOMPARE(lib.window->Store().CaseCount(), 1);
        CaseRecord stored;
        QVERIFY(lib.window->Store().ReadCase(0, stored));
        QCOMPARE(stored.a.year, int16_t(1979));
        QCOMPARE(gbk::ReadField(stored.category), std::string("朋友"));
    }

    void deletingTheCaseOnScreen() {
        Library lib({Case("张三", "朋友"), Case("李四", "朋友")});
        lib.View(0, 0);
        QVERIFY(fs::exists(lib.Report(0)));
        // Deleting asks under the caption 注意 with No as the default; answering no deletes nothing.
        lib.Select(lib.CaseNode(0, 0));
        lib.messages.answers = {false};
        lib.Trigger("TmDeleteCase");
        QCOMPARE(lib.Shown(), QStringList{"确定要删除“张三—乙”这个命例吗？"});
        QCOMPARE(lib.messages.shown[0].caption, QStringLiteral("注意"));
        QVERIFY(!lib.messages.shown[0].defaultYes);
        // Yes to the first question and no to the second, which asks about the case on screen:
        // nothing is deleted and the chart stays.
        lib.messages.answers = {true, false};
        lib.Trigger("TmDeleteCase");
        QCOMPARE(lib.messages.shown.last().text, QStringLiteral("确定要删除当前正在查看的命例吗？"));
        QCOMPARE(lib.Root().child(0).childCount(), 2);
        QVERIFY(lib.window->ChartReady());

        QVERIFY(lib.Get<ChartPictureWidget>("ImgBaZi")->Picture().valid);
        // Two yeses delete case 0. Its node and report go; the view, picture and chart are cleared
        // and saved-case mode ends, but the input panels keep the names.
        lib.messages.answers = {true, true};
        lib.Trigger("TmDeleteCase");
        QCOMPARE(Texts(lib.Root().child(0)), QStringList{"李四—乙  公1980-5-17|1"});
        QVERIFY(lib.View()->toPlainText().isEmpty());
        QVERIFY2(!lib.Get<ChartPictureWidget>("ImgBaZi")->Picture().valid, "the deleted couple's picture is gone");
        QVERIFY(!lib.window->ChartReady());
        QVERIFY(!lib.window->SavedCaseMode());  // a later save is a new case
        QCOMPARE(lib.Get<QToolButton>("SbtoSave")->text(), QStringLiteral("存新"));
        QCOMPARE(lib.Get<QLineEdit>("Edtname")->text(), QStringLiteral("张三"));
        QVERIFY(!fs::exists(lib.Report(0)));
        CaseRecord gone;
        QVERIFY(!lib.window->Store().ReadCase(0, gone));

        // Another case goes after one question.
        lib.messages.shown.clear();
        // A case that is not on screen needs only the first question. Deleting a category's last
        // case removes the category node.
        lib.messages.answers = {true};
        lib.Select(lib.CaseNode(0, 0));
        lib.Trigger("TmDeleteCase");
        QCOMPARE(lib.Shown(), QStringList{"确定要删除“李四—乙”这个命例吗？"});
        QCOMPARE(lib.Root().childCount(), 0);  // its emptied category goes with it
    }

    // A delete is taken back with Ctrl+Z in the tree or "撤销删除": the case
    // under its own number, in its category, with its report; a whole
    // category the same way.
    void deletingCanBeUndone() {
        Library lib({Case("张三", "朋友"), Case("李四", "客户")});
        lib.View(0, 0);  // writes bazi_f/0.rtf
        // The report bytes are kept to compare after the undo.
        const std::string report = FileBytes(lib.Report(0));
        QVERIFY(!lib.Item("TmUndoDelete")->isEnabled());
        lib.Select(lib.CaseNode(0, 0));
        lib.messages.answers = {true, true};
        // Two yeses are needed because case 0 is the one on screen; afterwards undo becomes
        // available.
        lib.Trigger("TmDeleteCase");
        QCOMPARE(Texts(lib.Root()), QStringList{"客户"});  // the emptied category goes
        QVERIFY(!fs::exists(lib.Report(0)));
        QVERIFY(lib.Item("TmUndoDelete")->isEnabled());

        // Ctrl+Z reaches the tree only once the window is active and the tree has focus.
        lib.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lib.window.get()));
        lib.Tree()->setFocus();
        QTest::keyClick(lib.Tree(), Qt::Key_Z, Qt::ControlModifier);
        // The restored category is appended after the existing ones. The case keeps number 0, and
        // its report comes back byte for byte. A single undo uses up the undo action.
        QCOMPARE(Texts(lib.Root()), (QStringList{"客户", "朋友"}));
        QCOMPARE(Texts(lib.Root().child(1)), QStringList{"张三—乙  公1980-5-17|0"});
        QCOMPARE(lib.window->Store().CaseCount(), 2);
        CaseRecord back;
        QVERIFY(lib.window->Store().ReadCase(0, back));
        QCOMPARE(FileBytes(lib.Report(0)), report);
        QVERIFY(!lib.Item("TmUndoDelete")->isEnabled());

        lib.Select(lib.Root().child(0));
        lib.messages.answers = {true};
        // Deleting a whole category asks once here, since its case is not on screen. TmUndoDelete
        // brings back the category and case 1.
        lib.Trigger("TmDeleteClass");
        QCOMPARE(Texts(lib.Root()), QStringList{"朋友"});
        QVERIFY(!lib.window->Store().ReadCase(1, back));
        lib.Trigger("TmUndoDelete");
        QCOMPARE(Texts(lib.Root()), (QStringList{"朋友", "客户"}));
        QVERIFY(lib.window->Store().ReadCase(1, back));
        QCOMPARE(gbk::ReadField(back.a.name), std::string("李四"));
    }

    void theTitleNamesTheCaseOnScreen() {
        Library lib({Case("张伟", "朋友")});
        // With no case on screen the title has no case part. Viewing puts A—B in front, and BtoNew
        // takes it off again.
        QCOMPARE(lib.window->windowTitle(), QStringLiteral("澄岚八字合婚V1.0 - 本机命例库"));
        lib.View(0, 0);
        QCOMPARE(lib.window->windowTitle(), QStringLiteral("张伟—乙 - 澄岚八字合婚V1.0 - 本机命例库"));
        lib.Get<QToolButton>("BtoNew")->click();
        QCOMPARE(lib.window->windowTitle(), QStringLiteral("澄岚八字合婚V1.0 - 本机命例库"));
    }

    // "查找" finds a couple by either name.
    void searchingFindsEitherPersonOfACouple() {
        CaseRecord partner = Case("张三", "朋友");
        // B's name is searched too, and part of a name is enough to match.
        gbk::WriteField(partner.b.name, "林强桂");
        Library lib({Case("李四", "客户"), partner});
        WhenModal<TFrmSearch>([](TFrmSearch* dialog) {
            Child<QLineEdit>(dialog, "Edtname")->setText(QStringLiteral("强桂"));
            Child<QPushButton>(dialog, "BtnFind")->click();
        });
        // Yes to the question after the search; the tree then holds only the matching category and
        // its case.
        lib.messages.answers = {true};
        lib.Trigger("TmFind");
        QCOMPARE(Texts(lib.Root()), QStringList{"朋友"});
        QCOMPARE(Texts(lib.Root().child(0)), QStringList{"张三—林强桂  公1980-5-17|1"});
    }

    void theDeleteKeyDeletesTheSelectedCaseOnlyFromTheTree() {
        Library lib({Case("张三", "朋友")});
        lib.Select(lib.CaseNode(0, 0));
        lib.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lib.window.get()));
        lib.Tree()->setFocus();
        // The Delete key is a shortcut of TmDeleteCase. With the tree focused it asks once and,
        // since the case is not on screen, deletes it along with its emptied category.
        QVERIFY(lib.Item("TmDeleteCase")->shortcuts().contains(QKeySequence(Qt::Key_Delete)));
        lib.messages.answers = {true};
        QTest::keyClick(lib.Tree(), Qt::Key_Delete);
        QCOMPARE(lib.Shown(), QStringList{"确定要删除“张三—乙”这个命例吗？"});
        QCOMPARE(lib.Root().childCount(), 0);
    }

    // The enabled actions expected at each level, space-separated in the menu's order; separators
    // and disabled items are left out.
    void popupItemsFollowTheSelectedLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("root") << 0 << "TmAddClass TmEditClassFile TmFind TmShowAll TmPopZeOu TmExpand TmCollapse";
        QTest::newRow("category") << 1
                                  << "TmAddClass TmRenameClass TmDeleteClass TmEditClassFile TmFind TmShowAll "
                                     "TmPopZeOu TmExpand TmCollapse";
        QTest::newRow("case") << 2
                              << "TmViewCase TmEditCase TmMoveCase TmDeleteCase TmAddClass TmEditClassFile TmFind "
                                 "TmShowAll TmPopZeOu";
    }
    void popupItemsFollowTheSelectedLevel() {
        QFETCH(int, level);
        QFETCH(QString, enabled);
        Library lib({Case("甲", "朋友"), Case("乙", "客户"), Case("丙", "同学")});
        // UpdatePopMingLi returns false when nothing is selected and true once a node is.
        QVERIFY(!lib.window->UpdatePopMingLi());  // nothing selected
        // Indexed by level: the root, a category (客户), and a case in that category.
        TreeNode nodes[] = {lib.Root(), lib.Root().child(1), lib.CaseNode(1, 0)};
        lib.Select(nodes[level]);
        QVERIFY(lib.window->UpdatePopMingLi());
        QStringList on;
        for (QAction* a : lib.Get<QMenu>("PopMingLi")->actions())
            if (!a->isSeparator() && a->isEnabled()) on << a->objectName();
        QCOMPARE(on.join(' '), enabled);
        QStringList targets;
        for (QAction* a : lib.Get<QMenu>("MenuMoveTo")->actions()) targets << a->text();
        // The move-to submenu is filled only for a case and leaves out the case's own category:
        // for a case under 客户 it offers 朋友 and 同学.
        QCOMPARE(targets, (level == 2 ? QStringList{"朋友", "同学"} : QStringList{}));
    }

    void rightClickKeepsTheSelection() {
        Library lib({Case("甲", "朋友"), Case("乙", "客户")});
        // The second category is expanded so that its case has a rect to click on.
        lib.Root().child(1).setExpanded(true);
        lib.Select(lib.Root().child(0));
        const QRect other = lib.Tree()->visualRect(lib.CaseNode(1, 0).index());
        // Right-clicking another row does not change the selection: the category stays the only
        // selected node.
        QTest::mouseClick(lib.Tree()->viewport(), Qt::RightButton, {}, other.center());
        QCOMPARE(SelectedNodes(lib.Tree()), QList<TreeNode>{lib.Root().child(0)});
    }

    void movingACaseRefreshesTheCaseOnScreen() {
        Library lib({Case("甲", "朋友"), Case("乙", "客户")});
        lib.View(0, 0);
        lib.Select(lib.CaseNode(0, 0));
        QVERIFY(lib.window->UpdatePopMingLi());
        // Here the only target offered for a case of 朋友 is 客户, so the first action moves the case
        // there.
        lib.Get<QMenu>("MenuMoveTo")->actions().first()->trigger();
        QCOMPARE(lib.Root().child(0).childCount(), 0);
        // The moved case is appended after 客户's own case and keeps number 0. The case on screen
        // takes the new category.
        QCOMPARE(Texts(lib.Root().child(1)), (QStringList{"乙—乙  公1980-5-17|1", "甲—乙  公1980-5-17|0"}));
        QCOMPARE(gbk::ReadField(lib.window->CurrentCase().category), std::string("客户"));
        // "存旧" afterwards keeps the new category.
        lib.messages.answers = {true};
        // Yes to the overwrite question; the stored category stays 客户.
        lib.window->SaveCase();
        CaseRecord stored;
        QVERIFY(lib.window->Store().ReadCase(0, stored));
        QCOMPARE(gbk::ReadField(stored.category), std::string("客户"));
    }

    void categoriesDifferingOnlyInLetterCaseAreOneNode() {
        Library lib({Case("甲", "vip"), Case("乙", "朋友"), Case("丙", "VIP"), Case("丁", "Vip")});
        // vip, VIP and Vip fall into one node, named by the first spelling met, which holds all
        // three cases.
        QCOMPARE(Texts(lib.Root()), (QStringList{"vip", "朋友"}));
        QCOMPARE(lib.Root().child(0).childCount(), 3);

        lib.Select(lib.Root());
        // The input is trimmed and compared without letter case: ' VIP ' is refused with a
        // warning, and the existing node is selected.
        AnswerInputBox(QStringLiteral(" VIP "));
        lib.Trigger("TmAddClass");
        QCOMPARE(lib.Shown(), QStringList{"已有这个类别了！"});
        QCOMPARE(lib.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(SelectedNodes(lib.Tree()), QList<TreeNode>{lib.Root().child(0)});

        // Renaming to its own name, in any case, is refused.
        AnswerInputBox(QStringLiteral("Vip"));
        lib.Trigger("TmRenameClass");
        QCOMPARE(lib.messages.shown.last().text, QStringLiteral("已有这个类别了，请另起一个名称！"));

        // Saving into "VIP" joins the existing node.
        lib.EnterCouple();
        lib.Compute();
        // Saving into VIP joins the vip node, which now holds four cases.
        ChooseCategory(QStringLiteral("VIP"));
        lib.window->SaveCase();
        QCOMPARE(Texts(lib.Root()), (QStringList{"vip", "朋友"}));
        QCOMPARE(lib.Root().child(0).childCount(), 4);
    }

    void categoryNamesOfSixCharactersAtMost_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // The limit is 12 GBK bytes: six two-byte characters or twelve letters. Seven characters
        // (14 bytes) are refused, and so are blanks.
        QTest::newRow("6 characters") << QStringLiteral("六个汉字类别") << true;
        QTest::newRow("12 letters") << QStringLiteral("abcdefghijkl") << true;
        QTest::newRow("7 characters") << QStringLiteral("七个汉字的类别") << false;
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
    }
    void categoryNamesOfSixCharactersAtMost() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Library lib({Case("甲", "朋友")});
        lib.Select(lib.Root());
        AnswerInputBox(name);
        lib.Trigger("TmAddClass");
        // The stored list, read after the attempt. Since the list starts empty, an accepted name
        // is its only entry, and its node follows 朋友.
        const std::vector<std::string> list = ReadCategoryList(lib.folder.Settings(), "");
        if (accepted) {
            QVERIFY(lib.messages.shown.isEmpty());
            QCOMPARE(Texts(lib.Root()), (QStringList{"朋友", name}));
            QCOMPARE(list, std::vector<std::string>{name.toStdString()});
        } else {
            QCOMPARE(lib.Shown(), QStringList{"类别名不能为空，并且最多可以有6个汉字！"});
            QCOMPARE(Texts(lib.Root()), QStringList{"朋友"});
            QVERIFY(list.empty());
        }

        // Renaming checks the name the same way.
        if (accepted) return;
        // Only a refused name goes on to be tried as a new name for 朋友; it meets the same message
        // and the category keeps its name.
        lib.Select(lib.Root().child(0));
        AnswerInputBox(name);
        lib.Trigger("TmRenameClass");
        QCOMPARE(lib.messages.shown.last().text, QStringLiteral("类别名不能为空，并且最多可以有6个汉字！"));
        QCOMPARE(lib.Root().child(0).text(), QStringLiteral("朋友"));
    }

    void renamingACategoryRewritesItsCasesAndTheList() {
        Library lib({Case("甲", "朋友"), Case("乙", "客户"), Case("丙", "朋友")});
        IniFile settings = lib.folder.Settings();
        // The list is set explicitly so its order can be checked after the rename.
        RewriteCategoryList(settings, {"客户", "朋友"});
        // Case 2, the second case of 朋友, goes on screen, so the rename must reach the case on
        // screen as well.
        lib.View(0, 1);
        lib.Select(lib.Root().child(0));
        AnswerInputBox(QStringLiteral("老友"));
        lib.Trigger("TmRenameClass");
        QCOMPARE(Texts(lib.Root()), (QStringList{"老友", "客户"}));
        CaseRecord stored;
        for (int n : {0, 2}) {
            QVERIFY(lib.window->Store().ReadCase(n, stored));
            QCOMPARE(gbk::ReadField(stored.category), std::string("老友"));
        }
        QCOMPARE(gbk::ReadField(lib.window->CurrentCase().category), std::string("老友"));
        // The renamed entry keeps its place in the list.
        QCOMPARE(ReadCategoryList(lib.folder.Settings(), ""), (std::vector<std::string>{"客户", "老友"}));

        // Deleting the category deletes its cases, the one on screen too.
        lib.messages.answers = {true};
        // One yes deletes the category with both its cases. The case on screen goes too, which
        // ends saved-case mode.
        lib.Trigger("TmDeleteClass");
        QCOMPARE(lib.messages.shown.last().text, QStringLiteral("确定要删除“老友”这个类别吗？"));
        QCOMPARE(Texts(lib.Root()), QStringList{"客户"});
        QVERIFY(!lib.window->Store().ReadCase(2, stored));
        QVERIFY(!lib.window->SavedCaseMode());
    }

    void exportThenImportWithABackup() {
        Library source({Case("甲", "朋友"), Case("乙", "客户")});
        source.View(0, 0);  // writes bazi_f/0.rtf
        QTemporaryDir target;
        // The file dialog is answered with the temporary folder. The export copies the store file
        // and the report folder there.
        WhenModal<QFileDialog>([&target](QFileDialog* dialog) {
            dialog->setDirectory(target.path());
            static_cast<QDialog*>(dialog)->accept();
        });
        source.Trigger("TmExport");
        const QString exported = target.path() + "/";
        QCOMPARE(source.Shown(), QStringList{"成功导出，已保存到" + exported + "目录下"});
        QCOMPARE(FileBytes(exported.toStdString() + "bazi0.dat"), FileBytes(source.folder.Path("dat/bazi0.dat")));
        QCOMPARE(FileBytes(exported.toStdString() + "bazi_f/0.rtf"), FileBytes(source.Report(0)));

        Library lib({Case("丙", "同学")});
        lib.View(0, 0);
        const std::string oldStore = FileBytes(lib.folder.Path("dat/bazi0.dat"));
        const std::string oldReport = FileBytes(lib.Report(0));
        // The program's own store is refused before anything is deleted.
        lib.messages.answers = {true};
        // ChooseFile answers the next file dialog. Picking the program's own store is refused, and
        // the store is left unchanged.
        ChooseFile(QString::fromStdString(lib.folder.Path("dat/bazi0.dat")));
        lib.Trigger("TmImport");
        QVERIFY(lib.messages.shown.last().text.startsWith(QStringLiteral("所选文件是本软件正在使用的历史记录")));
        QCOMPARE(FileBytes(lib.folder.Path("dat/bazi0.dat")), oldStore);

        lib.messages.shown.clear();
        lib.messages.answers = {true};
        ChooseFile(exported + "bazi0.dat");
        lib.Trigger("TmImport");
        // Two messages appear. The first is the overwrite question, titled 注意了 with No as the
        // default, naming the backup folder after the lead. The second is the success message,
        // which repeats that folder.
        QCOMPARE(lib.messages.shown.size(), 2);
        const QString question = lib.messages.shown[0].text;
        const QString lead = QStringLiteral("执行此操作将覆盖现有的历史记录，要继续吗？\r\n现有的历史记录将先备份到");
        QVERIFY(question.startsWith(lead));
        QCOMPARE(lib.messages.shown[0].caption, QStringLiteral("注意了"));
        QCOMPARE(lib.messages.shown[0].icon, MessageIcon::Warning);
        QVERIFY(!lib.messages.shown[0].defaultYes);
        // The backup path is the rest of the question after the lead; file names are appended to
        // it directly.
        const std::string backup = question.mid(lead.size()).toStdString();
        QVERIFY(backup.starts_with(lib.folder.Path("bazi_backup_")));
        QCOMPARE(lib.messages.shown[1].text,
                 QStringLiteral("成功导入！\r\n原有的历史记录已备份到") + QString::fromStdString(backup));
        // The window stays open on the imported library: its tree, and its
        // categories in the list the save and category dialogs offer.
        QVERIFY(lib.window->isVisible());
        // The imported categories fill the tree's rows and are added to the stored category list.
        QCOMPARE(lib.Root().child(0).text(), QStringLiteral("朋友"));
        QCOMPARE(lib.Root().child(1).text(), QStringLiteral("客户"));
        QCOMPARE(lib.Root().childCount(), 2);
        IniFile settings(lib.folder.Path("dat/bzinit.ini"));
        const std::vector<std::string> listed = ReadCategoryList(settings, "");
        for (const char* category : {"朋友", "客户"})
            QVERIFY(std::ranges::find(listed, std::string(category)) != listed.end());
        // And it works on the new library at once.
        lib.View(0, 0);
        QVERIFY(lib.window->ChartReady());

        // The old library lies in the backup, the exported one in the program.
        QCOMPARE(FileBytes(backup + "bazi0.dat"), oldStore);
        QCOMPARE(FileBytes(backup + "bazi_f/0.rtf"), oldReport);
        QCOMPARE(FileBytes(lib.folder.Path("dat/bazi0.dat")), FileBytes(exported.toStdString() + "bazi0.dat"));
        QCOMPARE(FileBytes(lib.Report(0)), FileBytes(source.Report(0)));

        // The backup is an export: it imports back.
        Library restored;
        // A library with no cases imports the backup, and its success message carries nothing
        // after 成功导入！.
        restored.messages.answers = {true};
        ChooseFile(QString::fromStdString(backup + "bazi0.dat"));
        restored.Trigger("TmImport");
        QCOMPARE(restored.messages.shown.last().text, QStringLiteral("成功导入！"));
        QCOMPARE(FileBytes(restored.folder.Path("dat/bazi0.dat")), oldStore);
    }

    void clearingNeedsTwoYesAndKeepsABackup() {
        Library lib({Case("甲", "朋友")});
        // Yes, then no: the second question defaults to No, and answering it no clears nothing.
        lib.messages.answers = {true, false};
        lib.Trigger("TmClear");
        QCOMPARE(lib.messages.shown.size(), 2);
        QVERIFY(lib.messages.shown[0].text.startsWith(QStringLiteral("这将清除所有历史记录，要继续吗？\r\n")));
        QCOMPARE(lib.messages.shown[1].text, QStringLiteral("确定要清除吗？"));
        QVERIFY(!lib.messages.shown[1].defaultYes);
        QCOMPARE(lib.window->Store().CaseCount(), 1);
        QVERIFY(lib.window->isVisible());

        const std::string oldStore = FileBytes(lib.folder.Path("dat/bazi0.dat"));
        lib.messages.shown.clear();
        lib.messages.answers = {true, true};
        lib.Trigger("TmClear");
        // The backup folder is the text after 备份到 in the done message, and its bazi0.dat equals
        // the old store.
        const QString done = lib.messages.shown.last().text;
        QVERIFY(done.startsWith(QStringLiteral("清除完成。\r\n原有的历史记录已备份到")));
        QCOMPARE(lib.window->Store().CaseCount(), 0);
        QCOMPARE(FileBytes(done.section(QStringLiteral("备份到"), 1).toStdString() + "bazi0.dat"), oldStore);
        // The window stays, with the empty library's tree.
        QVERIFY(lib.window->isVisible());
        QCOMPARE(lib.Root().childCount(), 0);
    }

    void importTakesPlainFilesOnlyAfterAgreement() {
        Library source({Case("甲", "朋友"), Case("乙", "客户")});
        source.View(0, 0);
        source.View(1, 0);
        QTemporaryDir target;
        const std::string exported = target.path().toStdString() + "/";
        // ExportTo is called on the store directly, without the dialogs.
        QCOMPARE(source.window->Store().ExportTo(exported).status, TransferStatus::Done);
        // Someone else's folder: the report of case 0 is a link to a file outside.
        const std::string outside = target.path().toStdString() + "/../marivo_outside_secret.txt";
        // The link target is created in the temporary folder's parent, outside the export, and is
        // removed at the end.
        std::ofstream(outside) << "SECRET";
        fs::remove(exported + "bazi_f/0.rtf");
        fs::create_symlink(outside, exported + "bazi_f/0.rtf");

        Library lib({Case("丙", "同学")});
        const std::string oldStore = FileBytes(lib.folder.Path("dat/bazi0.dat"));
        lib.messages.answers = {true, false};  // go on; then no to importing without it
        ChooseFile(QString::fromStdString(exported + "bazi0.dat"));
        lib.Trigger("TmImport");
        QCOMPARE(lib.messages.shown.size(), 2);
        // The second question names the linked report with （符号链接） and asks whether to import
        // without such files. Answering no leaves the store as it was.
        QVERIFY(lib.messages.shown[1].text.contains(QStringLiteral("bazi_f/0.rtf（符号链接）")));
        QVERIFY(lib.messages.shown[1].text.endsWith(QStringLiteral("要不带它们导入吗？")));
        QCOMPARE(FileBytes(lib.folder.Path("dat/bazi0.dat")), oldStore);

        lib.messages.shown.clear();
        // Two yeses import. The store file is copied and case 1's plain report comes across, but
        // nothing is created at the link's path, and the link's target is untouched.
        lib.messages.answers = {true, true};
        ChooseFile(QString::fromStdString(exported + "bazi0.dat"));
        lib.Trigger("TmImport");
        QVERIFY(lib.messages.shown.last().text.startsWith(QStringLiteral("成功导入！\r\n未导入：")));
        QCOMPARE(FileBytes(lib.folder.Path("dat/bazi0.dat")), FileBytes(exported + "bazi0.dat"));
        QVERIFY(!fs::exists(fs::symlink_status(lib.Report(0))));
        QCOMPARE(FileBytes(lib.Report(1)), FileBytes(source.Report(1)));
        QCOMPARE(FileBytes(outside), std::string("SECRET"));
        fs::remove(outside);
    }

    void anExportCutOffMidwayIsNeverImported() {
        Library source({Case("甲", "朋友")});
        QTemporaryDir target;
        const std::string exported = target.path().toStdString() + "/";
        QCOMPARE(source.window->Store().ExportTo(exported).status, TransferStatus::Done);
        // A bazi_unfinished file in the export folder marks the export as cut off. Import refuses
        // before changing anything, and the window stays open.
        std::ofstream(exported + "bazi_unfinished") << "1\n";
        Library lib({Case("丙", "同学")});
        const std::string oldStore = FileBytes(lib.folder.Path("dat/bazi0.dat"));
        lib.messages.answers = {true};
        ChooseFile(QString::fromStdString(exported + "bazi0.dat"));
        lib.Trigger("TmImport");
        QVERIFY(lib.messages.shown.last().text.startsWith(QStringLiteral("所选的历史记录是中途中断的导出或备份")));
        QCOMPARE(FileBytes(lib.folder.Path("dat/bazi0.dat")), oldStore);
        QVERIFY(lib.window->isVisible());
    }

    void damageIsToldOnceAfterOpening() {
        ProgramFolder folder;
        MDataBase store;
        store.Open(folder.Folder(), 0);
        for (CaseRecord record : {Case("甲", "朋友"), Case("乙", "朋友")}) store.AddCase(record);
        {
            std::fstream first(folder.Path("dat/bazi0.dat"), std::ios::in | std::ios::out | std::ios::binary);
            // The offset, traced: it skips the header and one whole record (record 0), then goes
            // into record 1's person A number block to the male flag. Writing 7 there puts the
            // flag out of range.
            first.seekp(kStoreHeaderSize + kCaseRecordSize + caselayout::kPersonA.numbers + caselayout::kMale);
            first.put('\x07');
        }
        const std::string before = FileBytes(folder.Path("dat/bazi0.dat"));
        ScriptedMessages messages;
        TFrmMain window(folder.Folder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The message comes after the window opens, so QTRY waits for it; the later wait checks
        // that it is shown only once.
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("命例库有1个损坏的记录，已跳过；原文件未改动\r\n"
                                                         "  第 1 号记录：性别或历法标志超出范围"));
        // Record 1 is skipped and record 0 is shown; the file is not repaired.
        QCOMPARE(Texts(RootOf(Child<QTreeView>(&window, "Tree")).child(0)), QStringList{"甲—乙  公1980-5-17|0"});
        QTest::qWait(50);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(FileBytes(folder.Path("dat/bazi0.dat")), before);
    }

    void aReportFarTooLargeIsRefusedWithoutFreezing() {
        Library lib({Case("甲", "朋友")});
        {
            std::ofstream big(lib.Report(0), std::ios::binary);
            // Each line is 2^20 x's plus the 8 bytes of '{\rtf1 ' and '}', and it is written 50
            // times.
            const std::string line = "{\\rtf1 " + std::string(1 << 20, 'x') + "}";
            for (int i = 0; i < 50; ++i) big << line;
        }
        QElapsedTimer timer;
        timer.start();
        lib.View(0, 0);
        // A generous guard: laying out 50 MB took over a minute.
        QVERIFY(timer.elapsed() < 20000);
        // One message gives the size and the 2 MB limit. The chart is still computed, and the file
        // keeps its full size of 50 × (2^20 + 8) bytes.
        QCOMPARE(lib.Shown().size(), 1);
        QVERIFY(lib.Shown()[0].contains(QStringLiteral("太大（51 MB，最多 2 MB）")));
        QVERIFY(lib.window->ChartReady());
        QCOMPARE(fs::file_size(lib.Report(0)), 50u * ((1u << 20) + 8));
    }

    void savingACaseNeverWritesThroughALinkInTheReportFolder() {
        Library lib({Case("甲", "朋友")});
        QTemporaryDir elsewhere;
        const std::string outside = elsewhere.path().toStdString() + "/outside.rtf";
        std::ofstream(outside) << "SECRET";
        // The report path is a link to a file outside the program folder.
        fs::create_symlink(outside, lib.Report(0));
        lib.View(0, 0);
        // Viewing warns that the report is a link.
        QVERIFY(lib.Shown().last().contains(QStringLiteral("是符号链接")));
        lib.messages.answers = {true};
        // Saving writes a plain report file in the link's place. The outside file keeps its
        // contents, and the new file holds the case.
        lib.Get<QToolButton>("SbtoSave")->click();
        QCOMPARE(lib.Shown().last(), QStringLiteral("已保存编辑后的命例。"));
        QCOMPARE(FileBytes(outside), std::string("SECRET"));
        QVERIFY(!fs::is_symlink(lib.Report(0)));
        QVERIFY(ReportText(lib.Report(0)).find("甲") != std::string::npos);
    }
};

QTEST_MAIN(CaseLibraryTest)
#include "case_library_test.moc"
