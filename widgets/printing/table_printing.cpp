/*
 * Builds an HTML table document from a TablePage and sends a document to the printer or into a PDF
 * file. TableDocument makes the document, and PrintDocument or ExportDocumentPdf then outputs it;
 * the export asks for a path and writes through WriteDocumentPdf.
 */
#include "widgets/printing/table_printing.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

#include "widgets/messages/message_box.h"
#include "widgets/messages/save_file_dialog.h"
#include "widgets/messages/write_failure.h"
#include "widgets/printing/print_fonts.h"

namespace {

// One table row with each cell HTML-escaped, so Row({"a<b"}, "td") gives <tr><td>a&lt;b</td></tr>.
QString Row(const QStringList& cells, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(tag), cell.toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

}  // namespace

// Every text is escaped, so markup in the data shows as typed. The result is what PrintableCopy
// makes of the built document, which is itself freed on return.
std::unique_ptr<QTextDocument> TableDocument(const TablePage& page) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(page.title.toHtmlEscaped());
    for (const QString& line : page.lines) html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") + Row(page.header, "th");
    for (const QStringList& row : page.rows) html += Row(row, "td");
    html += QStringLiteral("</table>");
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return PrintableCopy(*document);
}

void PrintDocument(const QTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.isValid()) document.print(&printer);
    // Checked after printing: an invalid printer gets no pages but still gets the error notice, as
    // does a print that ended in Error or Aborted.
    if (!printer.isValid() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        Messages().Notice(parent, QStringLiteral("打印错误，请检查打印设备！"), QStringLiteral("打印错误"),
                          MessageIcon::Error);
}

bool WriteDocumentPdf(const QTextDocument& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter writer(&file);
        writer.setCreator(kAppTitle);
        document.print(&writer);
    }
    return file.commit();
}

void ExportDocumentPdf(const QTextDocument& document, QWidget* parent) {
    const ChosenFile file = ChooseSaveFile(parent, QStringLiteral("导出PDF"),
                                           {{QStringLiteral("PDF文件"), QStringLiteral(".pdf")}});
    // Nothing is written when no path was chosen.
    if (file.path.isEmpty()) return;
    if (Written(parent, WriteDocumentPdf(document, file.path), file.path))
        Messages().Plain(parent, QStringLiteral("已保存！"));
}
