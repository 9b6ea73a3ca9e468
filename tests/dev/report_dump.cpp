// report-dump: a developer's tool that writes everything the engine gives
// for one couple — the report as the window shows it with its style spans,
// the picture, the marriage index, every field of both charts and their
// birth moments, and the same after a recomputation with changed useful
// gods — in one plain form that two builds can be compared by
// (scripts/compare-reports).
//
// stdin: one couple a line, fields separated by tabs:
//   PROGRAM_FOLDER  CLOCK(local|standard|-)  SCRIPT(hans|hant-tw|hant-hk)  SPEC_A  SPEC_B
#include <charconv>
#include <cstring>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "engine/chart/chart.h"
#include "report/couple_report.h"
#include "engine/chart/birth_spec.h"
#include "report/report_script.h"
#include "engine/places/place_list.h"
#include "engine/script/display_script.h"

namespace {

std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream in(line);
    // Every separator starts a new field, so "a\t\tb" gives a, an empty field and b, while a
    // trailing tab adds no field.
    for (std::string field; std::getline(in, field, sep);) out.push_back(field);
    return out;
}

template <typename T>
void Numbers(std::ostream& out, const char* name, const T* values, int n) {
    out << name << ':';
    // Each value is cast to long, so byte-sized fields print as numbers and not as characters.
    for (int i = 0; i < n; ++i) out << ' ' << static_cast<long>(values[i]);
    out << '\n';
}
// The count comes from sizeof, so ARR only works on true arrays in c, never on pointers; #field
// prints the field's own spelling as the label.
#define ARR(field) Numbers(out, #field, c.field, static_cast<int>(sizeof c.field / sizeof c.field[0]))
// Prints a single field as a one-element list in the same form as ARR.
#define ONE(field) Numbers(out, #field, &c.field, 1)

void DumpChart(std::ostream& out, const ChartData& c) {
    ONE(yearPillar); ONE(monthPillar); ONE(dayPillar); ONE(hourPillar);
    ARR(nayin); ARR(codeCount); ARR(codeCountHidden); ARR(elementCount); ARR(elementCountHidden);
    ARR(godCountVisible); ARR(godCountAll); ARR(groupCountVisible); ARR(groupCountAll);
    ARR(stemGodCount); ARR(stemGroupCount); ARR(branchGodCount); ARR(hiddenGodCount);
    ARR(branchGroupCount); ARR(hiddenGroupCount); ONE(dayMasterTotal); ARR(codeScore); ARR(godScore);
    ARR(elementScore); ARR(groupScore); ARR(elementOrder); ARR(groupOrder); ARR(codeOrder); ARR(godOrder);
    ONE(yinTotal); ONE(yangTotal); ONE(seasonScore); ONE(strengthGrade); ONE(strengthClass); ARR(patterns);
    ONE(specialPattern); ONE(zodiacSign); ONE(lifePalace); ONE(fetalOrigin); ONE(luckStartAge); ARR(gods);
    ARR(godGroups);
    // stars is printed row by row, 31 values for each of its four rows.
    for (int p = 0; p < 4; ++p) Numbers(out, "stars", c.stars[p], 31);
    // The int casts keep byte-sized members numeric, as in Numbers.
    for (const StemInfo& s : c.stemInfo)
        out << "stem: " << int(s.god) << ' ' << int(s.group) << ' ' << int(s.growth) << ' ' << int(s.season) << ' '
            << s.combination << ' ' << int(s.favour) << '\n';
    for (const BranchInfo& b : c.branchInfo) {
        out << "branch: " << int(b.god) << ' ' << int(b.group) << ' ' << int(b.season) << ' ' << int(b.favour);
        for (int h = 0; h < 3; ++h) out << ' ' << int(b.hiddenGod[h]) << '/' << int(b.hiddenGroup[h]);
        for (int16_t r : b.relation) out << ' ' << r;
        out << '\n';
    }
    ONE(era); ONE(lifeNumber);
}

std::string Date(const CalDate& d) {
    // Fields are not zero-padded, so 2 January 1990 at 8:05 prints as 1990-1-2 8:5.
    return std::to_string(d.year) + '-' + std::to_string(d.month) + '-' + std::to_string(d.day) + ' ' +
           std::to_string(d.hour) + ':' + std::to_string(d.minute);
}

void DumpMoments(std::ostream& out, const BirthMoments& m) {
    const BirthClock& c = m.clock;
    // corrected and abroad are printed next to each other with no space between them.
    out << "moments: " << Date(m.clockTime) << " | " << Date(m.solarTime) << " | " << Date(m.lunarDate) << " leap "
        << int(m.leap) << " | zone " << c.zone << ' ' << c.offsetMinutes << ' ' << c.summerMinutes << ' '
        << int(c.kind) << ' ' << c.corrected << c.abroad << ' ' << Date(c.entered) << '\n';
}

std::string FloatText(float v) {
    char buf[32];
    // to_chars with no format gives the shortest text that reads back to the same float, so equal
    // values print identically in both builds being compared.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void DumpView(std::ostream& out, const Couple& couple, const CoupleReport& made, const ChartSettings& settings,
              script::Script shown, const std::vector<std::string>& names) {
    out << "index: " << FloatText(made.index) << "\nindent: " << settings.leftIndent << '\n';
    const ChartPicture& p = made.picture;
    // The raw picture supplies valid and the marriage index; the converted copy supplies the sex
    // words and pillars as they are shown in the chosen script.
    const ChartPicture q = PictureInScript(p, shown);
    out << "picture: " << p.valid << ' ' << p.marriageIndex;
    for (int k = 0; k < 2; ++k) {
        out << ' ' << q.sexWord[k];
        for (const std::string& pillar : q.pillars[k]) out << ' ' << pillar;
    }
    out << '\n';
    // Spans are taken from the converted report, because their offsets refer to the converted
    // text.
    const ScriptedReport r = ReportInScript(made.text, made.spans, shown, names);
    for (const StyleSpan& s : r.spans)
        out << "span: " << s.start << ' ' << s.length << ' ' << s.hasSize << ' ' << s.sizeDelta << ' '
            << int(s.colour) << ' ' << s.hasBold << ' ' << s.bold << '\n';
    // <end> closes the text, so a text with blank lines or without a final newline still has a
    // clear end in the dump.
    out << "text:\n" << r.text << "\n<end>\n";
    for (const Chart& chart : couple.charts) {
        DumpChart(out, chart.data);
        DumpMoments(out, chart.moments);
    }
}

// A recomputation with changed useful gods, as the dialog might hand back:
// the groups rotated by one, the class moved one step, one score raised.
UsefulGodSettings Changed(UsefulGodSettings s) {
    // Groups step through 0 to 4 and wrap, so 4 becomes 0; the class steps through 0 to 6, so 6
    // becomes 0.
    for (int16_t& g : s.group) g = static_cast<int16_t>((g + 1) % 5);
    s.strengthClass = static_cast<uint8_t>((s.strengthClass + 1) % 7);
    s.score[3] = static_cast<int16_t>(s.score[3] + 17);
    return s;
}

}  // namespace

int main() {
    // All output is gathered in one stream and written to standard output with a single fwrite at
    // the end.
    std::ostringstream out;
    std::string line;
    for (int n = 1; std::getline(std::cin, line); ++n) {
        const std::vector<std::string> f = Split(line, '\t');
        // Every input line gets a numbered header, a bad one too, so the dumps of two builds line
        // up case by case.
        out << "=== " << n << '\n';
        if (f.size() != 5) {
            out << "bad line\n";
            continue;
        }
        const std::string& folder = f[0];
        // The place file of the program folder is loaded once for each line and used by both
        // specs.
        const IniDocument placeFile = IniDocument::Load(places::PlaceFilePath(folder));
        BirthData persons[2];
        bool parsed = true;
        // Stops at the first spec that fails, so at most one spec error is printed for a line.
        for (int k = 0; k < 2 && parsed; ++k) {
            std::string error;
            parsed = ParseSpec(f[3 + k], k, placeFile, persons[k], error);
            if (!parsed) out << "spec: " << error << '\n';
        }
        if (!parsed) continue;
        // Any script text other than the two Traditional names falls back to simplified.
        const script::Script shown = f[2] == "hant-tw" ? script::Script::HantTw
                                     : f[2] == "hant-hk" ? script::Script::HantHk
                                                         : script::Script::Hans;
        ChartSettings settings = ChartSettingsFile(folder).Read();
        // "-" keeps the folder's own clock setting; any other value turns the local clock on only
        // when it is "local".
        if (f[1] != "-") settings.localClock = f[1] == "local";
        // Copies of both inputs, so the dump can show whether charting changed them.
        const BirthData inputA = persons[0], inputB = persons[1];
        auto couple = ChartCouple(persons[0], persons[1], settings,
                                  AbroadPlacesFor(folder, persons[0], persons[1]));
        if (!couple) {
            out << "error: " << FailureText(couple.error().chart) << '\n';
            continue;
        }
        out << "inputs untouched: " << (std::memcmp(&inputA, &persons[0], sizeof inputA) == 0 &&
                                        std::memcmp(&inputB, &persons[1], sizeof inputB) == 0)
            << "\nsave: " << settings.promptSave << '\n';
        const ChartData& last = couple->charts[1].data;
        // Only the low byte of each pillar of the second chart is printed.
        const int lastPillars[4] = {last.yearPillar & 0xFF, last.monthPillar & 0xFF, last.dayPillar & 0xFF,
                                    last.hourPillar & 0xFF};
        Numbers(out, "last", lastPillars, 4);
        const std::vector<std::string> names = TypedNames(persons[0], persons[1]);
        const std::string endInfo = EndInfoLines(folder, settings);
        DumpView(out, *couple, ReportOfCouple(*couple, settings, endInfo), settings, shown, names);
        // Each chart is recomputed with its useful gods shifted, and the second view shows the
        // report made from the changed charts with the same settings and names.
        for (Chart& chart : couple->charts) chart = WithUsefulGods(chart, Changed(UsefulGodsOf(chart.data)));
        out << "--- recomputed\n";
        DumpView(out, *couple, ReportOfCouple(*couple, settings, endInfo), settings, shown, names);
    }
    std::fwrite(out.str().data(), 1, out.str().size(), stdout);
    return 0;
}
