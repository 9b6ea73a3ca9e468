/*
 * Chooses and builds fonts. When the default family is absent, it is substituted by monospaced CJK
 * fonts. Installed families are sorted into those whose columns line up and the rest. Point sizes
 * are kept within bounds.
 */
#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "widgets/printing/print_fonts.h"

void InstallFontSubstitutes() {
    // If the default family is installed, nothing is substituted.
    if (QFontDatabase::hasFamily(kDefaultFontName)) return;
    // Monospaced CJK fonts: Latin half width, Chinese full width.
    QFont::insertSubstitutions(kDefaultFontName, {QStringLiteral("Noto Sans Mono CJK SC"),
                                                  QStringLiteral("Noto Sans Mono CJK TC"),
                                                  QStringLiteral("WenQuanYi Zen Hei Mono")});
}

bool LinesUpColumns(const QString& family) {
    // A family without Simplified Chinese never counts as aligned.
    if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese)) return false;
    const QFontMetricsF metrics(FontNamed(family, 12));
    const double half = metrics.horizontalAdvance(u'a');
    auto same = [](double a, double b) { return std::abs(a - b) < 0.01; };
    // For example, if 'a' is 8 units wide at 12 points, '正' must be 16 and 'W', 'i' and space must
    // each be 8, all within 0.01.
    return half > 0 && same(metrics.horizontalAdvance(u'正'), 2 * half) && same(metrics.horizontalAdvance(u'W'), half) &&
           same(metrics.horizontalAdvance(u'i'), half) && same(metrics.horizontalAdvance(u' '), half);
}

FontChoices ReportFontChoices() {
    FontChoices choices;
    for (const QString& family : QFontDatabase::families()) {
        // Private families and the print copies named with kPrintCopyPrefix are never offered.
        if (QFontDatabase::isPrivateFamily(family) || family.startsWith(kPrintCopyPrefix)) continue;
        (LinesUpColumns(family) ? choices.aligned : choices.others) << family;
    }
    return choices;
}

QFont FontNamed(const QString& name, int pointSize) {
    // A size from a hand-edited settings file may be anything.
    QFont font(name);
    // For example, a size of 0 or -3 becomes 12, and 500 becomes 200.
    font.setPointSize(pointSize > 0 ? std::min(pointSize, 200) : 12);
    return font;
}
