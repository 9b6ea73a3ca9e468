// The chart picture (both persons' "甲命"/"乙命", sex word and four pillars,
// and the marriage index over the festive background), painted the same way
// beside the report on screen and at the head of a printed report. The
// texts are laid out from their measured sizes: the largest font that lets
// both columns and the index stand on the paper between the brush stroke,
// the gold rule and the rolls, at any size and any screen scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "report/report_style.h"

class QPainter;

struct PictureText {
    QString text;
    QFont font;
    QColor colour;
    QRectF box;  // its advance and the font's line height, top-left where it stands
};

// The picture's texts, in the display script, in a picture of that size (in
// the painter's units); `family` names the font to write them in. Empty
// when the picture holds no couple.
std::vector<PictureText> LayOutChartPicture(const ChartPicture& picture, const QSizeF& size, const QString& family);

// The background and the texts over (0, 0, size).
void PaintChartPicture(QPainter& p, const QSizeF& size, const ChartPicture& picture, const QString& family);
