/*
 * Builds the analysis block of a chart text in a fixed order, each helper reading only the
 * ChartData. The order is the five element scores with their shares, the support-against-drain and
 * yin-against-yang splits, the day master's total, the strength verdict, the useful and harmful
 * gods, and the patterns.
 */
#include "engine/chart/element_power_text.h"

#include <charconv>

#include "engine/symbols/symbols.h"
#include "engine/base/text_format.h"

namespace {

// A share in percent. The scores the user sets may sum to 0; every share of
// such a total shows as 0.0.
double Percent(int part, int total) { return total == 0 ? 0.0 : part * 100.0 / total; }
// The second share of a pair is 100 minus the first, so the two printed shares add up to 100; a
// zero total prints 0.0 for both.
double Remainder(double percent, int total) { return total == 0 ? 0.0 : 100 - percent; }

// "木120(23.5%)": a name, a score and its share with one decimal, rounded
// as printf's "%2.1f" rounds (to_chars with a precision is printf's "%.*f").
std::string Share(const char* name, int score, double percent) {
    char digits[32];
    // to_chars writes no terminator, so the string is built from the range digits…end.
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

    auto g = [&c](GodGroup group) { return c.groupScore[Index(group)]; };
    using enum GodGroup;
    // Support is the day master's own group plus the resource group, and drain is output plus
    // wealth plus officer. For example support 300 and drain 500 print 37.5% and 62.5%.
    int support = g(BiJie) + g(YinXiao), drain = g(ShiShang) + g(CaiXing) + g(GuanSha);
    double p = Percent(support, support + drain);
    w += Share("  己生助力量:", support, p);
    w += Share("  克泄耗力量:", drain, Remainder(p, support + drain)) + "。";
    double q = Percent(c.yinTotal, c.yinTotal + c.yangTotal);
    w += Share("  阴气:", c.yinTotal, q);
    w += Share("  阳气:", c.yangTotal, Remainder(q, c.yinTotal + c.yangTotal)) + "。\r\n\r\n";
    return w;
}

std::string Verdict(const ChartData& c, bool specialPatternRules) {
    const StrengthClass h = c.strengthClass;
    // Only the two follow classes leave the ordinary reading; every other class prints its own
    // name.
    const bool follows = h == StrengthClass::CongWang || h == StrengthClass::CongRuo;
    std::string v;
    if (!follows) {
        v = Format("日元%s，", sym::Name(h));
        // A found special pattern is named only when the special-pattern rules are on; for a
        // follow class without one, the chart is read as following.
        if (c.specialPattern >= 0 && specialPatternRules)
            v += Format("命局入%s(以变格论命)，", sym::kSpecialPatternNames[c.specialPattern]);
    } else if (c.specialPattern >= 0 && specialPatternRules) {
        v = h == StrengthClass::CongWang ? "日元极旺，" : "日元极弱，";
        v += Format("命局入%s(以变格论命)，", sym::kSpecialPatternNames[c.specialPattern]);
    } else {
        v = h == StrengthClass::CongWang ? "日元极旺，以从旺看，" : "日元极弱，以从弱看，";
    }
    return v;
}

std::string FiveGodsLine(const ChartData& c) {
    using sym::Name;
    // gods and godGroups at 0 and 1 fill the 喜用 half, and those at 2 and 3 fill the 忌仇 half.
    return Format("喜用%s，%s(%s、%s)。", Name(c.gods[0]), Name(c.gods[1]), Name(c.godGroups[0]),
                  Name(c.godGroups[1])) +
           Format("忌仇%s，%s(%s、%s)。\r\n", Name(c.gods[2]), Name(c.gods[3]), Name(c.godGroups[2]),
                  Name(c.godGroups[3]));
}

std::string PatternLine(const ChartData& c) {
    std::string p;
    if (c.patterns[0] == -1) {
        p = "※此命局未入正格。";
    } else {
        p = "※此命局入";
        // patterns ends at the first −1 and holds at most four; the last "、" becomes "。".
        for (int i = 0; i < 4 && c.patterns[i] != -1; ++i) p += Format("%s格、", sym::kPatternNames[c.patterns[i]]);
        ReplaceLastChar(p, "。");
    }
    // The special pattern is listed here whether or not its rules are on, unlike in Verdict.
    if (c.specialPattern >= 0) p += Format("入%s（变格）。", sym::kSpecialPatternNames[c.specialPattern]);
    return p + "\r\n";
}

}  // namespace

std::string ElementPowerText(const ChartData& chart, bool specialPatternRules) {
    return PowerLines(chart) + Format("※日主综合得分：%d。 ", chart.dayMasterTotal) +
           Verdict(chart, specialPatternRules) + FiveGodsLine(chart) + PatternLine(chart);
}
