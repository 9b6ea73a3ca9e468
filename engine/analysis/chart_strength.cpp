// The day master's strength, the ordinary patterns, the five gods and the
// order lists of the scores.
#include <utility>

#include "engine/analysis/chart_analysis.h"
#include "engine/symbols/symbols.h"

namespace analysis {

namespace {

int DayStem(const ChartData& c) { return sym::StemOf(c.dayPillar); }
Element DayElement(const ChartData& c) { return static_cast<Element>(sym::kStemElement[DayStem(c)]); }

// The numbers 0..N−1 ordered by ascending score: a selection sort that
// takes the first of equal minima and swaps it forward.
template <int N>
void OrderBy(const int16_t (&score)[N], uint8_t (&order)[N]) {
    for (int i = 0; i < N; ++i) order[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < N - 1; ++i) {
        int least = i;
        for (int j = i + 1; j < N; ++j)
            if (score[order[j]] < score[order[least]]) least = j;
        std::swap(order[i], order[least]);
    }
}

}  // namespace

void TotalScores(ChartData& c) {
    c.yinTotal = c.yangTotal = 0;
    for (int code = 0; code < 10; ++code) (code % 2 == 0 ? c.yinTotal : c.yangTotal) += c.codeScore[code];
    int d = DayStem(c);
    for (int t = 0; t < 10; ++t) c.godScore[t] = c.codeScore[sym::kStemCode[sym::StemOfTenGod(d, static_cast<TenGod>(t))]];
    for (int e = 0; e < 5; ++e) {
        c.elementScore[e] = static_cast<int16_t>(c.codeScore[2 * e] + c.codeScore[2 * e + 1]);
        c.groupScore[e] = static_cast<int16_t>(c.godScore[2 * e] + c.godScore[2 * e + 1]);
    }
    // Support (比劫, 印枭) against drain (食伤, 财星, 官杀).
    auto g = [&c](GodGroup group) { return c.groupScore[Index(group)]; };
    using enum GodGroup;
    c.dayMasterTotal =
        static_cast<int16_t>(c.seasonScore + g(BiJie) + g(YinXiao) - g(ShiShang) - g(CaiXing) - g(GuanSha));
}

void FindPatterns(ChartData& c) {
    int d = DayStem(c), m = sym::BranchOf(c.monthPillar);
    const int stems[4] = {sym::StemOf(c.yearPillar), sym::StemOf(c.monthPillar), d, sym::StemOf(c.hourPillar)};
    int n = 0;
    const GrowthStage stage = sym::GrowthStageOf(d, m);
    if (stage == GrowthStage::LinGuan) {
        c.patterns[n++] = 0;  // 建禄
    } else if (stage == GrowthStage::DiWang) {
        c.patterns[n++] = 1;  // 羊刃
    } else {
        // A hidden stem of the month that stands among the stems names the
        // pattern by its ten god (比肩 and 劫财 name none).
        for (int h = 0; h < sym::HiddenStemCount(m); ++h) {
            int stem = sym::HiddenStem(m, h);
            const TenGod god = sym::TenGodOf(d, stem);
            bool shows = stem == stems[0] || stem == stems[1] || stem == stems[2] || stem == stems[3];
            if (shows && GroupOf(god) != GodGroup::BiJie) c.patterns[n++] = static_cast<int16_t>(Index(god));
        }
    }
    while (n < 4) c.patterns[n++] = -1;
}

Strength StrengthOf(int total, Season season) {
    using enum StrengthClass;
    // A day master far beyond the middle follows the chart (从弱, 从旺) only
    // when the month does not support it (休 囚 死), resp. does (旺 相).
    const bool supported = season < Season::Xiu;
    if (total < -235) return {0, supported ? TaiRuo : CongRuo};
    if (total < -72) return {1, TaiRuo};
    if (total < 0) return {2, PianRuo};
    if (total <= 71) return {3, PingHe};
    if (total <= 143) return {4, PianWang};
    if (total <= 305) return {5, TaiWang};
    return {6, supported ? CongWang : TaiWang};
}

uint8_t GradeOfClass(StrengthClass strengthClass) {
    if (strengthClass == StrengthClass::CongWang) return 6;
    if (strengthClass == StrengthClass::CongRuo) return 0;
    return static_cast<uint8_t>(Index(strengthClass));
}

Element UsefulGodElement(StrengthClass strengthClass, Element dayElement) {
    using enum GodGroup;
    // 从旺 印, 太弱 比劫, 偏弱 印, 平和 印, 偏旺 财, 太旺 官杀, 从弱 财.
    static constexpr GodGroup kUseful[7] = {YinXiao, BiJie, YinXiao, YinXiao, CaiXing, GuanSha, CaiXing};
    return ElementOfGroup(kUseful[Index(strengthClass)], dayElement);
}

void AssignFavourGods(ChartData& c) {
    using enum GodGroup;
    // By the group of 用神: the groups of 喜神, 忌神, 仇神, 闲神.
    static constexpr GodGroup kFollowing[5][4] = {{YinXiao, GuanSha, CaiXing, ShiShang},
                                                  {CaiXing, YinXiao, BiJie, GuanSha},
                                                  {ShiShang, BiJie, YinXiao, GuanSha},
                                                  {CaiXing, BiJie, YinXiao, ShiShang},
                                                  {BiJie, CaiXing, ShiShang, GuanSha}};
    // 从旺 and 从弱: all five groups by the ruling group b.
    static constexpr GodGroup kFollowed[5][5] = {{BiJie, YinXiao, GuanSha, CaiXing, ShiShang},
                                                 {ShiShang, BiJie, YinXiao, GuanSha, CaiXing},
                                                 {CaiXing, ShiShang, BiJie, YinXiao, GuanSha},
                                                 {GuanSha, CaiXing, BiJie, YinXiao, ShiShang},
                                                 {YinXiao, BiJie, CaiXing, GuanSha, ShiShang}};
    GodGroup groups[5];
    auto g = [&c](GodGroup group) { return c.groupScore[Index(group)]; };
    if (c.strengthClass == StrengthClass::CongWang || c.strengthClass == StrengthClass::CongRuo) {
        GodGroup b;
        if (c.strengthClass == StrengthClass::CongWang) {
            b = g(BiJie) > g(YinXiao) ? BiJie : YinXiao;
        } else {
            b = g(CaiXing) > g(ShiShang) ? CaiXing : ShiShang;
            if (g(GuanSha) > g(b)) b = GuanSha;
        }
        for (int i = 0; i < 5; ++i) groups[i] = kFollowed[Index(b)][i];
    } else {
        groups[0] = static_cast<GodGroup>(Index(c.godGroups[0]) % 5);
        for (int i = 1; i < 5; ++i) groups[i] = kFollowing[Index(groups[0])][i - 1];
    }
    const Element e = DayElement(c);
    for (int i = 0; i < 5; ++i) {
        c.godGroups[i] = groups[i];
        c.gods[i] = ElementOfGroup(groups[i], e);
    }
}

void OrderScores(ChartData& c) {
    OrderBy(c.elementScore, c.elementOrder);
    OrderBy(c.groupScore, c.groupOrder);
    OrderBy(c.codeScore, c.codeOrder);
    OrderBy(c.godScore, c.godOrder);
}

void MarkFavour(ChartData& c) {
    auto favour = [&c](GodGroup group) {
        if (group == c.godGroups[0] || group == c.godGroups[1]) return Favour::XiYong;
        if (group == c.godGroups[2] || group == c.godGroups[3]) return Favour::JiChou;
        return Favour::Neither;  // 闲神, and the day stem, which has no group
    };
    for (int i = 0; i < 4; ++i) {
        c.stemInfo[i].favour = favour(c.stemInfo[i].group);
        c.branchInfo[i].favour = favour(c.branchInfo[i].group);
    }
}

}  // namespace analysis
