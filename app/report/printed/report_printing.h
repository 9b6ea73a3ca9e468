// "打印" and "导出PDF" of the report view's popup menu. Both lay the report
// out on pages the same way (report_pages.h): the cover with the chart
// picture, then the view's text with its fonts and colours (the background
// colour is the screen's only), tables kept whole, a footer on every page.
#pragma once

#include <QString>

#include "app/report/printed/report_cover.h"

class QPagedPaintDevice;
class QTextEdit;
class QWidget;

// The report on the device's pages, titled after the couple: all of it, or
// the pages or the selection that a printer's range asks for (a selection
// without the cover).
void PrintReportOn(const QTextEdit& view, const ReportCover& cover, QPagedPaintDevice& device);

// Writes the whole report as a PDF file on A4 paper with the couple's title,
// the program as its author and creator, and its fonts embedded, replacing
// the file whole; false when it could not be written.
bool WriteReportPdf(const QTextEdit& view, const ReportCover& cover, const QString& path);

// "打印": the print dialog (pages 1 to 100, the selection when there is
// one) and the printing; a failure of either is reported.
void PrintReport(const QTextEdit& view, const ReportContext& context, QWidget* parent);

// "导出PDF": asks for the file name (the couple's, in the folder of the last
// save) and writes the PDF.
void ExportReportPdf(const QTextEdit& view, const ReportContext& context, QWidget* parent);
