/*
 * Builds the text that heads a printed report from two persons' entered birth data. EnteredBirth
 * writes the calendar, year, month and day, time and birthplace as one line. CoverOf collects the
 * names, sex words and birth lines of both persons along with the picture and the date.
 * ReportTitle puts the non-blank names before the title. The title and the words that are not
 * names pass through DisplayText; CoverOf keeps names as typed.
 */
#include "app/report/printed/report_cover.h"

#include "engine/base/gbk_codec.h"
#include "engine/calendar/CYiDate.h"
#include "engine/calendar/lunar_text.h"
#include "widgets/script/display_script.h"

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Years are kept astronomically: 0 is 1 BC.
QString YearText(int year) {
    // Year 0 gives "公元前1年" and −99 gives "公元前100年".
    return year > 0 ? QStringLiteral("%1年").arg(year) : QStringLiteral("公元前%1年").arg(1 - year);
}

}  // namespace

QString EnteredBirth(const BirthData& person) {
    QString date;
    if (person.lunar) {
        CYiDate calendar;
        const CalDate lunar{person.year, person.month, person.day, person.hour, person.minute};
        date = QStringLiteral("农历") + YearText(person.year) +
               Utf8(LunarMonthDayText(calendar, lunar, person.leap != 0));
    } else {
        date = QStringLiteral("公历") + YearText(person.year) + QStringLiteral("%1月%2日").arg(person.month).arg(person.day);
    }
    // The minute is padded to two digits and the hour is not, so 10 and 5 give "10时05分".
    const QString time = QStringLiteral("%1时%2分").arg(person.hour).arg(person.minute, 2, 10, QLatin1Char('0'));
    const std::string place = gbk::ReadField(person.place);
    // The whole line, birthplace included, goes through DisplayText; an empty birthplace is
    // written as "未知".
    return DisplayText(date + time + QStringLiteral("，出生地：") + (place.empty() ? QStringLiteral("未知") : Utf8(place)));
}

ReportCover CoverOf(const BirthData& a, const BirthData& b, const ChartPicture& picture, const QDate& date) {
    ReportCover cover;
    cover.picture = picture;
    cover.date = date;
    const BirthData* persons[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        // Names are stored as read, without DisplayText, so they keep the characters the user
        // typed.
        cover.names << Utf8(gbk::ReadField(persons[k]->name));
        cover.sexWords[k] = DisplayText(persons[k]->male ? QStringLiteral("乾造") : QStringLiteral("坤造"));
        cover.births[k] = EnteredBirth(*persons[k]);
    }
    return cover;
}

QString ReportTitle(const QStringList& names) {
    const QString title = DisplayText(QStringLiteral("合婚报告"));
    QStringList given;
    for (const QString& name : names)
        if (!name.trimmed().isEmpty()) given << name.trimmed();
    return given.isEmpty() ? title : given.join(QStringLiteral("、")) + u' ' + title;
}
