// marivo-cli couple: the marriage report of two persons, as text or JSON.
//
//   couple --a SPEC --b SPEC [--json] [--clock local|standard] [--script hans|hant-tw|hant-hk]
//          [--dir PROGRAM_FOLDER]
//
// SPEC is comma-separated key=value: date=YYYY-MM-DD (required; a year BC
// as users write it, -120 for 120 BC), time=HH:MM (required), name (default
// 某人), sex=男|女 (default 男 for --a, 女 for --b), cal=公历|农历 (default
// 公历), leap=0|1 (default 0), lon and lat in decimal degrees (default: the
// place's, else 120 and 30), place (未知, the default; province-city of the place file
// dat/dili.ini, e.g. 浙江省-杭州市, whose province gives the zone of the
// birthplace's clocks; a city alone, e.g. 梁平区; a place abroad, e.g.
// 海外-美国 纽约, 纽约 or America/New_York, cast on that zone's clocks
// with its coordinates). The settings come from PROGRAM_FOLDER/dat/bzinit.ini
// (default: the data folder the window uses); --clock wins over its "localclock".
// --script writes the report in 繁體 (the names stay as typed).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/chart/birth_spec.h"
#include <CLI/CLI.hpp>
#include "cli/calendar_io.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/output.h"
#include "report/couple_report.h"
#include "engine/chart/chart.h"
#include "report/report_script.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/places/place_list.h"
#include "engine/base/ini_file.h"
#include "cli/program_folder.h"

namespace {

constexpr const char* kUsage =
    "couple --a SPEC --b SPEC [--json] [--clock local|standard] [--script hans|hant-tw|hant-hk] "
    "[--dir PROGRAM_FOLDER]";
// Numbers, and named values by their numbers.
template <typename T>
int JsonNumber(T value) {
    if constexpr (std::is_enum_v<T>)
        return Index(value);
    else
        return value;
}
template <typename T, std::size_t N>
std::string JsonArray(const T (&values)[N]) {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) out += (i ? "," : "") + std::to_string(JsonNumber(values[i]));
    return out + "]";
}

// {"key":value,…} from members whose values are written JSON.
std::string JsonObject(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string out = "{";
    for (const auto& [key, value] : members) out += (out.size() > 1 ? ",\"" : "\"") + std::string(key) + "\":" + value;
    return out + "}";
}
std::string JsonBool(bool value) { return value ? "true" : "false"; }

// How the entered time was read: the zone of the birthplace's clocks (and
// whether it lies abroad), the offset used to reach the moment, whether
// summer time applied and whether the time was one the clocks showed twice
// (its first reading taken); the moment in standard time of 120° E and in
// universal time.
std::string ClockJson(const BirthMoments& t) {
    const BirthClock& c = t.clock;
    const int64_t beijing = clockzone::MinutesSinceEpoch(t.clockTime);
    const CalDate utc = clockzone::ClockAtOffset(beijing, -clockzone::kBeijingOffsetMinutes);
    return JsonObject({
        {"local", JsonBool(c.corrected)},
        {"zone", JsonString(c.zone)},
        {"offsetMinutes", std::to_string(c.offsetMinutes)},
        {"summerTime", JsonBool(c.summerMinutes > 0)},
        {"repeated", JsonBool(c.kind == clockzone::ClockKind::Repeated)},
        {"enteredTime", JsonString(IsoMoment(c.entered))},
        {"standardTime", JsonString(IsoMoment(t.clockTime))},
        {"instantUtc", JsonString(IsoMoment(utc))},
        {"abroad", JsonBool(c.abroad)},
    });
}

std::string ChartJson(const Chart& chart) {
    const ChartData& c = chart.data;
    const BirthMoments& t = chart.moments;
    const BirthData& in = chart.birth;
    const int16_t pillars[4] = {c.yearPillar, c.monthPillar, c.dayPillar, c.hourPillar};
    std::string patterns = "[";
    for (int i = 0; i < 4 && c.patterns[i] >= 0; ++i) patterns += (i ? "," : "") + std::to_string(c.patterns[i]);
    patterns += "]";
    // Every member in the order of the JSON object, its value already written.
    return JsonObject({
        {"name", JsonString(gbk::ReadField(in.name))},
        {"male", JsonBool(in.male != 0)},
        {"pillars", JsonArray(pillars)},
        {"lunar", JsonObject({{"year", std::to_string(t.lunarDate.year)},
                              {"month", std::to_string(t.lunarDate.month)},
                              {"day", std::to_string(t.lunarDate.day)},
                              {"leap", JsonBool(t.leap)}})},
        {"solarTime", JsonString(IsoMoment(t.solarTime))},
        {"luckStartAge", std::to_string(c.luckStartAge)},
        {"dayMasterTotal", std::to_string(c.dayMasterTotal)},
        {"yinTotal", std::to_string(c.yinTotal)},
        {"yangTotal", std::to_string(c.yangTotal)},
        {"strengthGrade", std::to_string(c.strengthGrade)},
        {"strengthClass", std::to_string(Index(c.strengthClass))},
        {"elementScore", JsonArray(c.elementScore)},
        {"groupScore", JsonArray(c.groupScore)},
        {"godScore", JsonArray(c.godScore)},
        {"gods", JsonArray(c.gods)},
        {"godGroups", JsonArray(c.godGroups)},
        {"patterns", patterns},
        {"specialPattern", std::to_string(c.specialPattern)},
        {"zodiacSign", std::to_string(c.zodiacSign)},
        {"era", std::to_string(c.era)},
        {"lifeNumber", std::to_string(c.lifeNumber)},
        {"lifePalace", std::to_string(c.lifePalace)},
        {"fetalOrigin", std::to_string(c.fetalOrigin)},
        {"nayin", JsonArray(c.nayin)},
        {"clock", ClockJson(t)},
    });
}

struct CoupleOptions {
    std::string specs[2], folder, clock, script;
    bool json = false;
};

int RunCouple(const CoupleOptions& o) {
    const std::string(&specs)[2] = o.specs;
    const bool json = o.json;
    std::optional<bool> localClock;
    if (!o.clock.empty()) {
        bool local = false;
        if (!ParseClock(o.clock, local)) return UsageExit(kUsage);
        localClock = local;
    }
    const std::optional<std::string> chosen = ChosenProgramFolder(o.folder, "couple");
    if (!chosen) return 2;
    const std::string& folder = *chosen;
    const IniDocument placeFile = IniDocument::Load(places::PlaceFilePath(folder));
    BirthData persons[2];
    for (int k = 0; k < 2; ++k) {
        const char* option = k == 0 ? "--a" : "--b";
        if (specs[k].empty()) return UsageExit(kUsage);
        std::string error, placeTaken;
        if (!ParseSpec(specs[k], k, placeFile, persons[k], error, &placeTaken))
            return ErrorExit(2, std::string(option) + ": " + error);
        if (!placeTaken.empty()) std::fprintf(stderr, "%s: %s\n", option, placeTaken.c_str());
    }

    const std::optional<script::Script> shown = OutputScript(o.script);
    if (!shown) return 2;

    ChartSettings settings = ChartSettingsFile(folder).Read();
    if (localClock) settings.localClock = *localClock;
    const auto couple = ChartCouple(persons[0], persons[1], settings,
                                    AbroadPlacesFor(folder, persons[0], persons[1]));
    if (!couple) return ErrorExit(2, FailureText(couple.error().chart));
    const CoupleReport made = ReportOfCouple(*couple, settings, EndInfoLines(folder, settings));
    // The names stay as typed; the rest of the report in the chosen script.
    std::string report =
        UnixLines(ReportInScript(made.text, {}, *shown, TypedNames(persons[0], persons[1])).text);
    if (!json) {
        if (!report.empty() && report.back() != '\n') report += '\n';
        std::fwrite(report.data(), 1, report.size(), stdout);
        return 0;
    }
    // The index in whole points as the report and the picture show it; the
    // score it was cut from under its own name.
    const float score = made.index;
    std::string out = "{\"marriageIndex\":" + std::to_string(static_cast<int>(score)) +
                      ",\"marriageScore\":" + JsonFloat(score) + ",\"report\":" + JsonString(report) +
                      ",\"charts\":[" + ChartJson(couple->charts[0]) + "," + ChartJson(couple->charts[1]) + "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

CommandRun DefineCouple(CLI::App& command) {
    auto o = std::make_shared<CoupleOptions>();
    command.add_option("--a", o->specs[0], "甲命（默认男）：date=YYYY-MM-DD,time=HH:MM[,name=…,sex=男|女,cal=公历|农历,"
                                           "leap=0|1,lon=…,lat=…,place=…]；place 可写 省-市、市名、海外-国家 城市、"
                                           "城市名或时区（如 America/New_York）")->type_name("SPEC");
    command.add_option("--b", o->specs[1], "乙命（默认女），写法同 --a")->type_name("SPEC");
    command.add_flag("--json", o->json, "合婚指数、命稿和两个命盘写成一个 JSON 对象");
    command.add_option("--clock", o->clock, "local：出生时间按当地钟表时间（扣除夏令时）；standard：按北京时间；"
                                            "默认依设置文件")->type_name("local|standard");
    command.add_option("--dir", o->folder, "程序文件夹（其 dat/bzinit.ini 是设置），默认与窗口相同")
        ->type_name("PROGRAM_FOLDER");
    AddScriptOption(command, o->script);
    return [o] { return RunCouple(*o); };
}

const CliRegistration reg{"couple", kUsage, "两人的合婚命稿，文本或 JSON", DefineCouple};

}  // namespace
