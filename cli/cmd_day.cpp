// marivo-cli day and days: the calendar of one day, and of a run of days.
//
// day: one calendar day as readable Chinese text — its lunar date, weekday,
// the two solar terms of its month and the four pillars of a moment. A time
// given is a clock time of the mainland's clocks (summer time deducted) or
// standard time of 120° E, as --clock or else the settings file's
// "localclock" says.
//
// days: a listing of consecutive days with their lunar dates and the four
// pillars at one clock time (standard time, late-子 option off). The listing
// walks day by day: the month and year pillars are looked up again only when
// a 节 is passed, and the output is written in large blocks.
#include <cstdio>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "cli/calendar_io.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/program_folder.h"
#include "engine/base/text_format.h"
#include "engine/calendar/term_names.h"
#include "engine/calendar/years.h"
#include "engine/chart/chart_settings.h"
#include "engine/chart/pillars.h"
#include "engine/symbols/symbols.h"
#include "engine/zones/birth_clock.h"

namespace {

constexpr const char* kNoSuchTime = "不存在这个时间";

// "1984年正月初三": the lunar date with its year as users write it.
std::string LunarText(CYiDate& cal, const CalDate& lunar, bool leap) {
    return std::to_string(DisplayYear(lunar.year)) + "年" + LunarMonthDayText(cal, lunar, leap);
}

// "甲子年 丙寅月 戊辰日 壬子时".
std::string PillarsText(const FourPillars& p) {
    return sym::PillarName(p.year) + "年 " + sym::PillarName(p.month) + "月 " + sym::PillarName(p.day) + "日 " +
           sym::PillarName(p.hour) + "时";
}

// ---- day ----

constexpr const char* kDayUsage =
    "day YYYY-MM-DD [HH:MM] [--lunar [--leap]] [--clock local|standard] [--script hans|hant-tw|hant-hk]";

bool LocalClockSetting() { return ChartSettingsFile(UserProgramFolder()).Read().localClock; }

std::string TermLine(const CYiDate& cal, const CalDate& date) {
    std::string line = "节气：";
    for (int which : {1, 0}) {
        CalDate when;
        int number = cal.SolarTermOfMonth(date.year, date.month, which, when);
        char text[96];
        std::snprintf(text, sizeof text, "%s%s %s%d时%d分", which == 1 ? "" : "，",
                      kSolarTermNames[which == 1 ? 2 * number - 1 : 2 * number], ChineseDate(when).c_str(),
                      when.hour, when.minute);
        line += text;
    }
    return line;
}

struct DayOptions {
    std::string dateText, timeText;
    bool lunarInput = false, leap = false;
    std::string clock;
    std::string script;
};

int RunDay(const DayOptions& o) {
    CYiDate cal;
    const std::string &dateText = o.dateText, &timeText = o.timeText;
    const bool lunarInput = o.lunarInput, leap = o.leap;
    std::optional<bool> localClock;
    if (!o.clock.empty()) {
        bool local = false;
        if (!ParseClock(o.clock, local)) return UsageExit(kDayUsage);
        localClock = local;
    }
    if (dateText.empty() || (leap && !lunarInput)) return UsageExit(kDayUsage);
    const std::optional<script::Script> shown = OutputScript(o.script);
    if (!shown) return 2;

    CalDate solar;
    std::string message;
    if (lunarInput) {
        CalDate lunar;
        if (!ParseDateFields(dateText, lunar)) return ErrorExit(2, "不存在这个日期,请重新输入！");
        if (!cal.LunarToSolar(lunar, solar, leap, message)) return ErrorExit(2, message);
        if (!cal.IsValidSolarDate(solar)) return ErrorExit(2, years::kLunarOutside.data());
    } else if (!ParseSolarDate(cal, dateText, solar, message)) {
        return ErrorExit(2, message);
    }
    solar.hour = 12, solar.minute = 0;
    if (!timeText.empty() && !ParseTime(timeText, solar)) return ErrorExit(2, kNoSuchTime);

    // The pillars of the moment in standard time; the day's lines stay those of the date given.
    BirthClock clock = UncorrectedClock(solar);
    if (!timeText.empty() && localClock.value_or(LocalClockSetting()) &&
        !CorrectedClock(clockzone::kBeijingZone, solar, clock, message))
        return ErrorExit(2, message);

    CalDate lunar;
    bool isLeap = cal.SolarToLunar(solar, lunar);
    FourPillars p = PillarsOf(cal, clock.standard, clock.standard, false);
    std::string out = Format("公历：%s %02d:%02d 星期%s\n", ChineseDate(solar).c_str(), solar.hour, solar.minute,
                             sym::kWeekdayNames[cal.Weekday(solar)]);
    out += UnixLines(ClockNoteLine(clock));
    out += "农历：" + LunarText(cal, lunar, isLeap) + "\n";
    out += TermLine(cal, solar) + "\n";
    out += "四柱：" + PillarsText(p) + "\n";
    WriteOut(out, *shown);
    return 0;
}

CommandRun DefineDay(CLI::App& command) {
    auto o = std::make_shared<DayOptions>();
    command.add_option("date", o->dateText, "公历日期（公元前的年份写负数，如 -120-03-01）")->type_name("YYYY-MM-DD");
    command.add_option("time", o->timeText, "时刻，默认 12:00")->type_name("HH:MM");
    command.add_flag("--lunar", o->lunarInput, "日期是农历");
    command.add_flag("--leap", o->leap, "农历闰月（与 --lunar 一起用）");
    command.add_option("--clock", o->clock, "local：时刻按当地钟表时间（扣除夏令时）；standard：按北京时间；"
                                            "默认依设置文件")->type_name("local|standard");
    AddScriptOption(command, o->script);
    return [o] { return RunDay(*o); };
}

const CliRegistration dayCommand{"day", kDayUsage, "一天的公历、农历、星期、当月两个节气和四柱", DefineDay};

// ---- days ----

constexpr const char* kDaysUsage = "days FROM TO [--time HH:MM] [--json] [--script hans|hant-tw|hant-hk]";

void AppendDay(std::string& out, CYiDate& cal, const CalDate& date, const FourPillars& p, bool json) {
    CalDate lunar;
    bool leap = cal.SolarToLunar(date, lunar);
    if (!json) {
        out += ChineseDate(date) + " 农历" + LunarText(cal, lunar, leap) + " " + PillarsText(p) + "\n";
        return;
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"date\":\"%s\",\"lunar\":{\"year\":%d,\"month\":%d,\"day\":%d,\"leap\":%s},"
                  "\"pillars\":[%d,%d,%d,%d]}\n",
                  IsoDate(date).c_str(), lunar.year, lunar.month, lunar.day, leap ? "true" : "false", p.year, p.month,
                  p.day, p.hour);
    out += line;
}

struct DaysOptions {
    std::vector<std::string> dates;
    std::string timeText = "12:00";
    bool json = false;
    std::string script;
};

int RunDays(const DaysOptions& o) {
    CYiDate cal;
    const std::vector<std::string>& dates = o.dates;
    if (dates.size() != 2) return UsageExit(kDaysUsage);
    CalDate from, to;
    std::string message;
    if (!ParseSolarDate(cal, dates[0], from, message) || !ParseSolarDate(cal, dates[1], to, message))
        return ErrorExit(2, message);
    if (!ParseTime(o.timeText, from)) return ErrorExit(2, kNoSuchTime);
    to.hour = from.hour, to.minute = from.minute;
    double jd = cal.DateToJulianDay(from), last = cal.DateToJulianDay(to);
    if (last < jd) return ErrorExit(2, "结束日期早于开始日期");
    const std::optional<script::Script> shown = OutputScript(o.script);
    if (!shown) return 2;

    std::string out;
    out.reserve(1 << 20);
    MonthPillar month{};
    FourPillars p{};
    CalDate date = from;
    for (bool first = true; jd <= last; jd += 1, first = false) {
        if (!first) cal.JulianDayToDate(jd, date);
        if (first || jd >= month.nextJieJd) {
            p.year = YearPillarOf(cal, date);
            month = MonthPillarOf(cal, date, p.year);
            p.month = month.pillar;
        }
        p.day = DayPillarOf(cal, date, false);
        p.hour = HourPillarOf(date.hour, p.day, false);
        AppendDay(out, cal, date, p, o.json);
        if (out.size() > (1 << 20) - 256) {
            WriteOut(out, *shown);
            out.clear();
        }
    }
    WriteOut(out, *shown);
    return 0;
}

CommandRun DefineDays(CLI::App& command) {
    auto o = std::make_shared<DaysOptions>();
    command.add_option("dates", o->dates, "第一天 FROM 和最后一天 TO（公历）")->type_name("FROM TO");
    command.add_option("--time", o->timeText, "四柱所取的时刻，默认 12:00")->type_name("HH:MM");
    command.add_flag("--json", o->json, "每天一行 JSON（JSON Lines）");
    AddScriptOption(command, o->script);
    return [o] { return RunDays(*o); };
}

const CliRegistration daysCommand{"days", kDaysUsage, "从 FROM 到 TO 每一天的农历和四柱", DefineDays};

}  // namespace
