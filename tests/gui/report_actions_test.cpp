// The report view's commands in the main window: the popup menu's editing
// items and "设置选中文本", "另存为" as rich and as plain text and "导入命稿"
// back, printing and "导出PDF" to a PDF file holding the report's text, the
// report's looks from "选项(&O)" stored at closing, "设定用神" recomputing the
// report, and every tool window opened from its menu.
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/report/FontColorDialog.h"
#include "widgets/RadioGroup.h"
#include "app/main/TFrmMain.h"
#include "app/options/TFrmSetYong.h"
#include "widgets/messages/save_file_dialog.h"
#include "engine/symbols/symbols.h"
#include "app/main/HelpViewer.h"
#include "app/main/help_documents.h"
#include "report/CBaZiEx.h"
#include "engine/chart/birth_spec.h"
#include "richtext/plain_text.h"
#include "app/tool_windows/TFrmFanTui.h"
#include "app/tool_windows/TFrmPingYu.h"
#include "app/tool_windows/TFrmWnl.h"
#include "shown_main_window.h"
#include "gui_fixture.h"
#include "modal_dialogs.h"

namespace fs = std::filesystem;

namespace {

// The save dialog answered with this name (a path) and filter.
void SaveAs(const QString& path, int filter = 0) {
    // Registers an answer for the next modal file dialog, so it must run before the action that
    // opens one. The filter index picks the saved type: in these tests 0 writes .rtf and 1 writes
    // .txt. An index past the last filter gives an empty filter name.
    WhenModal<QFileDialog>([path, filter](QFileDialog* dialog) {
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// Every character's family, size, colour, weight, italic, underline and
// strike-out, paragraph by paragraph: what a saved and reloaded report must
// keep.
QStringList Styles(const QTextDocument& doc) {
    // Builds one string per paragraph, with one bracketed entry per format fragment. Two
    // saved-and-reloaded documents compare equal only if every run keeps both its text and its
    // looks.
    QStringList styles;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A fragment that names no family is reported under the document's default family, so
            // an inherited font and an explicit one of the same name compare alike.
            QStringList families = f.fontFamilies().toStringList();
            line += QStringLiteral("[%1|%2|%3|%4|%5|%6|%7]%8")
                        .arg(families.value(0, doc.defaultFont().family()))
                        .arg(f.fontPointSize())
                        .arg(f.foreground().color().name())
                        .arg(f.fontWeight() >= QFont::Bold)
                        .arg(f.fontItalic())
                        .arg(f.fontUnderline())
                        .arg(f.fontStrikeOut())
                        .arg(it.fragment().text());
        }
        styles << line;
    }
    return styles;
}

// The main window of these tests, with what they do to its report.
struct Window : ShownMainWindow {
    using ShownMainWindow::ShownMainWindow;
    // Selects the characters [from, to) of the view.
    void Select(int from, int to) {
        // Anchors at from and extends to to, so characters from through to − 1 are selected.
        // Setting the cursor on the view makes this the selection that the popup's items act on.
        QTextCursor cursor(View()->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        View()->setTextCursor(cursor);
    }
    // Closes the window and gives the report view's stored looks,
    // "fname/fsize/bcolor".
    QString LooksStoredAtClosing() {
        // Closing is what writes the looks to the settings, so the snapshot is taken only
        // afterwards. A missing key reads as an empty name or 0.
        window->close();
        const IniDocument ini = folder.Settings().Snapshot();
        return QStringLiteral("%1/%2/%3")
            .arg(QString::fromStdString(ini.ReadString("minggao", "fname", "")))
            .arg(ini.ReadInteger("minggao", "fsize", 0))
            .arg(ini.ReadInteger("minggao", "bcolor", 0));
    }
    // The message boxes shown so far, in order, given as their texts.
    QStringList Texts() const { return messages.Texts(); }
};

// The PDF's text as pdftotext reads it back, page by page as laid out.
QString PdfText(const QString& pdf) {
    QProcess pdftotext;
    // -layout keeps each page's lines as placed, and "-" sends the text to standard output rather
    // than to a file.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Gives up after 60 s. A timeout or a missing tool both yield an empty string, which
    // VerifyPdfIsTheReport reports as a failure.
    if (!pdftotext.waitForFinished(60000)) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The characters of a text without its blanks and line breaks.
QString Unspaced(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The radicals that a PDF's text layer puts in place of the ideographs
// whose glyphs they share (⼋ for 八, ⺒ for 巳).
int Radicals(const QString& text) {
    // Counts characters in U+2E80–U+2FDF, the CJK radical blocks. Any hit means the PDF's text
    // layer maps some glyph to a radical instead of the ideograph.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF;
    }));
}

// The PDF's text is the report's own: after the cover (the couple and the
// chart picture), its footers ("张三、李四 合婚报告 … 第 1 页 / 共 5 页")
// left out.
void VerifyPdfIsTheReport(const QString& pdf, const QString& report) {
    // More than 1000 bytes, so an empty or truncated PDF fails before the text is read.
    QVERIFY(QFileInfo(pdf).size() > 1000);
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext gave nothing (is poppler-utils installed?)");
    QCOMPARE(Radicals(text), 0);
    QStringList lines = text.split(u'\n');
    // Removes every line that ends in a "page n of m" footer and returns how many were removed.
    const qsizetype footers = lines.removeIf([](const QString& line) {
        return QRegularExpression(QStringLiteral("第 \\d+ 页 / 共 \\d+ 页\\s*$")).match(line).hasMatch();
    });
    // More than one footer means the report ran to at least two pages.
    QVERIFY(footers > 1);
    // Joining the lines and removing all whitespace makes the comparison blind to where the PDF's
    // layout wrapped or indented lines.
    const QString body = Unspaced(lines.join(QString()));
    // endsWith rather than equality allows the cover text to come before the report. On failure,
    // the first 400 characters are shown.
    QVERIFY2(body.endsWith(Unspaced(report)), qPrintable(body.left(400)));
}

// `marivo --pdf` run as a user runs it, without a display.
struct PdfRun {
    // Stays −1 when the program did not finish in time, because RunPdfCommand then returns a
    // default PdfRun.
    int status = -1;
    QString errors;
};
PdfRun RunPdfCommand(const QStringList& arguments) {
    QProcess marivo;
    // Starts from the caller's environment but drops both the display and the forced Qt platform,
    // so the run fails if the command needs a window system.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    marivo.setProcessEnvironment(environment);
    // The program path is fixed at build time, and --pdf always comes first, followed by the
    // caller's arguments.
    marivo.start(QStringLiteral(MARIVO_PROGRAM), QStringList{QStringLiteral("--pdf")} + arguments);
    // Waits up to 120 s. On timeout, the status is −1 and the error text is empty.
    if (!marivo.waitForFinished(120000)) return {};
    // The exit code, together with standard error decoded as UTF-8, is what the refusal tests
    // check.
    return {marivo.exitCode(), QString::fromUtf8(marivo.readAllStandardError())};
}

// The pillars and the sex that "反推八字" opens with: "甲子 … 男".
QString ReverseSearchPrefill(Window& w) {
    QString shown;
    // Reads the reverse-search dialog as it first appears: each of the four pillars is the stem
    // box text followed by the branch box text. The dialog is rejected so that nothing else runs.
    WhenModal<TFrmFanTui>([&shown](TFrmFanTui* d) {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << Child<QComboBox>(d, QStringLiteral("cbotian%1").arg(i).toLatin1())->currentText() +
                         Child<QComboBox>(d, QStringLiteral("cbodi%1").arg(i).toLatin1())->currentText();
        // The sex is 男 only when the Rdona1 button is checked, and 女 otherwise.
        parts << (Child<QRadioButton>(d, "Rdona1")->isChecked() ? QStringLiteral("男") : QStringLiteral("女"));
        shown = parts.join(u' ');
        d->reject();
    });
    // The handler above must already be registered, because triggering the action opens the modal
    // dialog and blocks until it closes.
    w.Get<QAction>("Tmfangtui")->trigger();
    return shown;
}

}  // namespace

// Each slot builds its own Window, so no test depends on another's report, settings or files.
class ReportActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test, so every test resolves the program's font names to the same
    // installed faces.
    void initTestCase() { InstallFontSubstitutes(); }

    void thePopupMenuHoldsEveryItemInOrder() {
        Window w;
        QStringList items;
        // Separators become "—", so the expected list also pins down where each group of items
        // ends.
        for (QAction* action : w.Get<QMenu>("PopupRdtsend")->actions())
            items << (action->isSeparator() ? QStringLiteral("—") : action->text());
        QCOMPARE(items, QString::fromUtf8("撤销(&U) — 复制(&C) 粘贴(&V) 剪切(&T) 删除(&D) 全选(&L) — 设置选中文本(&F) — "
                                          "导入命稿(&I) 另存为(&A) 打印(&P) 导出PDF(&E) — 婚期择吉(&Y)")
                            .split(u' '));
    }

    void editingItemsActOnTheSelectionAndMarkTheReportEdited() {
        Window w;
        w.Compute();
        QTextEdit* view = w.View();
        // A freshly computed report starts unmodified, which gives the later isModified check a
        // baseline.
        QVERIFY(!view->document()->isModified());
        const QString before = view->toPlainText();
        auto* popup = w.Get<QMenu>("PopupRdtsend");
        // Emitting aboutToShow runs the popup's update of which items are enabled, without opening
        // the menu. With no selection and no edit yet, all five checked items are off.
        emit popup->aboutToShow();
        for (const char* item : {"TmUndo", "TmCopy", "TmCut", "TmDelete", "TmSetText"})
            QVERIFY2(!w.Get<QAction>(item)->isEnabled(), item);

        // Selecting characters 0 to 3 enables the four items that need a selection. Undo stays off
        // until something is edited.
        w.Select(0, 4);
        emit popup->aboutToShow();
        for (const char* item : {"TmCopy", "TmCut", "TmDelete", "TmSetText"}) QVERIFY2(w.Get<QAction>(item)->isEnabled(), item);
        w.Trigger("TmDelete");
        // Delete removes exactly the four selected characters, so the rest of the text equals
        // before.mid(4).
        QCOMPARE(view->toPlainText(), before.mid(4));
        QVERIFY(view->document()->isModified());
        emit popup->aboutToShow();
        QVERIFY(w.Get<QAction>("TmUndo")->isEnabled());
        w.Trigger("TmUndo");
        QCOMPARE(view->toPlainText(), before);
        // selectedText turns each paragraph break into a single U+2029, so a full selection has
        // the same length as the plain text with its \n.
        w.Trigger("TmSelectAll");
        QCOMPARE(view->textCursor().selectedText().size(), before.size());
    }

    void restylingTheSelectionStartsFromItsLookAndLeavesTheViewFont() {
        Window w;
        w.Compute();
        QTextEdit* view = w.View();
        const QFont viewFont = view->font();

        // With nothing selected, the set-text item shows no dialog at all.
        QVERIFY2(!ShowsDialog<FontColorDialog>([&] { w.Trigger("TmSetText"); }), "no dialog without a selection");

        // The first red character of the report.
        int red = -1;
        // A cursor at pos + 1 reports the format of the character at pos. The bound
        // characterCount() − 1 skips the document's final paragraph separator.
        for (int pos = 0; red < 0 && pos < view->document()->characterCount() - 1; ++pos) {
            QTextCursor c(view->document());
            c.setPosition(pos + 1);
            if (c.charFormat().foreground().color() == QColor(255, 0, 0)) red = pos;
        }
        QVERIFY(red >= 0);
        w.Select(red, red + 2);
        QString presetColour;
        // Records the dialog's preset colour before changing it, to show that the dialog starts
        // from the selection's own look. The comments give what each index selects.
        WhenModal<FontColorDialog>([&presetColour](FontColorDialog* d) {
            presetColour = Child<QComboBox>(d, "CboColour")->currentText();
            Child<QComboBox>(d, "CboColour")->setCurrentIndex(12);  // 蓝色
            Child<QComboBox>(d, "CboStyle")->setCurrentIndex(3);    // 粗偏斜体
            Child<QComboBox>(d, "CboSize")->setCurrentText(QStringLiteral("20"));
            Child<QCheckBox>(d, "ChkUnderline")->setChecked(true);
            d->accept();
        });
        w.Trigger("TmSetText");
        QCOMPARE(presetColour, QStringLiteral("红色"));
        // Both selected characters carry every chosen attribute.
        for (int pos : {red, red + 1}) {
            QTextCursor c(view->document());
            c.setPosition(pos + 1);
            const QTextCharFormat f = c.charFormat();
            QCOMPARE(f.foreground().color(), QColor(0, 0, 255));
            QVERIFY(f.fontWeight() >= QFont::Bold && f.fontItalic() && f.fontUnderline());
            QCOMPARE(f.fontPointSize(), 20.0);
        }
        QTextCursor after(view->document());
        // Position red + 3 reads the character at red + 2, just past the selection, which must
        // keep its own size.
        after.setPosition(red + 3);
        QVERIFY(after.charFormat().fontPointSize() != 20.0);
        QVERIFY(view->document()->isModified());
        // Restyling changes only character formats, never the view's font, which governs the
        // unstyled text.
        QCOMPARE(view->font(), viewFont);
    }

    void theSavedExtension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("written");
        // The extension is appended unless the name already ends with it, compared without case. A
        // different extension or a dot in the name still gets it appended: "张三.2024" with ".txt"
        // becomes "张三.2024.txt".
        QTest::newRow("added") << "命稿" << ".rtf" << "命稿.rtf";
        QTest::newRow("already there") << "命稿.rtf" << ".rtf" << "命稿.rtf";
        QTest::newRow("capitals") << "命稿.RTF" << ".rtf" << "命稿.RTF";
        QTest::newRow("another extension") << "命稿.rtf" << ".txt" << "命稿.rtf.txt";
        QTest::newRow("a dot inside") << "张三.2024" << ".txt" << "张三.2024.txt";
    }
    void theSavedExtension() {
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        QFETCH(QString, written);
        QCOMPARE(WithExtension(chosen, extension), written);
    }

    void savedAsRichTextAndImportedTheReportKeepsTextAndStyles() {
        Window w;
        w.Compute();
        QTextEdit* view = w.View();
        const QString text = view->toPlainText();
        const QStringList styles = Styles(*view->document());
        // The chosen name has no extension, so the save must add ".rtf" itself.
        const QString chosen = QString::fromStdString(w.folder.Path("命稿"));

        SaveAs(chosen, 0);
        w.Trigger("TmSaveAs");
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("已保存！")});
        QCOMPARE(w.messages.shown[0].caption, QStringLiteral("澄岚八字合婚V1.0"));
        QVERIFY(fs::exists(w.folder.Path("命稿.rtf")));
        // Nothing is written under the bare name that was typed.
        QVERIFY(!fs::exists(chosen.toStdString()));

        // New clears the view, so the text checked next can only have come from the imported file.
        w.Get<QAbstractButton>("BtoNew")->click();
        QVERIFY(view->toPlainText().isEmpty());
        // Answers the open-file dialog that the import action shows next.
        ChooseFile(chosen + QStringLiteral(".rtf"));
        w.Trigger("TmLoadReport");
        QCOMPARE(view->toPlainText(), text);
        QCOMPARE(Styles(*view->document()), styles);
        // An imported report counts as edited, unlike a freshly computed one.
        QVERIFY(view->document()->isModified());
    }

    void aStruckOutSelectionIsStillStruckOutAfterSavingAndImporting() {
        Window w;
        w.Compute();
        QTextEdit* view = w.View();
        w.Select(0, 2);
        WhenModal<FontColorDialog>([](FontColorDialog* d) {
            Child<QCheckBox>(d, "ChkStrikeOut")->setChecked(true);
            d->accept();
        });
        w.Trigger("TmSetText");
        auto struckOut = [view](int pos) {
            QTextCursor c(view->document());
            c.setPosition(pos + 1);
            return c.charFormat().fontStrikeOut();
        };
        // Only the two selected characters are struck out, not the third.
        QVERIFY(struckOut(0) && struckOut(1) && !struckOut(2));
        const QStringList styles = Styles(*view->document());

        const QString chosen = QString::fromStdString(w.folder.Path("删除线.rtf"));
        // Filter 0 saves rich text. The name already ends in .rtf, so it is kept as typed.
        SaveAs(chosen, 0);
        w.Trigger("TmSaveAs");
        w.Get<QAbstractButton>("BtoNew")->click();
        ChooseFile(chosen);
        w.Trigger("TmLoadReport");
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("已保存！")});
        QCOMPARE(Styles(*view->document()), styles);
        QVERIFY(struckOut(0) && struckOut(1) && !struckOut(2));
    }

    void savedAsPlainTextTheFileIsGbkWithCrLf() {
        Window w;
        w.Compute();
        // Filter 1 saves plain text, so ".txt" is appended to the typed name.
        SaveAs(QString::fromStdString(w.folder.Path("张三")), 1);
        w.Trigger("TmSaveAs");
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("已保存！")});
        const std::string bytes = FileBytes(w.folder.Path("张三.txt"));
        QVERIFY(bytes.size() > 1000);
        QCOMPARE(richtext::DetectTextEncoding(bytes), richtext::TextEncoding::Gbk);
        QString expected = w.View()->toPlainText();
        // The file is the view's plain text with every \n turned into \r\n, plus one more \r\n at
        // the end.
        expected.replace(u'\n', QStringLiteral("\r\n"));
        QCOMPARE(QString::fromStdString(gbk::ToUtf8(bytes)), expected + QStringLiteral("\r\n"));
        QVERIFY(bytes.find("\r\n") != std::string::npos);
        // Walks each LF byte in the file and checks that a CR comes right before it, so no bare
        // line feed is written.
        for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
            QCOMPARE(bytes[i - 1], '\r');
    }

    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo() {
        Window w;
        w.Compute();
        const std::string path = w.folder.Path("旧.txt");
        w.folder.WriteGbk("旧.txt", "旧的内容");
        // The name typed without its extension names the existing file too.
        for (bool replace : {false, true}) {
            w.messages.shown.clear();
            // Queues the answer to the replace question: first no, then yes.
            w.messages.answers = {replace};
            SaveAs(QString::fromStdString(w.folder.Path("旧")), 1);
            w.Trigger("TmSaveAs");
            // Refusing shows only the question. Replacing shows the question and then "已保存！".
            QCOMPARE(w.messages.shown.size(), replace ? 2 : 1);
            QCOMPARE(w.messages.shown[0].text, QStringLiteral("旧.txt 已存在。\r\n要替换它吗？"));
            // Asked as a question with No as the default button.
            QVERIFY(w.messages.shown[0].question && !w.messages.shown[0].defaultYes);
            // The old GBK content survives only when the user refused.
            QCOMPARE(FileBytes(path) == gbk::FromUtf8("旧的内容"), !replace);
        }
    }

    void aFailedWriteSaysSoInsteadOfSaved() {
        Window w;
        w.Compute();
        // A folder where the file would go cannot be replaced by it.
        fs::create_directory(w.folder.Path("命稿.rtf"));
        w.messages.answers = {true};
        const QString path = QString::fromStdString(w.folder.Path("命稿.rtf"));
        SaveAs(QString::fromStdString(w.folder.Path("命稿")), 0);
        w.Trigger("TmSaveAs");
        // The replace question comes first, then the error naming the full path in place of
        // "已保存！".
        QCOMPARE(w.messages.shown.size(), 2);
        QCOMPARE(w.messages.shown[1].text, QStringLiteral("无法写入文件") + path + QStringLiteral("，修改没有保存。"));
        QCOMPARE(w.messages.shown[1].icon, MessageIcon::Error);
        // The failed write leaves the directory in place.
        QVERIFY(fs::is_directory(path.toStdString()));
    }

    void importingAPlainTextFileAndAFileThatCannotBeRead() {
        Window w;
        // GBK text with CRLF line ends, including a final one.
        w.folder.WriteGbk("稿.txt", "第一行\r\n第二行\r\n");
        ChooseFile(QString::fromStdString(w.folder.Path("稿.txt")));
        w.Trigger("TmLoadReport");
        // CRLF reads as one line break, and the file's final break adds no empty line.
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("第一行\n第二行"));
        QTextCursor c(w.View()->document());
        c.setPosition(1);
        // Plain text takes black and the view's own font size, not leftover formats from an
        // earlier report.
        QCOMPARE(c.charFormat().foreground().color(), QColor(Qt::black));
        QCOMPARE(c.charFormat().fontPointSize(), w.View()->font().pointSizeF());
        QVERIFY(w.messages.shown.isEmpty());

        // Far larger than any report: refused, and the view keeps its text.
        const std::string huge = w.folder.Path("huge.rtf");
        { std::ofstream(huge) << "{\\rtf1 "; }
        // 65 << 20 = 68,157,440 bytes, which is exactly 65 MB. Only the first bytes form an RTF
        // header; the rest is zero fill, so the size alone must cause the refusal.
        fs::resize_file(huge, std::uintmax_t(65) << 20);
        ChooseFile(QString::fromStdString(huge));
        w.Trigger("TmLoadReport");
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("第一行\n第二行"));
        QCOMPARE(w.messages.shown.size(), 1);
        // One message names the path and gives the size in MB against the 2 MB limit. The view's
        // earlier text stays as it was.
        QCOMPARE(w.messages.shown[0].text, QString::fromStdString(huge) + QStringLiteral(" 太大（65 MB，最多 2 MB），没有导入。"));
        QCOMPARE(w.messages.shown[0].caption, QStringLiteral("重试一次"));
        QCOMPARE(w.messages.shown[0].icon, MessageIcon::None);
    }

    void printingGoesStraightToThePrintDialogAndPrintsTheWholeReport() {
        Window w;
        w.Compute();
        const QString pdf = QString::fromStdString(w.folder.Path("printed.pdf"));
        int minPage = 0, maxPage = 0;
        bool selectionOffered = true;
        // The dialog's own printer list ends with printing to a PDF file.
        WhenModal<QPrintDialog>([&](QPrintDialog* d) {
            // The dialog offers pages 1 to 100, and the selection option must be off.
            minPage = d->minPage(), maxPage = d->maxPage();
            selectionOffered = d->testOption(QAbstractPrintDialog::PrintSelection);
            auto* printers = Child<QComboBox>(d, "printers");
            // Picks the last printer entry and names the file, so the printout goes to a PDF that
            // can be checked afterwards.
            printers->setCurrentIndex(printers->count() - 1);
            Child<QLineEdit>(d, "filename")->setText(pdf);
            d->accept();
        });
        w.Trigger("TmPrint");
        QCOMPARE(minPage, 1);
        QCOMPARE(maxPage, 100);
        QVERIFY2(!selectionOffered, "no selection to print");
        // Printing shows no message box. Any that appeared are listed in the failure.
        QVERIFY2(w.messages.shown.empty(), qPrintable(w.Texts().join(u'|')));
        VerifyPdfIsTheReport(pdf, w.View()->toPlainText());
    }

    void exportedAsPdfTheFileHoldsTheReport() {
        Window w;
        w.Compute();
        // No filter index is given, so the export dialog's first filter applies, and ".pdf" is
        // appended to the typed name.
        SaveAs(QString::fromStdString(w.folder.Path("张三李四")));
        w.Trigger("TmExportPdf");
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("已保存！")});
        VerifyPdfIsTheReport(QString::fromStdString(w.folder.Path("张三李四.pdf")), w.View()->toPlainText());
    }

    void thePdfCommandWritesTheReportWithoutAWindow() {
        ProgramFolder folder;
        const std::string a = "date=1980-07-16,time=10:00,name=张三", b = "date=1983-02-04,time=23:30,name=李四,sex=女";
        const QString pdf = QString::fromStdString(folder.Path("批量.pdf"));
        // Runs the command-line export as a separate process, with two person specs and the
        // program folder given by --dir.
        const PdfRun run = RunPdfCommand({pdf, QStringLiteral("--a"), QString::fromStdString(a), QStringLiteral("--b"),
                                          QString::fromStdString(b), QStringLiteral("--dir"),
                                          QString::fromStdString(folder.Folder())});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // The report of the same couple, as the engine writes it.
        BirthData persons[2];
        std::string error;
        // Empty place data is enough here, because neither spec names a place.
        const IniDocument places;  // the specs name no place
        // Parses each spec as person 0 and person 1, the same way the command does.
        QVERIFY(ParseSpec(a, 0, places, persons[0], error) && ParseSpec(b, 1, places, persons[1], error));
        CBaZiEx engine(folder.Folder());
        engine.showReport = 0;
        QVERIFY(engine.ComputeCouple(persons[0], persons[1]));
        const QString report = QString::fromStdString(engine.report);
        // Makes sure the in-process report is not empty, so the PDF comparison cannot pass on
        // empty text.
        QVERIFY(report.contains(QStringLiteral("八字")) && report.contains(QStringLiteral("出生")));
        VerifyPdfIsTheReport(pdf, report);
    }

    void thePdfCommandRefusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString a = QStringLiteral("date=1980-07-16,time=10:00"), b = QStringLiteral("date=1983-02-04,time=23:30");
        // The output goes to a temporary path, which each row then checks was never created.
        const QString out = QDir::temp().filePath(QStringLiteral("marivo-pdf-test.pdf"));
        // Usage errors exit with 2 and a write failure with 1. An empty message only requires the
        // "marivo: " prefix, because every string contains the empty string.
        QTest::newRow("no --b") << QStringList{out, "--a", a} << 2 << "用法：marivo --pdf";
        QTest::newRow("unknown option") << QStringList{out, "--a", a, "--b", b, "--json", "1"} << 2 << "用法：marivo --pdf";
        QTest::newRow("bad date") << QStringList{out, "--a", "date=1980-13-45x,time=10:00", "--b", b} << 2 << "--a: 无效的 date";
        QTest::newRow("no time") << QStringList{out, "--a", a, "--b", "date=1983-02-04"} << 2 << "--b: 缺少键 \"time\"";
        QTest::newRow("impossible date") << QStringList{out, "--a", "date=1980-02-30,time=10:00", "--b", b} << 2 << "";
        QTest::newRow("unwritable") << QStringList{"/nonexistent-folder/x.pdf", "--a", a, "--b", b} << 1
                                    << "无法写入 /nonexistent-folder/x.pdf";
    }
    void thePdfCommandRefusesBadInput() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const PdfRun run = RunPdfCommand(arguments);
        QCOMPARE(run.status, status);
        // Only the last line of standard error is checked, after trailing whitespace is trimmed.
        const QString last = run.errors.trimmed().split(u'\n').last();
        QVERIFY2(last.startsWith(QStringLiteral("marivo: ")) && last.contains(message), qPrintable(run.errors));
        // No failing run leaves an output file behind.
        QVERIFY(!QFileInfo::exists(arguments.first()));
    }

    void theDefaultLooksAreStoredAtClosing() {
        // Starts from settings that give the report view a different family, size 15 and a
        // background value.
        Window w("[minggao]\r\nfname=Noto Serif CJK SC\r\nfsize=15\r\nbcolor=16777215\r\n");
        QCOMPARE(w.View()->font().pointSize(), 15);
        // Resetting the looks reports "设置完成" and puts back the default family, size 12 and
        // background number, and closing stores those values.
        w.Trigger("TmDefault");
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("设置完成")});
        QCOMPARE(w.messages.shown[0].caption, QStringLiteral("澄岚八字合婚V1.0"));
        QCOMPARE(w.LooksStoredAtClosing(), QStringLiteral("宋体/12/12635344"));
    }

    void theChosenFontAndBackgroundAreStoredAtClosing() {
        Window w;
        // Cancelled: nothing changes and nothing is said.
        WhenModal<FontColorDialog>([](FontColorDialog* d) { d->reject(); });
        w.Trigger("TmFont");
        QVERIFY2(w.messages.shown.isEmpty(), qPrintable(w.Texts().join(u'|')));

        WhenModal<FontColorDialog>([](FontColorDialog* d) {
            Child<QComboBox>(d, "CboSize")->setCurrentText(QStringLiteral("16"));
            // Style and colour apply to report characters, not to the view's font, so after
            // accepting only the size reaches the view and it stays unbold.
            Child<QComboBox>(d, "CboStyle")->setCurrentIndex(2);     // 粗体: not the view's
            Child<QComboBox>(d, "CboColour")->setCurrentIndex(9);    // 红色: not the view's
            d->accept();
        });
        w.Trigger("TmFont");
        QCOMPARE(w.View()->font().pointSize(), 16);
        QVERIFY(!w.View()->font().bold());
        WhenModal<QColorDialog>([](QColorDialog* d) {
            // QColor(0x10, 0x20, 0x30) is stored as 0x302010: red in the low byte and blue in the
            // high byte.
            d->setCurrentColor(QColor(0x10, 0x20, 0x30));
            d->accept();
        });
        w.Trigger("TmColor");
        QCOMPARE(w.Texts(), (QStringList{QStringLiteral("设置完成"), QStringLiteral("设置完成")}));
        QCOMPARE(w.LooksStoredAtClosing(), QStringLiteral("宋体/16/%1").arg(0x302010));
    }

    void theLooksChangeTheTextOnScreenAtOnce() {
        Window w;
        w.Compute();
        QTextEdit* view = w.View();
        const QString text = view->toPlainText();
        const QStringList computed = Styles(*view->document());
        // Every character in its family and size; colours and bold aside.
        auto looks = [view] {
            QMap<QString, int> counts;
            for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat f = it.fragment().charFormat();
                    const QString family = f.fontFamilies().toStringList().value(0, view->document()->defaultFont().family());
                    counts[QStringLiteral("%1 %2").arg(family).arg(f.fontPointSize())] += it.fragment().length();
                }
            return counts;
        };
        const QMap<QString, int> before = looks();
        // The computed report uses at least the sizes 11 and 16, so a uniform shift has more than
        // one size to move.
        QVERIFY(before.contains(QStringLiteral("宋体 11")) && before.contains(QStringLiteral("宋体 16")));

        WhenModal<FontColorDialog>([](FontColorDialog* d) {
            auto* fonts = Child<QComboBox>(d, "CboFont");
            // The font is chosen by its item data, which is the family name.
            fonts->setCurrentIndex(fonts->findData(QStringLiteral("Noto Sans Mono CJK TC")));
            Child<QComboBox>(d, "CboSize")->setCurrentText(QStringLiteral("15"));
            d->accept();
        });
        w.Trigger("TmFont");
        QCOMPARE(view->toPlainText(), text);
        QMap<QString, int> expected;
        for (auto it = before.begin(); it != before.end(); ++it)
            expected[QStringLiteral("Noto Sans Mono CJK TC %1").arg(it.key().section(u' ', -1).toInt() + 3)] += it.value();
        QCOMPARE(looks(), expected);
        // Colours and bold stay where the report put them.
        QStringList colours, restored;
        // Removes each fragment's "[family|size|" prefix and keeps colour, weight, italic,
        // underline, strike-out and text for the comparison.
        for (const QString& line : computed) colours << QString(line).remove(QRegularExpression(QStringLiteral("\\[[^|]*\\|[^|]*\\|")));
        for (const QString& line : Styles(*view->document()))
            restored << QString(line).remove(QRegularExpression(QStringLiteral("\\[[^|]*\\|[^|]*\\|")));
        QCOMPARE(restored, colours);
        // Changing the looks is not an edit of the report.
        QVERIFY(!view->document()->isModified());

        w.Trigger("TmDefault");
        // Default restores each fragment exactly as computed, families and sizes included.
        QCOMPARE(Styles(*view->document()), computed);
    }

    void theLooksReachALoadedReportToo() {
        Window w;
        // A one-paragraph RTF file in code page 936 with its own font table, a 14-point size and
        // one bold run.
        w.folder.WriteGbk("稿.rtf", "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 Noto Serif CJK SC;}}\\f0\\fs28 \\'b0\\'cb\\'d7\\'d6\\b \\'ba\\'cf\\'bb\\'e9\\b0\\par}");
        ChooseFile(QString::fromStdString(w.folder.Path("稿.rtf")));
        w.Trigger("TmLoadReport");
        QCOMPARE(w.View()->toPlainText(), QStringLiteral("八字合婚"));
        // Default must reach the characters of a loaded file too, not only those of a computed
        // report.
        w.Trigger("TmDefault");
        for (int pos : {0, 2}) {
            QTextCursor c(w.View()->document());
            c.setPosition(pos + 1);
            // The family becomes 宋体 everywhere, while bold stays only where the file set it, which
            // is at position 2 in this check.
            QCOMPARE(c.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("宋体")});
            QCOMPARE(c.charFormat().fontWeight() >= QFont::Bold, pos == 2);
        }
    }

    void theFontDialogOffersTheAligningFontsFirst() {
        Window w;
        FontColorDialog dialog(w.View()->font(), Qt::black);
        auto* fonts = Child<QComboBox>(&dialog, "CboFont");
        auto* warning = Child<QLabel>(&dialog, "LabFontWarning");
        // The view's 宋体 stands for a monospaced CJK face, which lines up.
        QVERIFY(LinesUpColumns(fonts->currentData().toString()));
        QVERIFY(warning->isHidden());
        QStringList aligned, marked;
        bool separated = false;
        for (int i = 0; i < fonts->count(); ++i) {
            const QString family = fonts->itemData(i).toString();
            // The separator item has empty data. Every face above it lines up columns, and none
            // below it does.
            if (family.isEmpty()) {
                separated = true;
                continue;
            }
            const bool lines = LinesUpColumns(family);
            QVERIFY2(lines != separated, qPrintable(family));  // aligning ones above the separator
            // Faces that do not line up columns carry the "（不等宽）" suffix in their item text, and
            // only those do.
            QCOMPARE(fonts->itemText(i).endsWith(QStringLiteral("（不等宽）")), !lines);
            (lines ? aligned : marked) << family;
            // No item text contains Hangul characters.
            for (QChar c : fonts->itemText(i)) QVERIFY2(c.script() != QChar::Script_Hangul, qPrintable(fonts->itemText(i)));
        }
        QVERIFY(aligned.contains(QStringLiteral("Noto Sans Mono CJK SC")));
        QVERIFY(marked.contains(QStringLiteral("Noto Serif CJK SC")));
        QVERIFY(!aligned.contains(QStringLiteral("Noto Serif CJK SC")));
        // Choosing a face that does not line up columns shows the warning label.
        fonts->setCurrentIndex(fonts->findData(QStringLiteral("Noto Serif CJK SC")));
        QVERIFY(!warning->isHidden());
    }

    void theFontDialogsSampleFitsAtEverySize() {
        FontColorDialog dialog(FontNamed(kDefaultFontName, 12), Qt::black);
        auto* sample = Child<QLabel>(&dialog, "LabSample");
        // Sizes from 8 to 200: at each one the sample text must fit within its label's contents,
        // both in width and in height.
        for (const char* size : {"8", "20", "48", "72", "200"}) {
            Child<QComboBox>(&dialog, "CboSize")->setCurrentText(QString::fromLatin1(size));
            const QFontMetrics metrics(sample->font());
            QVERIFY2(metrics.horizontalAdvance(sample->text()) <= sample->contentsRect().width() &&
                         metrics.height() <= sample->contentsRect().height(),
                     size);
        }
        // The sample is shown at a size that fits, while the selected font keeps the full 200
        // points.
        QCOMPARE(dialog.SelectedFont().pointSize(), 200);  // what is chosen is not what the sample shows
    }

    void theUsefulGodNeedsAChartAndRecomputesTheReport() {
        Window w;
        // Before any chart is computed, the useful-god button only asks for a chart, in a box
        // captioned 排盘.
        w.Get<QAbstractButton>("SbtoSet")->click();
        QCOMPARE(w.Texts(), QStringList{QStringLiteral("请先排一个正确的盘")});
        QCOMPARE(w.messages.shown[0].caption, QStringLiteral("排盘"));

        w.Compute();
        const QString computed = w.View()->toPlainText();
        // Person A's part is everything before the second person's chart heading.
        const QString partA = computed.left(computed.indexOf(QStringLiteral("乙命八字：")));
        QVERIFY(!partA.contains(QStringLiteral("(官杀、财星)")));
        // Cancelled: the report stays and nothing is asked.
        w.messages.shown.clear();
        // Cancelling leaves the report as it was and shows no message.
        WhenModal<TFrmSetYong>([](TFrmSetYong* d) { Child<QPushButton>(d, "BtnCancel")->click(); });
        w.Get<QAbstractButton>("SbtoSet")->click();
        QCOMPARE(w.View()->toPlainText(), computed);
        QVERIFY(w.messages.shown.isEmpty());

        WhenModal<TFrmSetYong>([](TFrmSetYong* d) {
            // The indexes pick the options named in the comments, and OK recomputes the report
            // with them.
            Child<RadioGroup>(d, "RdoYong")->SetItemIndex(3);  // 官杀
            Child<RadioGroup>(d, "RdoXi")->SetItemIndex(2);    // 财星
            Child<RadioGroup>(d, "RdoRi")->SetItemIndex(5);    // 太旺
            Child<QPushButton>(d, "BtnOk")->click();
        });
        w.Get<QAbstractButton>("SbtoSet")->click();
        const QString recomputed = w.View()->toPlainText();
        const QString newPartA = recomputed.left(recomputed.indexOf(QStringLiteral("乙命八字：")));
        QVERIFY(newPartA.contains(QStringLiteral("日元太旺，")));
        QVERIFY(newPartA.contains(QStringLiteral("(官杀、财星)")));
        // Recomputing keeps the chart ready and leaves the new report unmodified, as a freshly
        // computed one is.
        QVERIFY(w.window->ChartReady());
        QVERIFY(!w.View()->document()->isModified());
    }

    void theMenusHoldTheirItems() {
        Window w;
        auto texts = [&](const char* menu) {
            QStringList items;
            // Joins each menu's items with spaces, showing separators as "—".
            for (QAction* a : w.Get<QMenu>(menu)->actions()) items << (a->isSeparator() ? QStringLiteral("—") : a->text());
            return items.join(u' ');
        };
        QCOMPARE(texts("MenuFile"), QStringLiteral("测算(&T) — 保存八字(&S) 另存为(&A) 导出PDF(&E) 打印(&P) — 命例库位置(&L)… — 导入历史记录(&I) "
                                                   "导出历史记录(&O) 清除历史记录(&C) — 择偶排行(&R) — 退出(&X)"));
        QCOMPARE(texts("MenuKnowledge"), QStringLiteral("八字断语(&B) 河洛图像(&H) 相关知识(&X)"));
        QCOMPARE(texts("MenuTools"),
                 QStringLiteral("反推八字(&F) 测怀孕(&C) 巧猜姓氏(&Q) 姓名与五行(&X) — 经纬度设置(&J) 万年历(&W) 婚期择吉(&Y)"));
        QCOMPARE(texts("MenuOptions"), QStringLiteral("命稿设置(&M) 排盘设置(&P) 命稿结尾信息(&E) — "
                                                      "简体中文(&J) 繁體中文（台灣）(&T) 繁體中文（香港）(&H)"));
        QCOMPARE(texts("MenuReportLooks"), QStringLiteral("默认(&D) 字体设置(&F) 背景色设置(&B)"));
        QCOMPARE(texts("MenuHelp"), QStringLiteral("软件帮助(&H) — 关于(&A)"));
        // Each menu's accelerators are its own.
        for (const char* menu : {"MenuFile", "MenuKnowledge", "MenuTools", "MenuOptions", "MenuReportLooks", "MenuHelp",
                                 "PopupRdtsend", "PopMingLi"}) {
            QSet<QChar> keys;
            for (QAction* a : w.Get<QMenu>(menu)->actions()) {
                if (a->isSeparator()) continue;
                const qsizetype amp = a->text().indexOf(u'&');
                QVERIFY2(amp >= 0, qPrintable(a->text()));
                QVERIFY2(!keys.contains(a->text()[amp + 1]), qPrintable(a->text()));
                keys << a->text()[amp + 1];
            }
        }
        QStringList bar;
        // The menu bar's top-level titles, in order.
        for (QAction* a : w.window->menuBar()->actions()) bar << a->text();
        QCOMPARE(bar.join(u' '), QStringLiteral("文件(&F) 命理知识(&S) 辅助工具(&T) 选项(&O) 帮助(&H)"));
    }

    void theCommandsHaveTheDesktopsStandardKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("退出") << "TmExit" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("打印") << "TmPrint" << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("另存为") << "TmSaveAs" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        QTest::newRow("查找") << "TmFind" << QKeySequence(QStringLiteral("Ctrl+F"));
        QTest::newRow("软件帮助") << "TmHelp" << QKeySequence(QStringLiteral("F1"));
        QTest::newRow("删除命例") << "TmDeleteCase" << QKeySequence(QStringLiteral("Del"));
        QTest::newRow("保存八字") << "TmSave" << QKeySequence(QStringLiteral("Ctrl+S"));
    }
    void theCommandsHaveTheDesktopsStandardKeys() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        Window w;
        // The platform's own keys for the command, or the usual ones.
        QVERIFY2(w.Get<QAction>(item.toLatin1())->shortcuts().contains(keys), qPrintable(keys.toString()));
    }

    void theKeysReachTheirCommandsFromTheReportView() {
        Window w;
        w.Compute();
        // The window must be active before key events reach its shortcuts, so activation is
        // awaited before each key sequence.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        w.View()->setFocus();
        // Ctrl+P opens the print dialog.
        QVERIFY(ShowsDialog<QPrintDialog>([&] { QTest::keySequence(w.View(), QKeySequence(QStringLiteral("Ctrl+P"))); }));
        // The print dialog took the focus while it was open, so the main window is made active
        // again first.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // Ctrl+Shift+S offers to save the report as a file.
        QVERIFY(ShowsDialog<QFileDialog>([&] { QTest::keySequence(w.View(), QKeySequence(QStringLiteral("Ctrl+Shift+S"))); }));
        // Ctrl+Q closes the window.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QTest::keySequence(w.View(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // Closing happens through the event loop, so QTRY_VERIFY polls until the window is hidden.
        QTRY_VERIFY(!w.window->isVisible());
    }

    void helpIsShownInTheProgramWhenTheDesktopCannotOpenIt() {
        Window w;
        // Copies the two help pages into the program folder's dat directory so the viewer has
        // something to load.
        fs::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/Marivo.html", w.folder.Path("dat/Marivo.html"));
        fs::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/bzzs.html", w.folder.Path("dat/bzzs.html"));
        // The test platform has no desktop viewer: the program shows the page.
        QVERIFY(!OpenHelpDocument(w.folder.Folder(), kProgramHelpDocument));
        w.Trigger("TmHelp");
        auto* help = w.window->findChild<HelpViewer*>();
        QVERIFY(help && help->isVisible() && help->isWindow());
        QCOMPARE(help->windowTitle(), QStringLiteral("澄岚八字合婚 使用说明"));
        QVERIFY(help->toPlainText().contains(QStringLiteral("测算")));
        w.Trigger("TmHelp");
        // A second help request reuses the open viewer rather than opening another.
        QCOMPARE(w.window->findChildren<HelpViewer*>().size(), 1);
        w.Trigger("TmZhiShi");
        // The knowledge item opens its own document in a second viewer.
        QCOMPARE(w.window->findChildren<HelpViewer*>().size(), 2);
    }

    void eachModalItemOpensItsDialog_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        const char* rows[][2] = {{"TmHeLuo", "TFrmHeLuo"},     {"Tmfangtui", "TFrmFanTui"}, {"TmHuaiYun", "TFrmHuaiYun"},
                                 {"TmTestName", "TFrmTestName"}, {"TmHanZi", "TFrmHanZi"},   {"TmDiLi", "TFrmDiLi"},
                                 {"TmSet", "TFrmSet"},           {"TmEndInfo", "TFrmEndfo"}};
        // Each row is named after its menu item.
        for (const auto& row : rows) QTest::newRow(row[0]) << row[0] << row[1];
    }
    void eachModalItemOpensItsDialog() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        Window w;
        QString opened;
        WhenModal<QDialog>([&opened](QDialog* d) {
            // Whatever modal dialog appears is recorded by its class name and then rejected.
            opened = QString::fromLatin1(d->metaObject()->className());
            d->reject();
        });
        w.Get<QAction>(item.toLatin1())->trigger();
        QCOMPARE(opened, dialog);
        // Freed when it closed.
        QVERIFY(w.window->findChildren<QDialog*>().isEmpty());
    }

    void theModelessWindowsAreReusedWhileOpen() {
        Window w;
        w.Trigger("TmPingYu");
        w.Trigger("TmWnl");
        auto* comments = w.window->findChild<TFrmPingYu*>();
        auto* calendar = w.window->findChild<TFrmWnl*>();
        // Both tool windows open without blocking the main window.
        QVERIFY(comments && comments->isVisible() && !comments->isModal());
        QVERIFY(calendar && calendar->isVisible() && !calendar->isModal());
        w.Trigger("TmPingYu");
        w.Trigger("TmWnl");
        // Triggering again while they are open adds no second instance.
        QCOMPARE(w.window->findChildren<TFrmPingYu*>().size(), 1);
        QCOMPARE(w.window->findChildren<TFrmWnl*>().size(), 1);
    }

    void theReverseSearchStartsFromTheLastChartAndTheSexOfPersonA() {
        Window w;
        // With no chart yet, the dialog opens at 癸亥 in all four pillars and with 男.
        QCOMPARE(ReverseSearchPrefill(w), QStringLiteral("癸亥 癸亥 癸亥 癸亥 男"));

        w.Compute();
        // Person A's sex is changed after computing, and the prefill must follow this new setting.
        w.Get<QRadioButton>("Rdonv")->setChecked(true);
        uint8_t pillars[4];
        // Fills four pillar codes, each of which is split into a stem name and a branch name.
        w.window->LastPillars(pillars);
        QStringList expected;
        for (uint8_t p : pillars)
            expected << QString::fromUtf8(sym::kStemNames[sym::StemOf(p)]) + QString::fromUtf8(sym::kBranchNames[sym::BranchOf(p)]);
        // The chart must differ from the empty-state prefill, so that the comparison below shows
        // the dialog really took the last chart.
        QVERIFY(expected.join(u' ') != QStringLiteral("癸亥 癸亥 癸亥 癸亥"));
        QCOMPARE(ReverseSearchPrefill(w), expected.join(u' ') + QStringLiteral(" 女"));
    }
};

// Creates the application and runs every private slot in order. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ReportActionsTest)
#include "report_actions_test.moc"
