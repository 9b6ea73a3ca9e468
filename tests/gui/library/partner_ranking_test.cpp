// The 择偶排行 window on the small library: its list is the one marivo-cli
// match writes, the filters and the sorting act on it, the export writes
// the list, and choosing a row computes that couple in the main window.
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "app/main/TFrmMain.h"
#include "app/case_dialogs/TFrmZeOu.h"
#include "widgets/messages/scripted_messages.h"
#include "report/CBaZiEx.h"
#include "gui_fixture.h"
#include "modal_dialogs.h"
#include "tests/cli/cli_runner.h"
#include "tests/matching/library_fixture.h"

using namespace matching;

namespace {

// CRLF-ended INI text that fixture::WriteLibrary stores with the library in each test.
constexpr const char* kSettings = "[set]\r\nidate=1\r\n";

template <typename T>
T* Get(QWidget* window, const char* name) {
    // qFatal aborts the whole run instead of returning null, so callers dereference the result
    // directly.
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no child %s", name);
    return child;
}

// Starts the ranking and waits for it.
bool Rank(TFrmZeOu& dialog) {
    Get<QPushButton>(&dialog, "BtnRank")->click();
    // qWaitFor keeps processing events for up to 30 s. Both conditions are needed: a run that
    // stopped without a ranking times out and yields false.
    return QTest::qWaitFor([&] { return !dialog.Running() && dialog.Ranked(); }, 30000);
}

// Assumes an item exists in that cell.
QString Cell(QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }

// The value of a key of one JSON line as text (quotes removed).
QString JsonValue(const std::string& line, const std::string& key) {
    // Skips the key plus its two quotes and colon. For {"rank":3,"name":"x"} and key "rank", find
    // gives 1 and at = 1 + 4 + 3 = 8, which points at '3'. The value then runs up to the next ','
    // or '}'.
    std::size_t at = line.find("\"" + key + "\":") + key.size() + 3;
    std::size_t end = line.find_first_of(",}", at);
    std::string value = line.substr(at, end - at);
    if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
    return QString::fromStdString(value);
}

}  // namespace

class PartnerRankingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void listIsTheCommandsRanking() {
        ProgramFolder folder;
        fixture::WriteLibrary(folder.Folder(), kSettings);
        TFrmZeOu dialog(folder.Folder(), fixture::Chosen());
        dialog.show();
        QCOMPARE(Get<QLabel>(&dialog, "LblPerson")->text(),
                 QStringLiteral("为 \u2068求偶者\u2069（男，1984-03-15 09:40）在案例库中排行异性配偶"));  // the name isolated
        QVERIFY(Rank(dialog));
        QTableWidget* grid = Get<QTableWidget>(&dialog, "GrdRank");

        // The same name, date and time as the dialog's person, so the command ranks the same
        // seeker on the same library folder.
        CliRun run = RunCli("match --a 'name=求偶者,date=1984-03-15,time=09:40' --json --dir " +
                            ShellQuoted(folder.Folder()));
        QCOMPARE(run.status, 0);
        std::vector<std::string> lines;
        // Splits stdout at each '\n', one JSON object per line; a final piece without a newline is
        // dropped. Row r of the grid must match line r.
        for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
            lines.push_back(run.out.substr(at, end - at));
        QCOMPARE(grid->rowCount(), static_cast<int>(lines.size()));
        for (int r = 0; r < grid->rowCount(); ++r) {
            const std::string& line = lines[static_cast<std::size_t>(r)];
            // A candidate whose rank is null shows 无法排盘 in column 0 and an empty index column.
            const bool charted = JsonValue(line, "rank") != QStringLiteral("null");
            QCOMPARE(Cell(grid, r, 0), charted ? JsonValue(line, "rank") : QStringLiteral("无法排盘"));
            QCOMPARE(Cell(grid, r, 1), charted ? JsonValue(line, "index") : QString());
            QCOMPARE(Cell(grid, r, 2), JsonValue(line, "name"));
            QCOMPARE(Cell(grid, r, 4), JsonValue(line, "birth"));
            // Side "a" adds 甲命 to the number; any other side adds 乙命.
            QCOMPARE(Cell(grid, r, 6), JsonValue(line, "number") + (JsonValue(line, "side") == "a" ? "甲命" : "乙命"));
        }
        // The summary label is the command's stderr without its trailing newline.
        QCOMPARE(Get<QLabel>(&dialog, "LblSummary")->text().toStdString() + "\n", run.err);
    }

    void filtersSortingAndExport() {
        ProgramFolder folder;
        fixture::WriteLibrary(folder.Folder(), kSettings);
        ScriptedMessages messages;
        TFrmZeOu dialog(folder.Folder(), fixture::Chosen());
        dialog.show();
        QVERIFY(Rank(dialog));
        QTableWidget* grid = Get<QTableWidget>(&dialog, "GrdRank");
        const int all = grid->rowCount();

        const int k = ShownIndex(dialog.Result().ranked[4]);
        Get<QSpinBox>(&dialog, "SpnMinIndex")->setValue(k);
        QVERIFY(grid->rowCount() < all);
        for (int r = 0; r < grid->rowCount(); ++r) QVERIFY(Cell(grid, r, 1).toInt() >= k);

        // Sorted by the index, lowest first, as numbers.
        grid->sortByColumn(1, Qt::AscendingOrder);
        // Compared as integers, so the check holds only if the sort is numeric: as text, "10"
        // would sort before "9".
        for (int r = 1; r < grid->rowCount(); ++r) QVERIFY(Cell(grid, r - 1, 1).toInt() <= Cell(grid, r, 1).toInt());

        // The expected file comes from FilteredRows with the same minimum, in its own order. The
        // export must therefore hold only the filtered rows, whatever order the grid was sorted
        // into above.
        RankingFilter filter;
        filter.minIndex = k;
        const std::string path = folder.Path("排行.csv");
        ChooseFile(QString::fromStdString(path));
        Get<QPushButton>(&dialog, "BtnCsv")->click();
        QCOMPARE(FileBytes(path), ListAsCsv(FilteredRows(dialog.Result(), filter), dialog.Result()));
        // Exactly one message box, the save confirmation.
        QCOMPARE(messages.Texts(), QStringList{QStringLiteral("已保存！")});
    }

    void choosingARowComputesThatCouple() {
        ProgramFolder folder;
        fixture::WriteLibrary(folder.Folder(), kSettings);
        ScriptedMessages messages;
        TFrmMain window(folder.Folder());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The last slot, cut short on disk, is told once the window is up.
        QTRY_COMPARE(messages.Texts().size(), 1);
        QVERIFY(messages.Texts()[0].startsWith(QStringLiteral("命例库有1个损坏的记录，已跳过；原文件未改动")));
        Get<QLineEdit>(&window, "Edtname")->setText(QStringLiteral("求偶者"));
        Get<QLineEdit>(&window, "EdtYear")->setText("1984");

        window.findChild<QAction*>(QStringLiteral("TmZeOu"))->trigger();
        auto* dialog = window.findChild<TFrmZeOu*>();
        // Not modal, so the main window keeps working while the ranking stays open.
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QVERIFY(Rank(*dialog));
        QTableWidget* grid = Get<QTableWidget>(dialog, "GrdRank");
        // One partner after another: the ranking stays open and each is computed.
        for (int row : {0, 1}) {
            grid->setCurrentCell(row, 0);
            // ChartReady is checked straight after the key press, so choosing a row must compute
            // the couple before keyClick returns.
            QTest::keyClick(grid, Qt::Key_Return);
            QVERIFY(window.ChartReady());
            QVERIFY(dialog->isVisible());
            // A case holds two persons, so the candidate is matched by both number and side. The
            // dereference assumes the chosen one is in the list.
            const Candidate& chosen = *std::ranges::find_if(dialog->Result().ranked, [&](const Candidate& c) {
                return c.number == dialog->ChosenNumber() && c.side == dialog->ChosenSide();
            });
            QCOMPARE(Get<QLineEdit>(&window, "Edtname2")->text(), QString::fromStdString(NameText(chosen.birth)));
            // The engine's marriage index must equal the index the ranking showed for that
            // candidate.
            QCOMPARE(window.Engine()->MarriageIndex(), chosen.index);
        }
        // Its columns are as wide as their contents: the last takes no spare width.
        QHeaderView* header = grid->horizontalHeader();
        QVERIFY(!header->stretchLastSection());
        for (int column = 0; column < grid->columnCount(); ++column)
            QCOMPARE(header->sectionResizeMode(column), QHeaderView::ResizeToContents);
    }
};

QTEST_MAIN(PartnerRankingWindowTest)
#include "partner_ranking_test.moc"
