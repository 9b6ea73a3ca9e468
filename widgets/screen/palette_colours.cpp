/*
 * Raises a colour to a readable lightness on a dark palette and leaves it as it is on a light one;
 * SetTextColour applies this to a widget's text.
 */
#include "widgets/screen/palette_colours.h"

#include <QWidget>
#include <algorithm>

namespace {

// The lightness at least of a colour drawn on a dark window.
constexpr int kLightnessOnDark = 180;

}  // namespace

bool IsDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor ReadableOn(const QPalette& palette, const QColor& colour) {
    if (!IsDarkPalette(palette)) return colour;
    const QColor hsl = colour.toHsl();
    // Pure blue (lightness 127) becomes lightness 180 with the same hue and saturation; lighter
    // colours pass unchanged.
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), std::max(hsl.lightness(), kLightnessOnDark));
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ReadableOn(palette, colour));
    widget.setPalette(palette);
}
