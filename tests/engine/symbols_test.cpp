#include "engine/symbols/symbols.h"

#include <gtest/gtest.h>

using namespace sym;

TEST(Symbols, PillarNamesWrapAroundTheCycle) {
    EXPECT_EQ(PillarName(0), "癸亥");
    EXPECT_EQ(PillarName(1), "甲子");
    EXPECT_EQ(PillarName(59), "壬戌");
    EXPECT_EQ(PillarName(55), "戊午");
}

TEST(Symbols, TenGodAndItsInverse) {
    // 甲=1 乙=2 丙=3 壬=9 癸=0
    using enum ::TenGod;
    struct Case { int day, other; ::TenGod god; };
    const Case cases[] = {{1, 2, JieCai}, {2, 1, JieCai}, {2, 3, ShangGuan}, {0, 9, JieCai}, {0, 1, ShangGuan},
                          {1, 1, BiJian}, {1, 8, ZhengGuan}, {2, 7, ZhengGuan}, {0, 5, ZhengGuan}};
    for (const Case& c : cases) {
        EXPECT_EQ(TenGodOf(c.day, c.other), c.god) << c.day << "→" << c.other;
        EXPECT_EQ(StemOfTenGod(c.day, c.god), c.other) << c.day << " god " << Name(c.god);
    }
    for (int day = 0; day < 10; ++day)
        for (int t = 0; t < 10; ++t) EXPECT_EQ(Index(TenGodOf(day, StemOfTenGod(day, static_cast<::TenGod>(t)))), t);
}

TEST(Symbols, CycleIndexAndGrowthStage) {
    EXPECT_EQ(CycleIndex(0, 10), 10);  // 癸酉
    EXPECT_EQ(CycleIndex(0, 2), 50);   // 癸丑
    EXPECT_EQ(CycleIndex(0, 0), 0);    // 癸亥
    EXPECT_EQ(CycleIndex(1, 1), 1);    // 甲子
    for (int n = 0; n < 60; ++n) EXPECT_EQ(CycleIndex(StemOf(n), BranchOf(n)), n);
    // 戊 shares its 长生 with 丙, 己 with 丁.
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(GrowthStageOf(5, b), GrowthStageOf(3, b));
        EXPECT_EQ(GrowthStageOf(6, b), GrowthStageOf(4, b));
    }
    EXPECT_EQ(GrowthStageOf(1, 0), ::GrowthStage::ChangSheng);  // 甲 at 亥
    EXPECT_EQ(GrowthStageOf(1, 4), ::GrowthStage::DiWang);      // 甲 at 卯
    EXPECT_EQ(GrowthStageOf(2, 6), ::GrowthStage::MuYu);        // 乙 at 巳 (yin counts backward)
}

TEST(Symbols, NayinPairsAndHiddenStems) {
    EXPECT_EQ(NayinPair(1), 1);
    EXPECT_EQ(NayinPair(2), 1);
    EXPECT_EQ(NayinPair(59), 0);
    EXPECT_EQ(NayinPair(0), 0);
    EXPECT_STREQ(kNayinNames[NayinPair(1)], "海中金");
    EXPECT_EQ(HiddenStemCount(2), 3);  // 丑: 癸 9, 辛 3, 己 18
    EXPECT_EQ(HiddenStem(2, 0), 0);
    EXPECT_EQ(HiddenWeight(2, 2), 18);
    EXPECT_EQ(HiddenStem(0, 0), 1);    // 亥: 甲 12, 壬 30
    EXPECT_EQ(HiddenWeight(0, 1), 30);
    EXPECT_EQ(SeasonalState(2, 1), Season::Xiang);  // fire in a wood month
    EXPECT_EQ(SeasonalState(0, 1), Season::Xiu);    // water in a wood month
}

namespace {

template <class E, std::size_t N>
std::string Names(const E (&values)[N]) {
    std::string out;
    for (E v : values) out += (out.empty() ? "" : " ") + std::string(Name(v));
    return out;
}

}  // namespace

// Every named value reads the name its number stands for in the tables, so
// that a value moved in an enum or a name moved in a table shows here.
TEST(Symbols, NamedValuesMatchTheTables) {
    using T = ::TenGod;
    using G = GodGroup;
    const T gods[] = {T::BiJian, T::JieCai,   T::ShiShen, T::ShangGuan, T::PianCai,
                      T::ZhengCai, T::QiSha, T::ZhengGuan, T::PianYin, T::ZhengYin};
    EXPECT_EQ(Names(gods), "比肩 劫财 食神 伤官 偏财 正财 七杀 正官 偏印 正印");
    const G groups[] = {G::BiJie, G::ShiShang, G::CaiXing, G::GuanSha, G::YinXiao};
    EXPECT_EQ(Names(groups), "比劫 食伤 财星 官杀 印枭");
    std::string groupOfEach, shortNames;
    for (T g : gods) {
        groupOfEach += std::string(Name(GroupOf(g))) + " ";
        shortNames += ShortName(g);
    }
    EXPECT_EQ(groupOfEach, "比劫 比劫 食伤 食伤 财星 财星 官杀 官杀 印枭 印枭 ");
    EXPECT_EQ(shortNames, "比劫食伤才财杀官枭印");
    EXPECT_EQ(GroupOf(T::None), G::None);

    using E = Element;
    const E elements[] = {E::Water, E::Wood, E::Fire, E::Earth, E::Metal};
    EXPECT_EQ(Names(elements), "水 木 火 土 金");
    using F = FiveGod;
    const F fiveGods[] = {F::YongShen, F::XiShen, F::JiShen, F::ChouShen, F::XianShen};
    EXPECT_EQ(Names(fiveGods), "用神 喜神 忌神 仇神 闲神");
    using S = StrengthClass;
    const S classes[] = {S::CongWang, S::TaiRuo, S::PianRuo, S::PingHe, S::PianWang, S::TaiWang, S::CongRuo};
    EXPECT_EQ(Names(classes), "从旺 太弱 偏弱 平和 偏旺 太旺 从弱");
    using Stage = ::GrowthStage;
    const Stage stages[] = {Stage::ChangSheng, Stage::MuYu, Stage::GuanDai, Stage::LinGuan, Stage::DiWang, Stage::Shuai,
                            Stage::Bing,       Stage::Si,   Stage::Mu,      Stage::Jue,     Stage::Tai,    Stage::Yang};
    EXPECT_EQ(Names(stages), "长生 沐浴 冠带 临官 帝旺 衰 病 死 墓 绝 胎 养");
    const Season seasons[] = {Season::Wang, Season::Xiang, Season::Xiu, Season::Qiu, Season::Si};
    EXPECT_EQ(Names(seasons), "旺 相 休 囚 死");
}

// The groups as elements of a 丙 (火) day master, and back.
TEST(Symbols, GroupsAndElementsOfADayMaster) {
    using G = GodGroup;
    using E = Element;
    struct Case { G group; E element; } cases[] = {
        {G::BiJie, E::Fire}, {G::ShiShang, E::Earth}, {G::CaiXing, E::Metal}, {G::GuanSha, E::Water}, {G::YinXiao, E::Wood},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ElementOfGroup(c.group, E::Fire), c.element) << Name(c.group);
        EXPECT_EQ(GroupOfElement(c.element, E::Fire), c.group) << Name(c.element);
    }
    // 正财 of a 丙 day is 辛, a stem of 金.
    EXPECT_EQ(kStemElement[StemOfTenGod(3, ::TenGod::ZhengCai)], Index(E::Metal));
}
