#include "app/main/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <algorithm>

namespace {

// Room for the frame a window manager draws: the title bar above, the borders around.
constexpr QMargins kFrame(4, 32, 4, 4);

int Clamped(int value, int low, int high) { return high < low ? low : std::clamp(value, low, high); }

// The free areas of the session's screens, the primary one first.
QList<QRect> SessionScreens() {
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) screens.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen()) screens.append(screen->availableGeometry());
    return screens;
}

// The screen holding most of the window; the first when none holds any of it.
QRect ScreenOf(const QRect& window, const QList<QRect>& screens) {
    QRect best = screens.first();
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect shared = screen.intersected(window);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

QRect FittedGeometry(const QRect& saved, const QList<QRect>& screens) {
    if (screens.isEmpty()) return saved;
    const QRect framed = saved.marginsAdded(kFrame);
    const QRect screen = ScreenOf(framed, screens);
    const QSize size = framed.size().boundedTo(screen.size());
    const QPoint corner(Clamped(framed.x(), screen.left(), screen.right() + 1 - size.width()),
                        Clamped(framed.y(), screen.top(), screen.bottom() + 1 - size.height()));
    return QRect(corner, size).marginsRemoved(kFrame);
}

QRect FittedGeometry(const QRect& saved) { return FittedGeometry(saved, SessionScreens()); }
