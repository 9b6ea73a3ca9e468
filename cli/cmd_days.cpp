// marivo-cli days: a listing of consecutive days with their lunar dates and
// the four pillars at one clock time (standard time, late-子 option off).
// The listing walks day by day: the month and year pillars are looked up
// again only when a 节 is passed, and the output is written in large blocks.
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "cli/calendar_io.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "engine/chart/pillars.h"
#include "engine/symbols/symbols.h"

namespace {

// Printed by UsageExit when RunDays is not given exactly two dates.
constexpr const char* kUsage = "days FROM TO [--time HH:MM] [--json] [--script hans|hant-tw|hant-hk]";

// Converts the date to its lunar date and appends one line for it to `out`: a JSON object if
// `json`, otherwise the Chinese date, lunar date and four pillar names. SolarToLunar's return
// value is the leap-month flag. Each line is formatted into a 256-byte buffer, so it holds at most
// 255 bytes.
void AppendDay(std::string& out, CYiDate& cal, const CalDate& date, const FourPillars& p, bool json) {
    CalDate lunar;
    bool leap = cal.SolarToLunar(date, lunar);
    char line[256];
    if (json) {
        std::snprintf(line, sizeof line,
                      "{\"date\":\"%s\",\"lunar\":{\"year\":%d,\"month\":%d,\"day\":%d,\"leap\":%s},"
                      "\"pillars\":[%d,%d,%d,%d]}\n",
                      IsoDate(date).c_str(), lunar.year, lunar.month, lunar.day, leap ? "true" : "false", p.year,
                      p.month, p.day, p.hour);
    } else {
        std::snprintf(line, sizeof line, "%s 农历%d年%s %s年 %s月 %s日 %s时\n", ChineseDate(date).c_str(),
                      DisplayYear(lunar.year), LunarMonthDayText(cal, lunar, leap).c_str(),
                      sym::PillarName(p.year).c_str(), sym::PillarName(p.month).c_str(),
                      sym::PillarName(p.day).c_str(), sym::PillarName(p.hour).c_str());
    }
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
    const std::string& timeText = o.timeText;
    const bool json = o.json;
    // Exactly FROM and TO are required; one date or three are both usage errors.
    if (dates.size() != 2) return UsageExit(kUsage);
    CalDate from, to;
    std::string message;
    if (!ParseSolarDate(cal, dates[0], from, message) || !ParseSolarDate(cal, dates[1], to, message))
        return ErrorExit(2, message);
    if (!ParseTime(timeText, from)) return ErrorExit(2, "不存在这个时间");
    // TO takes FROM's clock time, so both Julian days share the same fraction of a day. Stepping
    // by 1 then lands exactly on `last`. For example, 2024-01-01 to 2024-01-03 at 12:00 gives
    // three days.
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
    // The first pass uses `from` as parsed. Later passes rebuild the date from `jd`, which keeps
    // the same time of day for HourPillarOf.
    for (bool first = true; jd <= last; jd += 1, first = false) {
        if (!first) cal.JulianDayToDate(jd, date);
        // The zero-initialised `month` is never consulted on the first day. After that, the year
        // and month pillars are recomputed only once `jd` reaches the next 节 that MonthPillarOf
        // reported.
        if (first || jd >= month.nextJieJd) {
            p.year = YearPillarOf(cal, date);
            month = MonthPillarOf(cal, date, p.year);
            p.month = month.pillar;
        }
        // The day and hour pillars change every day. `false` keeps the late-子 option off.
        p.day = DayPillarOf(cal, date, false);
        p.hour = HourPillarOf(date.hour, p.day, false);
        AppendDay(out, cal, date, p, json);
        // Each appended line is under 256 bytes, so flushing when `out` is within 256 bytes of 1
        // MiB keeps it inside the capacity reserved above.
        if (out.size() > (1 << 20) - 256) {
            WriteOut(out, *shown);
            out.clear();
        }
    }
    // Writes whatever the last blocks left, which may be nothing.
    WriteOut(out, *shown);
    return 0;
}

// The options live in a shared_ptr captured by the returned closure, so the fields CLI11 fills
// stay alive until the command runs.
CommandRun DefineDays(CLI::App& command) {
    auto o = std::make_shared<DaysOptions>();
    command.add_option("dates", o->dates, "第一天 FROM 和最后一天 TO（公历）")->type_name("FROM TO");
    command.add_option("--time", o->timeText, "四柱所取的时刻，默认 12:00")->type_name("HH:MM");
    command.add_flag("--json", o->json, "每天一行 JSON（JSON Lines）");
    AddScriptOption(command, o->script);
    return [o] { return RunDays(*o); };
}

const CliRegistration reg{"days", kUsage, "从 FROM 到 TO 每一天的农历和四柱", DefineDays};

}  // namespace
