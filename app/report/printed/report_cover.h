// What heads a printed or exported report: "合婚报告", both persons with
// their sex word and their birth data as the user entered them, the date of
// the report, and the chart picture; and what the report's pages and files
// are named after (the couple's names).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "report/report_style.h"
#include "engine/symbols/records.h"

struct ReportCover {
    QStringList names;     // both names as typed; empty when no couple is on screen
    QString sexWords[2];   // "乾造" / "坤造"
    QString births[2];     // "公历1985年3月12日10时30分，出生地：北京市-东城区"
    QDate date;
    ChartPicture picture;  // valid when a computed couple is on screen
};

// The cover of a computed couple.
ReportCover CoverOf(const BirthData& a, const BirthData& b, const ChartPicture& picture, const QDate& date);

// The birth data as entered: the calendar, the date (a lunar one with its
// month and day words), the time and the birthplace.
QString EnteredBirth(const BirthData& person);

// "张伟、李娜 合婚报告", in the display script; "合婚报告" without names.
QString ReportTitle(const QStringList& names);

// What the report view's file and print commands know of the window: the
// couple on screen and the settings file (where the folder last saved to
// is kept).
struct ReportContext {
    std::function<ReportCover()> cover = [] { return ReportCover{}; };
    std::string settingsFile;
};
