// Where the main window reopens. Screens change between runs (a second
// monitor unplugged, a smaller resolution, 2× scaling), so a saved geometry
// can lie far off every screen or be larger than the screen; the window
// then comes back onto a screen, as large as that screen leaves room for,
// instead of opening where nobody can see it or reach its title bar.
#pragma once

#include <QList>
#include <QRect>

// A window's saved (or first-run) geometry, its inner area as geometry()
// gives it, fitted to the free area of the screen holding most of it (else
// the first, primary, screen's): no larger than the area leaves room for,
// with the frame of title bar and borders that a window manager adds, and
// moved just as far as needed for the whole window and its title bar to
// lie within the area.
QRect FittedGeometry(const QRect& saved, const QList<QRect>& screens);
// The same for the screens of the running session (their free areas).
QRect FittedGeometry(const QRect& saved);
