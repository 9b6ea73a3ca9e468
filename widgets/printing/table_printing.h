// A tool's list on paper or in a PDF: a title, a few lines, and the list as
// a table with a header row, set in the print fonts so that a PDF's text
// can be searched and copied.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;
class QWidget;

struct TablePage {
    QString title;
    QStringList lines;  // below the title
    QStringList header;
    QList<QStringList> rows;
};

std::unique_ptr<QTextDocument> TableDocument(const TablePage& page);

// "打印": the print dialog, then the pages; a failure is reported.
void PrintDocument(const QTextDocument& document, QWidget* parent);
// Writes the document as a PDF file, replacing it whole; false when the
// file could not be written.
bool WriteDocumentPdf(const QTextDocument& document, const QString& path);
// "导出PDF": asks for the file name and writes the PDF.
void ExportDocumentPdf(const QTextDocument& document, QWidget* parent);
