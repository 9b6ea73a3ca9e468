// Where "另存为" and "导出PDF" open and what name they suggest: the first
// save of a run opens in the documents folder, the next ones in the folder
// last saved to (never the program's data folder), each with the couple's
// names as the file name. The run's first save is this program's first
// test, so the tests run in their order.
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTest>

#include "app/report/files/report_save_place.h"
#include "modal_dialogs.h"
#include "shown_main_window.h"
#include "widgets/fonts.h"

namespace {

struct Offered {
    QString folder, name;
};

// Runs the command, notes where its save dialog opened and what name it
// offered, and answers it with `path` (or cancels when empty; with the
// offered name when "as offered") in the filter given.
Offered SaveDialogOf(const std::function<void()>& command, const QString& path = {}, int filter = 0) {
    Offered offered;
    WhenModal<QFileDialog>([&offered, path, filter](QFileDialog* dialog) {
        offered.folder = dialog->directory().absolutePath();
        offered.name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        if (path == QStringLiteral("as offered")) {
            static_cast<QDialog*>(dialog)->accept();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    command();
    return offered;
}

}  // namespace

class ReportSavePlaceTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString documents_;

private slots:
    void initTestCase() {
        InstallFontSubstitutes();
        // A home of the test's own, with its documents folder.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        qunsetenv("XDG_DOCUMENTS_DIR");
        documents_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents_));
    }

    void theFirstSaveOpensInTheDocumentsAndTheNextInTheFolderLastUsed() {
        ShownMainWindow w;
        w.Compute();
        const QString elsewhere = home_.filePath(QStringLiteral("客户"));
        QVERIFY(QDir().mkpath(elsewhere));
        Offered first = SaveDialogOf([&] { w.Trigger("TmExportPdf"); }, elsewhere + QStringLiteral("/张三.pdf"));
        QCOMPARE(first.folder, documents_);
        QCOMPARE(first.name, QStringLiteral("张三_李四_合婚报告.pdf"));
        QVERIFY(QFileInfo::exists(elsewhere + QStringLiteral("/张三.pdf")));

        // The folder is kept in the settings file, for every window of the run.
        QCOMPARE(QString::fromStdString(w.folder.Settings().ReadString("minggao", "savedir", "")), elsewhere);
        const Offered next = SaveDialogOf([&] { w.Trigger("TmSaveAs"); });
        QCOMPARE(next.folder, elsewhere);
        QCOMPARE(next.name, QStringLiteral("张三_李四_合婚报告.rtf"));

        // Plain text chosen, the offered name takes its extension.
        SaveDialogOf([&] { w.Trigger("TmSaveAs"); }, QStringLiteral("as offered"), 1);
        QVERIFY(QFileInfo::exists(elsewhere + QStringLiteral("/张三_李四_合婚报告.txt")));
        QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/张三_李四_合婚报告.rtf.txt")));

        // Saved into the program's own folder, the next dialog goes back to
        // the documents.
        SaveDialogOf([&] { w.Trigger("TmSaveAs"); }, QString::fromStdString(w.folder.Path("dat/命稿.rtf")));
        QVERIFY(QFileInfo::exists(QString::fromStdString(w.folder.Path("dat/命稿.rtf"))));
        QCOMPARE(SaveDialogOf([&] { w.Trigger("TmExportPdf"); }).folder, documents_);
    }

    void theSuggestedName_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("pdf") << QStringList{"张伟", "李娜"} << ".pdf" << "张伟_李娜_合婚报告.pdf";
        QTest::newRow("rtf") << QStringList{"张伟", "李娜"} << ".rtf" << "张伟_李娜_合婚报告.rtf";
        QTest::newRow("txt") << QStringList{"张伟", "李娜"} << ".txt" << "张伟_李娜_合婚报告.txt";
        QTest::newRow("slash and colon") << QStringList{"A/B", "C:D"} << ".pdf" << "A_B_C_D_合婚报告.pdf";
        QTest::newRow("every unfit character") << QStringList{"\\*?\"<>|", "x"} << ".pdf" << "________x_合婚报告.pdf";
        QTest::newRow("blanks around") << QStringList{" 王五 ", "赵六"} << ".pdf" << "王五_赵六_合婚报告.pdf";
        QTest::newRow("one name empty") << QStringList{"", "赵六"} << ".pdf" << "赵六_合婚报告.pdf";
        QTest::newRow("dots only") << QStringList{"..", "."} << ".pdf" << "合婚报告.pdf";
        QTest::newRow("no couple") << QStringList{} << ".pdf" << "合婚报告.pdf";
    }
    void theSuggestedName() {
        QFETCH(QStringList, names);
        QFETCH(QString, extension);
        QFETCH(QString, suggested);
        QCOMPARE(SuggestedReportName(names, extension), suggested);
    }
};

QTEST_MAIN(ReportSavePlaceTest)
#include "report_save_place_test.moc"
