/*
 * Prints and exports the report without a cover, letting QTextDocument lay out the pages.
 * PrintReportOn makes a print-font copy of the view's document, or of its selection when the
 * printer asks for that, and prints it on the device. PrintReport first asks whether to start,
 * then runs the print dialog. ExportReportPdf asks for a path, and WriteReportPdf paints through a
 * QPdfWriter straight into a QSaveFile.
 */
#include "app/report/report_printing.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>

#include "widgets/messages/message_box.h"
#include "widgets/messages/save_file_dialog.h"
#include "widgets/messages/write_failure.h"
#include "widgets/printing/print_fonts.h"

void PrintReportOn(const QTextEdit& view, QPagedPaintDevice& device) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    // Both titles are set empty, so no name appears as the document name or the PDF title.
    if (printer) printer->setDocName(QString());
    if (auto* writer = dynamic_cast<QPdfWriter*>(&device)) writer->setTitle(QString());
    // In the print fonts, so that a PDF's text is the report's own.
    const QTextCursor selection = view.textCursor();
    // PrintableCopy returns an owned document, which lives until print() has finished.
    const std::unique_ptr<QTextDocument> pages =
        printer && printer->printRange() == QPrinter::Selection && selection.hasSelection()
            ? PrintableCopy(*view.document(), selection.selectionStart(), selection.selectionEnd())
            : PrintableCopy(*view.document());
    // QTextDocument::print paginates the copy itself on the device's page size.
    pages->print(&device);
}

bool WriteReportPdf(const QTextEdit& view, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The writer is scoped so that it is destroyed, finishing its output into the file, before
        // commit.
        QPdfWriter writer(&file);
        writer.setCreator(kAppTitle);
        PrintReportOn(view, writer);
    }
    // commit replaces the file only if the writes succeeded, and otherwise leaves the old one.
    return file.commit();
}

void PrintReport(const QTextEdit& view, QWidget* parent) {
    // Answering no ends here, before the print dialog opens.
    if (!Messages().Ask(parent, QStringLiteral("准备开始打印吗?"), QStringLiteral("打印"), MessageIcon::Information))
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 100);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    // Printing an empty selection would print nothing.
    if (view.textCursor().hasSelection()) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.isValid()) PrintReportOn(view, printer);
    if (!printer.isValid() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        Messages().Notice(parent, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"),
                          MessageIcon::Error);
}

void ExportReportPdf(const QTextEdit& view, QWidget* parent) {
    const ChosenFile file = ChooseSaveFile(parent, QStringLiteral("导出PDF"),
                                           {{QStringLiteral("PDF文件"), QStringLiteral(".pdf")}});
    if (file.path.isEmpty()) return;
    // "已保存！" is shown only when Written passes a true result through.
    if (Written(parent, WriteReportPdf(view, file.path), file.path)) Messages().Plain(parent, QStringLiteral("已保存！"));
}
