// marivo-cli wedding: 婚期择吉, the days of a range on which a couple may
// marry, ranked, with their good hours.
//
//   wedding --a SPEC --b SPEC [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--weekends]
//           [--with-parents-months] [--all] [--json|--csv] [--dir PROGRAM_FOLDER]
//
// SPEC as for couple; the bride is the woman of the two. The range is
// tomorrow to a year later by default, at most ten years. Text and CSV
// (UTF-8 with BOM) end with the line that counts the days; --json writes one
// object per line. With --all every day of the range is listed, with "ok"
// and the rules it breaks. Exit status 1 when no day is found.
#include <array>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/calendar_io.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/output.h"
#include "cli/program_folder.h"
#include "engine/chart/chart.h"
#include "engine/chart/birth_spec.h"
#include "engine/places/place_list.h"
#include "engine/symbols/symbols.h"
#include "tools/wedding/dates.h"
#include "tools/wedding/text.h"

namespace {

using namespace wedding;

constexpr const char* kUsage =
    "wedding --a SPEC --b SPEC [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--weekends] [--with-parents-months] "
    "[--all] [--json|--csv] [--dir PROGRAM_FOLDER]";

struct WeddingOptions {
    std::string specs[2], from, to, folder;
    bool weekends = false, parentsMonths = false, all = false, json = false, csv = false;
};

// What the rules read of both persons' charts, built as the couple report
// builds them; false with `error` when a birth cannot be charted.
bool PersonsOf(const std::string& folder, const BirthData (&births)[2], std::array<Person, 2>& persons,
               std::string& error) {
    const ChartSettings settings = ChartSettingsFile(folder).Read();
    const places::CityChoice& abroad = AbroadPlacesFor(folder, births[0], births[1]);
    for (int k = 0; k < 2; ++k) {
        const auto chart = BuildChart(births[k], settings, abroad);
        if (!chart) {
            error = FailureText(chart.error());
            return false;
        }
        persons[k] = PersonOf(chart->data, births[k].male != 0);
    }
    return true;
}

CalDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalDate{static_cast<int16_t>(local.tm_year + 1900), static_cast<int16_t>(local.tm_mon + 1),
                   static_cast<int16_t>(local.tm_mday), 0, 0};
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + JsonString(items[i]);
    return out + "]";
}

std::string DayJson(CYiDate& cal, const Verdict& v, bool all) {
    std::vector<std::string> hours;
    for (int h : v.hours) hours.emplace_back(sym::kBranchNames[h]);
    std::string out = "{\"rank\":" + (v.rank ? std::to_string(v.rank) : std::string("null"));
    out += ",\"date\":" + JsonString(DateText(v.day.date));
    out += ",\"weekday\":" + JsonString(WeekdayText(v.day.weekday));
    out += ",\"lunar\":" + JsonString(LunarText(cal, v.day));
    out += ",\"dayPillar\":" + JsonString(sym::PillarName(v.day.dayPillar));
    out += ",\"month\":" + JsonString(BrideMonthName(v.month));
    out += ",\"god\":" + JsonString(GodName(v.god));
    out += ",\"marks\":" + JsonList(MarkTexts(v.marks));
    out += ",\"hours\":" + JsonList(hours);
    if (all) out += std::string(",\"ok\":") + (v.Offered() ? "true" : "false") + ",\"reasons\":" + JsonList(RuleTexts(v.broken));
    return out + "}\n";
}

bool ReadDate(const CYiDate& cal, const std::string& text, CalDate& date, std::string& error) {
    std::string message;
    if (ParseSolarDate(cal, text, date, message)) return true;
    error = "无效的日期 \"" + text + "\"" + (message.empty() ? "" : "：" + message);
    return false;
}

int RunWedding(const WeddingOptions& o) {
    if (o.specs[0].empty() || o.specs[1].empty() || (o.json && o.csv)) return UsageExit(kUsage);
    const std::string folder = o.folder.empty() ? UserProgramFolder() : o.folder;
    const IniDocument placeFile = IniDocument::Load(places::PlaceFilePath(folder));
    BirthData births[2];
    for (int k = 0; k < 2; ++k) {
        std::string error;
        if (!ParseSpec(o.specs[k], k, placeFile, births[k], error))
            return ErrorExit(2, std::string(k == 0 ? "--a: " : "--b: ") + error);
    }
    CYiDate cal;
    DateRange range = DefaultRange(cal, Today());
    std::string error;
    if (!o.from.empty()) {
        if (!ReadDate(cal, o.from, range.from, error)) return ErrorExit(2, "--from: " + error);
        range = YearFrom(range.from);
    }
    if (!o.to.empty() && !ReadDate(cal, o.to, range.to, error)) return ErrorExit(2, "--to: " + error);
    if (const std::string fault = RangeFault(cal, range.from, range.to); !fault.empty()) return ErrorExit(2, fault);

    std::array<Person, 2> persons;
    if (!PersonsOf(folder, births, persons, error)) return ErrorExit(2, error);
    const std::optional<Couple> couple = CoupleOf(persons[0], persons[1]);
    if (!couple) return ErrorExit(2, kOneSexCouple);

    const Options options{o.weekends, o.parentsMonths};
    const Choice choice = ChooseDays(cal, *couple, range.from, range.to, options);
    std::string out;
    if (o.json) {
        if (o.all)
            for (const Verdict& v : choice.days) out += DayJson(cal, v, true);
        else
            for (int i : choice.ranked) out += DayJson(cal, choice.days[i], false);
        std::fprintf(stderr, "%s\n", SummaryLine(choice).c_str());
    } else {
        out = o.csv ? ListAsCsv(cal, choice, o.all) : UnixLines(ListAsText(cal, choice, o.all));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return choice.ranked.empty() ? 1 : 0;
}

CommandRun DefineWedding(CLI::App& command) {
    auto o = std::make_shared<WeddingOptions>();
    command.add_option("--a", o->specs[0], "一方（默认男），写法同 couple 的 --a")->type_name("SPEC");
    command.add_option("--b", o->specs[1], "另一方（默认女），写法同 couple 的 --b")->type_name("SPEC");
    command.add_option("--from", o->from, "从这一天起（默认明天）")->type_name("YYYY-MM-DD");
    command.add_option("--to", o->to, "到这一天止（默认起始日一年后），至多十年")->type_name("YYYY-MM-DD");
    command.add_flag("--weekends", o->weekends, "只看周六、周日");
    command.add_flag("--with-parents-months", o->parentsMonths, "含妨翁姑、妨父母之月");
    command.add_flag("--all", o->all, "列出范围内每一天，注明可选与否及不选的缘由");
    command.add_flag("--json", o->json, "每天一行 JSON（JSON Lines），最好的在前（有 --all 时按日期）");
    command.add_flag("--csv", o->csv, "CSV（UTF-8，带 BOM）");
    command.add_option("--dir", o->folder, "程序文件夹（其 dat/bzinit.ini 是设置），默认与窗口相同")
        ->type_name("PROGRAM_FOLDER");
    return [o] { return RunWedding(*o); };
}

const CliRegistration reg{"wedding", kUsage, "婚期择吉：两人结婚的吉日，排好先后，附吉时", DefineWedding};

}  // namespace
