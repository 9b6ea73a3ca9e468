// Colours of the program's own (a blue note, the green 乙命) that read on
// a light and on a dark desktop palette alike: on a dark window a colour is
// drawn as a light shade of its hue.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Whether the palette's windows are dark (a dark desktop theme).
bool IsDarkPalette(const QPalette& palette);

// The colour itself on a light window; on a dark one the same hue, light
// enough to read.
QColor ReadableOn(const QPalette& palette, const QColor& colour);

// The widget's text (its WindowText) in that colour, made readable on the
// widget's palette.
void SetTextColour(QWidget& widget, const QColor& colour);
