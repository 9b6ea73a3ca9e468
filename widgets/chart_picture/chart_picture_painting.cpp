#include "widgets/chart_picture/chart_picture_painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "report/report_script.h"
#include "widgets/chart_picture/festive_background.h"
#include "widgets/script/display_script.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The pillars' font as the window was designed (16 points on a 96 dpi
// screen) and the smallest still legible.
constexpr int kLargestPixels = 21;
constexpr int kSmallestPixels = 6;
// Six rows per person (the word, the sex word, four pillars), then the index.
constexpr int kRows = 6;

QFont Font(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

double Advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// One person's column, top to bottom.
struct Column {
    QString texts[kRows];
    QColor colour;
};

Column ColumnOf(const ChartPicture& shown, int person) {
    Column c;
    c.texts[0] = DisplayText(person == 0 ? QStringLiteral("甲命") : QStringLiteral("乙命"));
    c.texts[1] = QString::fromStdString(shown.sexWord[person]);
    for (int i = 0; i < 4; ++i) c.texts[2 + i] = QString::fromStdString(shown.pillars[person][i]);
    c.colour = person == 0 ? kRed : kBlue;
    return c;
}

// Row 0 and 1 in the plain font, the pillars in bold.
QFont RowFont(const QString& family, int pixels, int row) { return Font(family, pixels, row >= 2); }

double ColumnWidth(const Column& c, const QString& family, int pixels) {
    double width = 0;
    for (int row = 0; row < kRows; ++row) width = std::max(width, Advance(RowFont(family, pixels, row), c.texts[row]));
    return width;
}

// The index in bold, 11 to the pillars' 16.
QFont IndexFont(const QString& family, int pixels) { return Font(family, pixels * 11 / 16, true); }

struct Fit {
    int pixels;
    double columnWidth[2];
    double gap;
};

// The largest font whose two columns side by side, the index and the rows
// with a little room between them fit the area.
Fit LargestFit(const Column (&columns)[2], const QString& index, const QString& family, const QRectF& area) {
    Fit fit{};
    for (int pixels = kLargestPixels; pixels >= kSmallestPixels; --pixels) {
        fit = {pixels, {ColumnWidth(columns[0], family, pixels), ColumnWidth(columns[1], family, pixels)}, pixels * 0.6};
        const double line = QFontMetricsF(Font(family, pixels, true)).height();
        const double height = kRows * line + QFontMetricsF(IndexFont(family, pixels)).height() + kRows * line * 0.25;
        const bool fits = fit.columnWidth[0] + fit.gap + fit.columnWidth[1] <= area.width() &&
                          Advance(IndexFont(family, pixels), index) <= area.width() && height <= area.height();
        if (fits) break;
    }
    return fit;
}

}  // namespace

std::vector<PictureText> LayOutChartPicture(const ChartPicture& picture, const QSizeF& size, const QString& family) {
    if (!picture.valid) return {};
    const ChartPicture shown = PictureInScript(picture, DisplayScript());
    const Column columns[2] = {ColumnOf(shown, 0), ColumnOf(shown, 1)};
    const QString index = DisplayText(QStringLiteral("婚配指数=%1分")).arg(picture.marriageIndex);
    const QRectF area = FestiveWritingArea(size);
    const Fit fit = LargestFit(columns, index, family, area);

    // The rows spread over the paper (at most a line apart), a third of
    // what is left above them and two thirds below.
    const double line = QFontMetricsF(Font(family, fit.pixels, true)).height();
    const QFont indexFont = IndexFont(family, fit.pixels);
    const double indexLine = QFontMetricsF(indexFont).height();
    const double gap = std::clamp((area.height() - kRows * line - indexLine) / kRows, line * 0.25, line);
    const double block = kRows * (line + gap) + indexLine;
    const double top = area.top() + std::max(0.0, area.height() - block) / 3;
    const double width = fit.columnWidth[0] + fit.gap + fit.columnWidth[1];
    double x = area.left() + (area.width() - width) / 2;

    std::vector<PictureText> texts;
    for (int person = 0; person < 2; ++person) {
        const Column& c = columns[person];
        for (int row = 0; row < kRows; ++row) {
            const QFont font = RowFont(family, fit.pixels, row);
            const double advance = Advance(font, c.texts[row]);
            const QPointF at(x + (fit.columnWidth[person] - advance) / 2, top + row * (line + gap));
            texts.push_back({c.texts[row], font, c.colour, QRectF(at, QSizeF(advance, line))});
        }
        x += fit.columnWidth[person] + fit.gap;
    }
    const double advance = Advance(indexFont, index);
    texts.push_back({index, indexFont, kRed,
                     QRectF(area.left() + (area.width() - advance) / 2, top + kRows * (line + gap), advance, indexLine)});
    return texts;
}

void PaintChartPicture(QPainter& p, const QSizeF& size, const ChartPicture& picture, const QString& family) {
    PaintFestiveBackground(p, size);
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const PictureText& t : LayOutChartPicture(picture, size, family)) {
        p.setFont(t.font);
        p.setPen(t.colour);
        p.drawText(t.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t.text);
    }
    p.restore();
}
