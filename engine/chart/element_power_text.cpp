#include "engine/chart/element_power_text.h"

#include <charconv>

#include "engine/symbols/symbols.h"
#include "engine/base/text_format.h"

namespace {

// A share in percent. The scores the user sets may sum to 0; every share of
// such a total shows as 0.0.
double Percent(int part, int total) { return total == 0 ? 0.0 : part * 100.0 / total; }
double Remainder(double percent, int total) { return total == 0 ? 0.0 : 100 - percent; }

const char* GroupName(int group) { return sym::kTenGodNames[10 + group]; }

// "木120(23.5%)": a name, a score and its share with one decimal, rounded
// as printf's "%2.1f" rounds (to_chars with a precision is printf's "%.*f").
std::string Share(const char* name, int score, double percent) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, percent, std::chars_format::fixed, 1).ptr;
    return name + std::to_string(score) + "(" + std::string(digits, end) + "%)";
}

std::string PowerLines(const ChartData& c) {
    std::string w = "\r\n\r\n※五行力量：";
    int sum = 0;
    for (int16_t s : c.elementScore) sum += s;
    for (int e = 0; e < 5; ++e)
        w += Share(sym::kElementNames[e], c.elementScore[e], Percent(c.elementScore[e], sum)) + "  ";
    w += "\r\n";

    const int16_t* g = c.groupScore;
    int support = g[0] + g[4], drain = g[1] + g[2] + g[3];
    double p = Percent(support, support + drain);
    w += Share("  己生助力量:", support, p);
    w += Share("  克泄耗力量:", drain, Remainder(p, support + drain)) + "。";
    double q = Percent(c.yinTotal, c.yinTotal + c.yangTotal);
    w += Share("  阴气:", c.yinTotal, q);
    w += Share("  阳气:", c.yangTotal, Remainder(q, c.yinTotal + c.yangTotal)) + "。\r\n\r\n";
    return w;
}

std::string Verdict(const ChartData& c, bool specialPatternRules) {
    int h = c.strengthClass;
    std::string v;
    if (h >= 1 && h <= 5) {
        v = Format("日元%s，", sym::kStrengthNames[h]);
        if (c.specialPattern >= 0 && specialPatternRules)
            v += Format("命局入%s(以变格论命)，", sym::kSpecialPatternNames[c.specialPattern]);
    } else if (c.specialPattern >= 0 && specialPatternRules) {
        v = h == 0 ? "日元极旺，" : "日元极弱，";
        v += Format("命局入%s(以变格论命)，", sym::kSpecialPatternNames[c.specialPattern]);
    } else {
        v = h == 0 ? "日元极旺，以从旺看，" : "日元极弱，以从弱看，";
    }
    return v;
}

std::string FiveGodsLine(const ChartData& c) {
    const char* const* element = sym::kElementNames;
    return Format("喜用%s，%s(%s、%s)。", element[c.gods[0]], element[c.gods[1]], GroupName(c.godGroups[0]),
                  GroupName(c.godGroups[1])) +
           Format("忌仇%s，%s(%s、%s)。\r\n", element[c.gods[2]], element[c.gods[3]], GroupName(c.godGroups[2]),
                  GroupName(c.godGroups[3]));
}

std::string PatternLine(const ChartData& c) {
    std::string p;
    if (c.patterns[0] == -1) {
        p = "※此命局未入正格。";
    } else {
        p = "※此命局入";
        for (int i = 0; i < 4 && c.patterns[i] != -1; ++i) p += Format("%s格、", sym::kPatternNames[c.patterns[i]]);
        ReplaceLastChar(p, "。");
    }
    if (c.specialPattern >= 0) p += Format("入%s（变格）。", sym::kSpecialPatternNames[c.specialPattern]);
    return p + "\r\n";
}

}  // namespace

std::string ElementPowerText(const ChartData& chart, bool specialPatternRules) {
    return PowerLines(chart) + Format("※日主综合得分：%d。 ", chart.dayMasterTotal) +
           Verdict(chart, specialPatternRules) + FiveGodsLine(chart) + PatternLine(chart);
}
