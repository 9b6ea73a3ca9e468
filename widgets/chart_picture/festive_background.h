// The background of the chart picture: red paper in a red and gold frame,
// a black calligraphy brush stroke at the top and two decorated red scroll
// rolls at the foot. Drawn as paths in a 120 × 500 design stretched over
// the picture, so that it stays sharp on a screen at any scale and on paper.
#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

// Paints the background over the rectangle (0, 0, size).
void PaintFestiveBackground(QPainter& p, const QSizeF& size);

// In a picture of that size: the brush stroke's bounds, and the paper on
// which text may stand (inside the gold rule with a little room, below the
// stroke and above the rolls).
QRectF FestiveStrokeBounds(const QSizeF& size);
QRectF FestiveWritingArea(const QSizeF& size);
