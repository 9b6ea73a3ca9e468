/*
 * Runs the two-person chart computation over member state that each step shares: `current`,
 * `chart` and `sectionText` hold the person being worked on, and `inputs` and `charts` keep both
 * people afterwards. ComputeCouple reads the settings and builds each chart in turn, then sets
 * `haveCouple`. RecomputeWithSettings, which does nothing until `haveCouple` is set, analyses both
 * stored charts again with the user's useful-god blocks. Both end in AssembleReportTail, which
 * compares the couple and finishes the report text and picture.
 */
#include "engine/chart/CBaZiEx.h"

#include <algorithm>

#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "engine/base/int_math.h"
#include "engine/symbols/symbols.h"

namespace {

constexpr const char* kSeparatorLine =
    "-----------------------------------------------------------------------\r\n";

// The lines of a text file (GBK on disk), each followed by "\r\n". A final
// line end does not start another line.
std::string LinesOfFile(const std::string& path) {
    std::string bytes;
    if (!fileutil::ReadAll(path, bytes)) return {};
    std::string text = gbk::ToUtf8(bytes);
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        // A '\r' before the '\n' is dropped, so CRLF and LF files give the same lines. For
        // example, "a\r\nb" becomes "a\r\nb\r\n", and "a\n" becomes "a\r\n" with no empty line
        // after it.
        std::size_t lineEnd = end > pos && text[end - 1] == '\r' ? end - 1 : end;
        out.append(text, pos, lineEnd - pos);
        out += "\r\n";
        pos = end + 1;
    }
    return out;
}

// A block from the useful-god dialog, brought into the ranges the analysis
// indexes its tables with.
UsefulGodSettings Sanitised(UsefulGodSettings s) {
    // Groups are reduced modulo 5 and the day stem modulo 10, and strengthClass is capped at 6, so
    // dialog values are brought to fixed ranges before any table is indexed.
    for (int16_t& g : s.group) g = static_cast<int16_t>(intmath::Mod(g, 5));
    s.strengthClass = std::min<uint8_t>(s.strengthClass, 6);
    s.dayStem = static_cast<int16_t>(intmath::Mod(s.dayStem, 10));
    return s;
}

}  // namespace

CBaZiEx::CBaZiEx(std::string programFolder, const ChartReadings& readings)
    : programFolder_(std::move(programFolder)), readings_(readings) {}

CBaZiEx::~CBaZiEx() = default;

void CBaZiEx::ReadEngineSettings() {
    IniDocument ini = IniDocument::Load(fileutil::Join(programFolder_, "dat/bzinit.ini"));
    zishi = ini.ReadBool("set", "zishi", false);
    biange = ini.ReadBool("set", "biange", true);
    // Only a stored 1 turns mgong on, while any nonzero pai counts as 1.
    mgong = ini.ReadInteger("set", "mgong", 0) == 1 ? 1 : 0;
    endinfo = ini.ReadBool("set", "endinfo", false);
    pai = ini.ReadInteger("set", "pai", 0) != 0 ? 1 : 0;
    // Only 1 (true solar time) and 2 (local mean time) move the clock.
    int basis = ini.ReadInteger("set", "idate", 0);
    idate = basis == 1 || basis == 2 ? basis : 0;
    save = ini.ReadBool("set", "save", false);
    // An indent outside the range is clamped, so 800 becomes 500 and -3 becomes 0.
    leftpos = std::clamp(ini.ReadInteger("set", "leftpos", 0), 0, 500);
    bscore = ini.ReadBool("set", "bscore", false);
    // The file's value is used only when no command-line override is set.
    localclock = localClockOverride.value_or(ini.ReadBool("set", "localclock", true));
}

bool CBaZiEx::ComputeCouple(BirthData& a, BirthData& b) {
    // Cleared first, so a failure below leaves RecomputeWithSettings a no-op.
    haveCouple = false;
    ReadEngineSettings();
    inputs[0] = a;
    inputs[1] = b;
    coupleMode = 1;
    readingsText.clear();

    static const char* const kHeadings[2] = {"甲命八字：\r\n", "乙命八字：\r\n"};
    for (int k = 0; k < 2; ++k) {
        current = inputs[k];
        // Each person starts from an empty chart, and the heading is written before BuildChart.
        // After a failure, errorText explains it and current.person tells whose birth failed.
        chart = ChartData{};
        sectionText = kHeadings[k];
        if (!BuildChart()) return false;
        // The first person's section replaces any earlier report, and the second person's section
        // is appended to it.
        if (k == 0)
            report = sectionText;
        else
            report += sectionText;
        charts[k] = chart;
    }
    haveCouple = true;
    AssembleReportTail();
    return true;
}

void CBaZiEx::RecomputeWithSettings(const UsefulGodSettings& a, const UsefulGodSettings& b) {
    if (!haveCouple) return;
    const UsefulGodSettings blocks[2] = {Sanitised(a), Sanitised(b)};
    for (int k = 0; k < 2; ++k) {
        userSettings = blocks[k];
        coupleMode = 0;
        if (k == 0) readingsText.clear();
        current = inputs[k];
        chart = charts[k];
        int dayElement = sym::kStemElement[sym::StemOf(chart.dayPillar)];
        for (int i = 0; i < 5; ++i) {
            // The element is the day element shifted by the group. For example, day element 2 with
            // group 4 gives (2+4)%5 = 1.
            chart.godGroups[i] = static_cast<uint8_t>(userSettings.group[i]);
            chart.gods[i] = static_cast<uint8_t>((dayElement + userSettings.group[i]) % 5);
        }
        for (int t = 0; t < 10; ++t) {
            chart.godScore[t] = userSettings.score[t];
            // The same score is stored twice: by ten-god index, and by the stem code of the stem
            // that this god is for the dialog's day stem.
            chart.codeScore[sym::kStemCode[sym::StemOfTenGod(userSettings.dayStem, t)]] = userSettings.score[t];
        }
        // Restarts from the saved chart text of this person. readingsText is emptied only for the
        // first person, so the second person's readings are appended.
        sectionText = chartText[k];
        // The same input and settings converted before, so this cannot fail.
        ConvertBirthDate();
        AnalyseChart();
        if (k == 0)
            report = sectionText;
        else
            report += sectionText;
        charts[k] = chart;
    }
    AssembleReportTail();
}

void CBaZiEx::CompareCouple() {
    CoupleComparison c =
        readings_.CompareCouple(charts[0], inputs[0].male != 0, charts[1], inputs[1].male != 0, bscore != 0);
    marriageIndex = c.index;
    sectionText = c.section;
}

void CBaZiEx::AssembleReportTail() {
    // Must run first, because CompareCouple leaves the comparison section in sectionText.
    CompareCouple();
    report += sectionText;
    report += kSeparatorLine;
    report += readingsText;
    report += "※软件开发商:澄岚周易软件※\r\n";
    report += "☆以上批语仅供参考，须知人生命运妙在阴阳五行的无穷变化☆";
    if (endinfo) report += LinesOfFile(fileutil::Join(programFolder_, "dat/EndInfo.txt"));
    FormatReportView();
    DrawChartPicture();
}

void CBaZiEx::ReadUsefulGodSettings(UsefulGodSettings& a, UsefulGodSettings& b) const {
    UsefulGodSettings* blocks[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        // Reads the stored charts, so both blocks reflect the last ComputeCouple or
        // RecomputeWithSettings.
        const ChartData& c = charts[k];
        UsefulGodSettings& s = *blocks[k];
        s = UsefulGodSettings{};
        std::copy(std::begin(c.godScore), std::end(c.godScore), s.score);
        std::copy(std::begin(c.godGroups), std::end(c.godGroups), s.group);
        s.strengthClass = c.strengthClass;
        s.dayStem = static_cast<int16_t>(sym::StemOf(c.dayPillar));
    }
}

void CBaZiEx::LastPillars(uint8_t out[4]) const {
    // Only the low byte of each pillar is kept.
    out[0] = static_cast<uint8_t>(chart.yearPillar & 0xFF);
    out[1] = static_cast<uint8_t>(chart.monthPillar & 0xFF);
    out[2] = static_cast<uint8_t>(chart.dayPillar & 0xFF);
    out[3] = static_cast<uint8_t>(chart.hourPillar & 0xFF);
}
