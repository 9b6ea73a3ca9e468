#include "app/report/printed/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "widgets/chart_picture/chart_picture_painting.h"
#include "widgets/script/display_script.h"
#include "widgets/fonts.h"
#include "widgets/printing/print_fonts.h"

namespace {

// The picture as the window designs it (118 pixels wide, the background's
// proportions), scaled onto the page.
const QSizeF kPictureDesign(118, 118 * 500 / 120.0);
const QColor kFooterInk(90, 90, 90);

double Millimetres(const QPaintDevice& device, double mm) { return mm * device.logicalDpiY() / 25.4; }

QFont PrintFont(double points, bool bold) {
    QFont font(kDefaultFontName);
    font.setFamilies(PrintFamilies(font));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The first and the last block of a table (with the line that introduces
// it, "起大运周岁：…", when one stands right above its rows).
struct Table {
    QTextBlock first, last;
};

std::vector<Table> TablesOf(const QTextDocument& doc) {
    std::vector<Table> tables;
    QTextBlock before;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!IsTableRow(block.text())) {
            before = block;
            continue;
        }
        if (!tables.empty() && tables.back().last.next() == block) {
            tables.back().last = block;
        } else {
            const bool caption = before.isValid() && before.next() == block && !before.text().trimmed().isEmpty();
            tables.push_back({caption ? before : block, block});
        }
    }
    return tables;
}

// The document laid out whole. Qt lays a changed document out lazily, the
// rest on a timer that a program printing without an event loop never
// reaches: a full change makes it lay out all at the next question.
QTextDocument& LaidOut(QTextDocument& doc) {
    doc.markContentsDirty(0, doc.characterCount());
    return doc;
}

// The lines of the document that lie on the page from `top` to `bottom`,
// line by line: Qt's own drawing of a clipped page also draws the line just
// above it, which a PDF would then hold twice in its text (once clipped away).
void PaintLinesOfPage(QPainter& p, const QTextDocument& doc, double top, double bottom) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF at = layout->position();
        if (at.y() > bottom) break;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double middle = at.y() + line.y() + line.height() / 2;
            if (middle >= top && middle < bottom) line.draw(&p, at);
        }
    }
}

void SetHeight(const QTextBlock& block, double height) {
    QTextBlockFormat format = block.blockFormat();
    format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    QTextCursor(block).setBlockFormat(format);
}

// The report's first line at `top` on the first page, below an empty line
// of that height. (A frame's top margin would stand on every page and a
// first block's is ignored.) Qt may scale the height from screen pixels to
// the device: the scale is taken from where a first try puts the report.
void StartBelow(QTextDocument& doc, double top) {
    if (top <= 0) return;
    QTextCursor(&doc).insertBlock();
    const QTextBlock space = doc.begin();
    SetHeight(space, top);
    const double placed = LaidOut(doc).documentLayout()->blockBoundingRect(space.next()).top();
    if (placed > 0) SetHeight(space, top * top / placed);
}

// A table that would run over a page's foot starts on the next page.
void KeepTablesWhole(QTextDocument& doc, double pageHeight) {
    QAbstractTextDocumentLayout* layout = LaidOut(doc).documentLayout();
    for (const Table& table : TablesOf(doc)) {
        const double top = layout->blockBoundingRect(table.first).top();
        const double bottom = layout->blockBoundingRect(table.last).bottom();
        if (bottom - top > pageHeight || std::floor(top / pageHeight) == std::floor((bottom - 1) / pageHeight)) continue;
        QTextBlockFormat format = table.first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(table.first).setBlockFormat(format);
        LaidOut(doc);
    }
}

// The cover's parts on the first page, in the page's units.
struct Cover {
    QRectF picture;  // empty without a computed couple
    QRectF text;
    QString title;
    QStringList lines;
    double height = 0;
};

const double kTitlePoints = 20, kLinePoints = 11, kFooterPoints = 9;

double TextHeight(const QFont& font, const QPaintDevice& device, double width, const QString& text) {
    return QFontMetricsF(font, &device).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

Cover LayOutCover(const ReportCover& cover, const QPaintDevice& device, double pageWidth, double pageHeight) {
    Cover c;
    if (cover.births[0].isEmpty()) return c;
    const double gap = Millimetres(device, 6);
    if (cover.picture.valid) {
        const double height = std::min(pageHeight * 0.36, Millimetres(device, 100));
        const double width = height * kPictureDesign.width() / kPictureDesign.height();
        c.picture = QRectF(pageWidth - width, 0, width, height);
    }
    c.title = DisplayText(QStringLiteral("合婚报告"));
    for (int k = 0; k < 2; ++k)
        c.lines << cover.sexWords[k] + QStringLiteral("  ") + cover.names.value(k) + QStringLiteral("\n") + cover.births[k];
    c.lines << DisplayText(QStringLiteral("报告日期：")) + cover.date.toString(QStringLiteral("yyyy年M月d日"));
    const double width = pageWidth - (c.picture.isEmpty() ? 0 : c.picture.width() + gap);
    double height = TextHeight(PrintFont(kTitlePoints, true), device, width, c.title) + gap;
    for (const QString& line : c.lines)
        height += TextHeight(PrintFont(kLinePoints, false), device, width, line) + gap / 2;
    c.text = QRectF(0, 0, width, height);
    c.height = std::max(height, c.picture.height()) + gap;
    return c;
}

void PaintCover(QPainter& p, const Cover& c, const ChartPicture& picture) {
    if (c.height <= 0) return;
    const QPaintDevice& device = *p.device();
    const double gap = Millimetres(device, 6);
    double y = 0;
    const QFont title = PrintFont(kTitlePoints, true);
    p.setFont(title);
    p.setPen(QColor(160, 0, 0));
    const double titleHeight = TextHeight(title, device, c.text.width(), c.title);
    p.drawText(QRectF(0, y, c.text.width(), titleHeight), Qt::AlignHCenter | Qt::TextWordWrap, c.title);
    y += titleHeight + gap;
    const QFont line = PrintFont(kLinePoints, false);
    p.setFont(line);
    p.setPen(Qt::black);
    for (const QString& text : c.lines) {
        const double height = TextHeight(line, device, c.text.width(), text);
        p.drawText(QRectF(0, y, c.text.width(), height), Qt::TextWordWrap, text);
        y += height + gap / 2;
    }
    if (!c.picture.isEmpty()) {
        p.save();
        p.translate(c.picture.topLeft());
        p.scale(c.picture.width() / kPictureDesign.width(), c.picture.height() / kPictureDesign.height());
        PaintChartPicture(p, kPictureDesign, picture, PrintFamily(QFont(kDefaultFontName)));
        p.restore();
    }
    p.setPen(QPen(kFooterInk, Millimetres(device, 0.3)));
    p.drawLine(QPointF(0, c.height - gap / 2), QPointF(p.device()->width(), c.height - gap / 2));
}

void PaintFooter(QPainter& p, const QRectF& area, const QString& title, int page, int pages) {
    p.setFont(PrintFont(kFooterPoints, false));
    p.setPen(kFooterInk);
    p.drawLine(area.topLeft(), area.topRight());
    const QString number = DisplayText(QStringLiteral("第 %1 页 / 共 %2 页")).arg(page).arg(pages);
    p.drawText(area, Qt::AlignLeft | Qt::AlignBottom, title);
    p.drawText(area, Qt::AlignRight | Qt::AlignBottom, number);
}

}  // namespace

bool IsTableRow(const QString& line) {
    static const QRegularExpression gap(QStringLiteral("\\S {2,}(?=\\S)"));
    int gaps = 0;
    for (auto it = gap.globalMatch(line); it.hasNext(); it.next()) ++gaps;
    return gaps >= 3;
}

bool PaintReportPages(const QTextDocument& report, const ReportCover& cover, QPagedPaintDevice& device, int first,
                      int last) {
    QPainter p;
    if (!p.begin(&device)) return false;
    const std::unique_ptr<QTextDocument> doc(report.clone());
    doc->documentLayout()->setPaintDevice(&device);
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setMargin(0);
    doc->rootFrame()->setFrameFormat(frame);
    const QRectF page(0, 0, device.width(), device.height());
    const double footer = QFontMetricsF(PrintFont(kFooterPoints, false), &device).height() * 2.2;
    const double body = page.height() - footer;
    doc->setPageSize(QSizeF(page.width(), body));
    const Cover c = LayOutCover(cover, device, page.width(), body);
    StartBelow(*doc, c.height);
    KeepTablesWhole(*doc, body);

    const int pages = LaidOut(*doc).pageCount();
    const int from = first > 0 ? std::min(first, pages) : 1;
    const int to = last > 0 ? std::clamp(last, from, pages) : pages;
    const QString title = ReportTitle(cover.names);
    for (int n = from; n <= to; ++n) {
        if (n > from) device.newPage();
        p.save();
        p.translate(0, -(n - 1) * body);
        PaintLinesOfPage(p, *doc, (n - 1) * body, n * body);
        p.restore();
        if (n == 1) PaintCover(p, c, cover.picture);
        PaintFooter(p, QRectF(0, body + footer * 0.25, page.width(), footer * 0.75), title, n, pages);
    }
    return p.end();
}
