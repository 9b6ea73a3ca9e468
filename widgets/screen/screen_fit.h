// Where a popup opens so that all of it lies on the screen: below its
// anchor when there is room, else above it, moved sideways as far as needed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a popup of `size` opened at `anchor` (global
// coordinates) within the screen's free area `available`.
QPoint PopupPosition(const QRect& anchor, QSize size, const QRect& available);

// The same for a popup under the widget, on the widget's screen.
QPoint PopupPosition(const QWidget& anchor, QSize size);
