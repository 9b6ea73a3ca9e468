// The relations between the four pillars of one chart as the chart text
// lists them: "※天干有…" for the stems, then "地支有…" for the branches.
#include "engine/chart/element_power_text.h"
#include "engine/symbols/pillar_relations.h"
#include "engine/symbols/symbols.h"
#include "engine/base/text_format.h"

namespace {

// Position names in pillar order, which label each pair or triple in the items.
const char* const kPositions[4] = {"年", "月", "日", "时"};

std::string StemText(const int stems[4]) {
    std::string t = "※天干有";
    bool any = false;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            // Each of the six unordered stem pairs is checked once; a negative code means no
            // combination, and otherwise the code picks the item's format.
            int code = rel::StemCombination(stems[i], stems[j]);
            if (code < 0) continue;
            t += Format(rel::kCombinationItems[code], sym::kStemNames[stems[i]], sym::kStemNames[stems[j]],
                        kPositions[i], kPositions[j]);
            any = true;
        }
    // With no combination the stem part is a fixed sentence; otherwise the final separator becomes
    // a full stop.
    if (!any) return "※天干无合。";
    ReplaceLastChar(t, "。");
    return t;
}

std::string BranchText(const int branches[4]) {
    const char* const* name = sym::kBranchNames;
    std::string b = "地支有";
    bool any = false;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            int f = branches[i], l = branches[j];
            // Each of the six branch pairs is looked up with the half-triad mode NeedsMiddle;
            // kNoPair skips the pair.
            rel::BranchPair r = rel::PairRelation(f, l, rel::HalfTriad::NeedsMiddle);
            if (r == rel::kNoPair) continue;
            // Only the half triad's item has a fifth value, the triad's element.
            b += Format(rel::PairItem(r), name[f], name[l], kPositions[i], kPositions[j],
                        sym::kElementNames[rel::TriadElement(f)]);
            any = true;
        }
    // Then each of the four triples of branches is checked for a three-branch figure.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            for (int k = j + 1; k < 4; ++k) {
                int figure = rel::FindTripleFigure(branches[i], branches[j], branches[k]);
                if (figure < 0) continue;
                b += Format(rel::kTripleFigures[figure].item, name[branches[i]], name[branches[j]],
                            name[branches[k]], kPositions[i], kPositions[j], kPositions[k]);
                any = true;
            }
    // The four storehouses count as a relation of their own.
    if (rel::AllFourStorehouses(branches)) {
        b += "辰戌丑未四库全。";
        any = true;
    }
    // The branch part closes the analysis, so both its endings carry a blank line.
    if (!any) return "地支无刑冲害合。\r\n\r\n";
    ReplaceLastChar(b, "。\r\n\r\n");
    return b;
}

}  // namespace

std::string RelationsText(const ChartData& chart) {
    const int pillars[4] = {chart.yearPillar, chart.monthPillar, chart.dayPillar, chart.hourPillar};
    int stems[4], branches[4];
    for (int i = 0; i < 4; ++i) {
        stems[i] = sym::StemOf(pillars[i]);
        branches[i] = sym::BranchOf(pillars[i]);
    }
    return StemText(stems) + BranchText(branches);
}
