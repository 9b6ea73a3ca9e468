// Numbers typed into boxes: a box's text read as a decimal integer (blanks
// around it allowed), with the value a check takes for a text that is not a
// number; and the range of birth years a user may type.
#pragma once

#include <QString>

#include "engine/calendar/years.h"

inline int NumberOr(const QString& text, int notANumber) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : notANumber;
}

// What a year box that holds no number counts as: outside every range.
constexpr int kNotAYear = -1000;

inline const QString kYearRangeFault = QString::fromUtf8(years::kRangeMessage);
inline const QString kYearFaultCaption = QStringLiteral("年份错误");
