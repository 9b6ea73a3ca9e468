/*
 * Prints the report and exports it as a PDF, both through PaintReportPages, which gets a
 * print-font copy of the view's document from PrintableCopy and a cover. PrintReport sets up a
 * QPrinter in the print dialog and hands it to PrintReportOn, which reads the printer's range to
 * choose the selection, some pages or everything. ExportReportPdf asks for a path and calls
 * WriteReportPdf. That function paints into memory first and touches the file only once painting
 * has succeeded. The save folder is remembered only after a successful write.
 */
#include "app/report/printed/report_printing.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>

#include "app/report/printed/pdf_author.h"
#include "app/report/printed/report_pages.h"
#include "app/report/files/report_save_place.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/save_file_dialog.h"
#include "widgets/messages/write_failure.h"
#include "widgets/printing/print_fonts.h"

namespace {

// Margins that every printer can print within.
const QMarginsF kMargins(18, 15, 18, 15);

}  // namespace

void PrintReportOn(const QTextEdit& view, const ReportCover& cover, QPagedPaintDevice& device) {
    // A QPdfWriter or any other paged device gives null here. The document name and the range
    // checks below are then skipped, and the whole report is painted with its cover.
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer) printer->setDocName(ReportTitle(cover.names));
    // In the print fonts, so that a PDF's text is the report's own.
    const QTextCursor selection = view.textCursor();
    if (printer && printer->printRange() == QPrinter::Selection && selection.hasSelection()) {
        // A selection is printed without the cover: footerOnly carries only the names, so the
        // pages keep their footer. The return keeps the range path below from painting a second
        // time.
        ReportCover footerOnly;
        footerOnly.names = cover.names;
        PaintReportPages(*PrintableCopy(*view.document(), selection.selectionStart(), selection.selectionEnd()),
                         footerOnly, device);
        return;
    }
    // The printer's from and to pages are passed only for a page range. Otherwise 0 and 0 ask
    // PaintReportPages for every page.
    const bool range = printer && printer->printRange() == QPrinter::PageRange;
    PaintReportPages(*PrintableCopy(*view.document()), cover, device, range ? printer->fromPage() : 0,
                     range ? printer->toPage() : 0);
}

bool WriteReportPdf(const QTextEdit& view, const ReportCover& cover, const QString& path) {
    // The PDF is built in memory so that WithPdfAuthor can rewrite its bytes before any of them
    // reach the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed and done with the buffer before
        // pdf.data() is read below.
        QPdfWriter writer(&pdf);
        writer.setTitle(ReportTitle(cover.names));
        writer.setCreator(kAppTitle);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins,
                                         QPageLayout::Millimeter));
        // A paint failure returns before the file is opened, so an existing file at path stays as
        // it was.
        if (!PaintReportPages(*PrintableCopy(*view.document()), cover, writer)) return false;
    }
    // QSaveFile writes to a temporary file and replaces the file at path only on commit. A failed
    // write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(WithPdfAuthor(pdf.data(), kAppTitle));
    return file.commit();
}

void PrintReport(const QTextEdit& view, const ReportContext& context, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    // Page numbers typed in the dialog are kept between 1 and 100.
    dialog.setMinMax(1, 100);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    // Printing an empty selection would print nothing.
    if (view.textCursor().hasSelection()) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted) return;
    // An invalid printer paints nothing and falls through to the error notice below.
    if (printer.isValid()) PrintReportOn(view, context.cover(), printer);
    // The state is read after painting, so a job that failed or was cancelled while printing is
    // reported too.
    if (!printer.isValid() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        Messages().Notice(parent, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"),
                          MessageIcon::Error);
}

void ExportReportPdf(const QTextEdit& view, const ReportContext& context, QWidget* parent) {
    const ReportCover cover = context.cover();
    // The suggestion is the remembered save folder plus a name made from the couple's names with
    // ".pdf".
    const QString suggested = ReportSaveFolder(context.settingsFile) + u'/' + SuggestedReportName(cover.names, QStringLiteral(".pdf"));
    const ChosenFile file =
        ChooseSaveFile(parent, QStringLiteral("导出PDF"), {{QStringLiteral("PDF文件"), QStringLiteral(".pdf")}}, suggested);
    // An empty path means the user cancelled the dialog.
    if (file.path.isEmpty()) return;
    // When the write fails, the folder is not remembered and no "已保存！" is shown.
    if (!Written(parent, WriteReportPdf(view, cover, file.path), file.path)) return;
    RememberReportSaveFolder(context.settingsFile, file.path);
    Messages().Plain(parent, QStringLiteral("已保存！"));
}
