/*
 * Builds the head lines of one person's chart as GBK byte-column text for a fixed-width font. The
 * anonymous helpers format coordinates, the solar date line and the hour's branch. The public
 * functions each return a finished block ending in "\r\n", except YearLifeLine. The caller
 * concatenates these blocks in order. Every column is padded to 12 bytes, and each line starts
 * with a 6-byte lead ("乾造  ", "藏干  " or six spaces), so the blocks line up one under another.
 */
#include "engine/chart/chart_header_text.h"

#include <cmath>

#include "engine/chart/chart_rules.h"
#include "engine/base/gbk_codec.h"
#include "engine/symbols/symbols.h"
#include "engine/base/text_format.h"

namespace chart_text {
namespace {

// "经度:116度28分," — whole degrees (rounded down) and minutes rounded to the
// nearest, a half rounding down.
std::string DegreesText(const char* format, float value) {
    // floor keeps negative values consistent: -73.97 gives degrees -74 and a fraction of 0.03.
    double degrees = std::floor(value);
    // Subtracting 0.5 and then taking the ceiling makes an exact half round down. For 116.47,
    // 0.47×60 = 28.2, 28.2−0.5 = 27.7, and the ceiling gives 28. For a fraction of exactly 28.5
    // minutes, 28.5−0.5 = 28 gives 28.
    int minutes = static_cast<int>(std::ceil((value - degrees) * 60 - 0.5));
    return Format(format, static_cast<int>(degrees), minutes);
}

// "西经73度58分": the hemisphere named, degrees and minutes of the distance
// from the equator or the prime meridian.
std::string HemisphereText(const char* positive, const char* negative, float value) {
    const double distance = std::fabs(static_cast<double>(value));
    // Rounding the whole distance to minutes lets the rounding carry into the degrees. For
    // -73.9667, 4438 minutes gives 西经73度58分.
    const int minutes = static_cast<int>(std::lround(distance * 60));
    return Format("%s%d度%d分", value < 0 ? negative : positive, minutes / 60, minutes % 60);
}

std::string DateText(const CalDate& d) {
    return Format("出生公历：%d年%d月%d日%d时%d分", DisplayYear(d.year), d.month, d.day, d.hour, d.minute);
}

// The hour's branch: the 子 hour runs from 23:00 to 00:59, each later branch
// two hours.
int HourBranch(int hour) {
    // Odd hours start a branch, so they move forward to the next even hour. 23 wraps to 0, 1
    // becomes 2.
    int h = hour % 2 == 1 ? (hour + 1) % 24 : hour;
    // Traces: hours 23 and 0 give 1, hours 1 and 2 give 2, hour 22 gives 0. The result is in the
    // numbering where 亥 is 0 and 子 is 1.
    return (h / 2 + 1) % 12;
}

}  // namespace

std::string BirthLines(const BirthData& person, const CalDate& enteredTime, const CalDate& solarTime,
                       int timeBasis, int weekday, const std::string& clockNote) {
    std::string t = Format("命主姓名:%s  出生地:", gbk::ReadField(person.name).c_str());
    std::string place = gbk::ReadField(person.place);
    // Any basis other than the entered time also prints the longitude and latitude. It then adds a
    // second date line with the solar time, labelled 真太阳时 for basis 1 and 地方时 for any other
    // non-zero value.
    if (timeBasis != 0) {
        t += place + ",";
        t += DegreesText("经度:%d度%d分,", person.longitude);
        t += DegreesText("纬度:%d度%d分。\r\n", person.latitude);
        t += DateText(enteredTime) + "(北京时间)。\r\n" + clockNote;
        t += DateText(solarTime) + (timeBasis == 1 ? "(真太阳时)，" : "(地方时)，");
        t += Format("星期%s。\r\n", sym::kWeekdayNames[weekday]);
    } else {
        t += place + "。\r\n";
        t += DateText(enteredTime) + "(北京时间)，";
        // With the entered time as basis, clockNote follows the weekday line rather than the date
        // line.
        t += Format("星期%s。\r\n", sym::kWeekdayNames[weekday]) + clockNote;
    }
    return t;
}

std::string AbroadBirthLines(const BirthData& person, const std::string& placeName, const BirthClock& clock,
                             const CalDate& solarTime, int timeBasis, int weekday) {
    std::string t = Format("命主姓名:%s  出生地:", gbk::ReadField(person.name).c_str()) + placeName;
    const std::string weekdayText = Format("星期%s。\r\n", sym::kWeekdayNames[weekday]);
    // When the basis is not the zone's standard time, the coordinates name the hemisphere instead
    // of using signed degrees.
    if (timeBasis != 0) {
        t += AbroadClockText(clock, clock.standard) + ",经度:" + HemisphereText("东经", "西经", person.longitude) +
             ",纬度:" + HemisphereText("北纬", "南纬", person.latitude) + "。\r\n";
        t += DateText(clock.standard) + "(北京时间)。\r\n";
        t += DateText(solarTime) + (timeBasis == 1 ? "(真太阳时)，" : "(地方时)，") + weekdayText;
        return t + AbroadNoteLines(clock, false);
    }
    // With the zone's time as basis, the label depends only on whether the zone's clock is local
    // mean time.
    const bool localMean = clock.kind == clockzone::ClockKind::LocalMean;
    t += AbroadClockText(clock, solarTime) + "。\r\n";
    t += DateText(solarTime) + (localMean ? "(地方平时)，" : "(当地标准时间)，") + weekdayText;
    return t + AbroadNoteLines(clock, true);
}

std::string LunarLine(CYiDate& calendar, int yearPillar, const CalDate& lunarDate, bool leap, int hour) {
    std::string t = "出生农历：" + sym::PillarName(yearPillar) + "年";
    // Month 1 is written 正; any other month uses the calendar's Chinese numeral.
    std::string month = lunarDate.month == 1 ? "正" : calendar.ChineseNumber(lunarDate.month);
    t += (leap ? " 闰" : " ") + month + "月 ";
    // Days 1 to 10 get the 初 prefix.
    if (lunarDate.day <= 10) t += "初";
    t += calendar.ChineseNumber(lunarDate.day) + "日";
    t += Format(" %s时。", sym::kBranchNames[HourBranch(hour)]);
    return t + "\r\n\r\n";
}

std::string TenGodLine(const int pillars[4]) {
    const int dayStem = sym::StemOf(pillars[2]);
    // The 6-space lead aligns the ten-god columns under the pillars that follow "乾造  ".
    std::string gods = "      ";
    for (int i = 0; i < 4; ++i)
        gods += i == 2 ? "日元        "
                       : PadRight(sym::ShortName(sym::TenGodOf(dayStem, sym::StemOf(pillars[i]))), 12);
    return gods + "\r\n";
}

std::string PillarLines(const int pillars[4], bool male, bool stemsOverBranches) {
    std::string line = male ? "乾造  " : "坤造  ";
    std::string branchLine = "      ";
    for (int i = 0; i < 4; ++i) {
        const char* stem = sym::kStemNames[sym::StemOf(pillars[i])];
        const char* branch = sym::kBranchNames[sym::BranchOf(pillars[i])];
        bool last = i == 3;
        // Each column is 12 bytes. A combined pillar is 4 bytes plus 8 spaces; a lone stem or
        // branch is 2 bytes plus 10 spaces. The last pillar gets no padding, so the empty-branch
        // note follows it directly.
        if (!stemsOverBranches) {
            line += std::string(stem) + branch + (last ? "" : "        ");
        } else {
            line += std::string(stem) + (last ? "" : "          ");
            branchLine += std::string(branch) + (last ? "" : "          ");
        }
    }
    // The empty-branch note goes on the first pillar line. With stemsOverBranches on, that is the
    // stem line, and the branch line comes after it.
    int empty = FirstEmptyBranch(pillars[2]);
    line += Format(" (日空%s、%s)\r\n", sym::kBranchNames[empty], sym::kBranchNames[(empty + 1) % 12]);
    if (stemsOverBranches) line += branchLine + "\r\n";
    return line;
}

std::string HiddenStemLines(const int pillars[4]) {
    const int dayStem = sym::StemOf(pillars[2]);
    std::string hidden = "藏干  ";
    std::string hiddenGods = "      ";
    for (int i = 0; i < 4; ++i) {
        int branch = sym::BranchOf(pillars[i]);
        std::string names, godNames;
        // A branch's hidden stems are written together, e.g. three stems give 6 bytes, and their
        // ten-god short names follow the same order on the next line.
        for (int h = 0; h < sym::HiddenStemCount(branch); ++h) {
            int stem = sym::HiddenStem(branch, h);
            names += sym::kStemNames[stem];
            godNames += sym::ShortName(sym::TenGodOf(dayStem, stem));
        }
        hidden += PadRight(names, 12);
        hiddenGods += PadRight(godNames, 12);
    }
    return hidden + "\r\n" + hiddenGods + "\r\n\r\n";
}

std::string FetalOriginAndLifePalace(int fetalOrigin, int lifePalace) {
    return Format("☆胎元：%s(%s)  命宫：%s(%s)\r\n", sym::PillarName(fetalOrigin).c_str(),
                  sym::kNayinNames[sym::NayinPair(fetalOrigin)], sym::PillarName(lifePalace).c_str(),
                  sym::kNayinNames[sym::NayinPair(lifePalace)]);
}

std::string YearLifeLine(const ChartData& chart) {
    static const char* const kEraNames[3] = {"(上元)  ", "(中元)  ", "(下元)  "};
    std::string line = Format("☆年命：%s", sym::kNayinNames[sym::NayinPair(chart.yearPillar)]);
    // chart.era must be 0, 1 or 2. MarkStars stores it as a value taken modulo 3.
    line += kEraNames[chart.era];
    line += Format("星座：%s座  ", sym::kZodiacSignNames[chart.zodiacSign]);
    return line + Format("生肖：%s", sym::kAnimalNames[sym::BranchOf(chart.yearPillar)]);
}

}  // namespace chart_text
