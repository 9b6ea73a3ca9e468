// The analysis of a chart at the end of its construction, and again after
// the user has set the useful god: scores, strength, patterns, five gods and
// the favour of every stem and branch.
#include <algorithm>

#include "engine/analysis/chart_analysis.h"
#include "engine/base/int_math.h"
#include "engine/chart/chart.h"
#include "engine/chart/chart_steps.h"
#include "engine/symbols/symbols.h"

namespace {

// A block from the useful-god dialog, brought into the ranges the analysis
// indexes its tables with.
UsefulGodSettings Sanitised(UsefulGodSettings s) {
    for (int16_t& g : s.group) g = static_cast<int16_t>(intmath::Mod(g, 5));
    s.strengthClass = std::min<uint8_t>(s.strengthClass, 6);
    s.dayStem = static_cast<int16_t>(intmath::Mod(s.dayStem, 10));
    return s;
}

Element DayElement(const ChartData& chart) { return static_cast<Element>(sym::kStemElement[sym::StemOf(chart.dayPillar)]); }

}  // namespace

void AnalyseChart(ChartData& chart, bool specialPatterns) {
    analysis::ScoreChart(chart);
    analysis::TotalScores(chart);
    analysis::FindPatterns(chart);
    Element specialGods[5] = {};
    chart.specialPattern = static_cast<int16_t>(analysis::FindSpecialPattern(chart, specialGods));
    const analysis::Strength s = analysis::StrengthOf(chart.dayMasterTotal, chart.stemInfo[2].season);
    chart.strengthGrade = s.grade;
    chart.strengthClass = s.strengthClass;
    const Element e = DayElement(chart);
    const Element useful = analysis::UsefulGodElement(chart.strengthClass, e);
    chart.gods[0] = useful;
    chart.godGroups[0] = GroupOfElement(useful, e);
    analysis::AssignFavourGods(chart);
    if (chart.specialPattern >= 0 && specialPatterns) {
        for (int i = 0; i < 5; ++i) {
            chart.gods[i] = specialGods[i];
            chart.godGroups[i] = GroupOfElement(specialGods[i], e);
        }
    }
    analysis::OrderScores(chart);
    analysis::MarkFavour(chart);
}

void AnalyseWithUsefulGods(ChartData& chart, const UsefulGodSettings& chosen) {
    const UsefulGodSettings u = Sanitised(chosen);
    const Element e = DayElement(chart);
    for (int i = 0; i < 5; ++i) {
        chart.godGroups[i] = static_cast<GodGroup>(u.group[i]);
        chart.gods[i] = ElementOfGroup(chart.godGroups[i], e);
    }
    for (int t = 0; t < 10; ++t) {
        chart.godScore[t] = u.score[t];
        chart.codeScore[sym::kStemCode[sym::StemOfTenGod(u.dayStem, static_cast<TenGod>(t))]] = u.score[t];
    }
    analysis::TotalScores(chart);
    analysis::FindPatterns(chart);
    Element unused[5] = {};
    chart.specialPattern = static_cast<int16_t>(analysis::FindSpecialPattern(chart, unused));
    // The user's class; the five gods are the user's groups.
    chart.strengthClass = static_cast<StrengthClass>(u.strengthClass);
    chart.strengthGrade = analysis::GradeOfClass(chart.strengthClass);
    analysis::OrderScores(chart);
    analysis::MarkFavour(chart);
}

Chart WithUsefulGods(Chart chart, const UsefulGodSettings& chosen) {
    AnalyseWithUsefulGods(chart.data, chosen);
    return chart;
}

UsefulGodSettings UsefulGodsOf(const ChartData& c) {
    UsefulGodSettings s{};
    std::copy(std::begin(c.godScore), std::end(c.godScore), s.score);
    for (int i = 0; i < 5; ++i) s.group[i] = static_cast<int16_t>(Index(c.godGroups[i]));
    s.strengthClass = static_cast<uint8_t>(Index(c.strengthClass));
    s.dayStem = static_cast<int16_t>(sym::StemOf(c.dayPillar));
    return s;
}
