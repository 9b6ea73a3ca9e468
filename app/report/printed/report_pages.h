// A report laid out on paper, as a printer and the PDF export lay it out:
// on the first page the cover (the heading "合婚报告", both persons with
// their sex word and birth data as entered, the date, and the chart picture
// drawn as the window draws it), then the report in its own fonts and
// colours. A table of the report (the pillars with their hidden stems and
// gods, the 大运 rows) never breaks across pages, and every page has a footer
// with the couple's names and "第 N 页 / 共 M 页".
#pragma once

#include <QString>

#include "app/report/printed/report_cover.h"

class QPagedPaintDevice;
class QTextDocument;

// Paints the pages on the device (its page size and margins as they are),
// `first` to `last` of them (1-based; 0 for all), the report in the fonts
// it has. False when the device cannot be painted on.
bool PaintReportPages(const QTextDocument& report, const ReportCover& cover, QPagedPaintDevice& device, int first = 0,
                      int last = 0);

// Whether a line of the report is a row of a table: words in columns, at
// least three gaps of two spaces or more between them.
bool IsTableRow(const QString& line);
