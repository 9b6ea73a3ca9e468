/*
 * Places a popup next to its anchor, clamped into the screen's free area.
 */
#include "widgets/screen/screen_fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint PopupPosition(const QRect& anchor, QSize size, const QRect& available) {
    int y = anchor.bottom() + 1;
    // Example: free area rows 0–1079, anchor 1000–1040, popup 200 tall: below would end at 1241,
    // above starts at 800, so y is 800; when the popup is taller than the area, the clamp keeps
    // its top on screen.
    if (y + size.height() > available.bottom() + 1 && anchor.top() - size.height() >= available.top())
        y = anchor.top() - size.height();
    y = std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
    const int x = std::max(available.left(), std::min(anchor.left(), available.right() + 1 - size.width()));
    return {x, y};
}

QPoint PopupPosition(const QWidget& anchor, QSize size) {
    const QRect global(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    const QScreen* screen = anchor.screen();
    return screen ? PopupPosition(global, size, screen->availableGeometry()) : global.bottomLeft() + QPoint(0, 1);
}
