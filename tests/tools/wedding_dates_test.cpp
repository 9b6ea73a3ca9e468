// 婚期择吉 over real days: each rule alone refusing a day, the ranking, a
// range across 立春, a leap month, the ranges refused, and one couple's full
// list of a year. The calendar facts of these days (lunar dates, pillars,
// terms, the almanac's 嫁娶 and the gods of the days) were checked against
// lunar-javascript with scripts/gen-wedding-almanac/check-days.js.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/file_util.h"
#include "engine/symbols/symbols.h"
#include "tests/tools/branch_names.h"
#include "tools/wedding/dates.h"
#include "tools/wedding/text.h"

namespace {

using namespace wedding;

// Elements: 0 水, 1 木, 2 火, 3 土, 4 金.
Couple Pair(const char* brideBranch, const char* groomBranch) {
    return {{false, Branch(brideBranch), {1, 2}}, {true, Branch(groomBranch), {0, 4}}};
}

CalDate Date(int y, int m, int d) { return {static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d), 0, 0}; }

Verdict DayOf(const Couple& couple, const CalDate& day, const Options& options = {}) {
    return ChooseDays(CYiDate(), couple, day, day, options).days.at(0);
}

// Days that break one rule and nothing else: with that rule gone they would
// be offered. (A 月破 day is never 宜嫁娶 in the almanac, so its day breaks both.)
TEST(WeddingRules, EachRuleAloneRefusesItsDay) {
    const Couple hai = Pair("亥", "酉");  // a bride of a 亥 year, a groom of a 酉 year
    const Couple zi = Pair("子", "辰");
    const struct {
        Couple couple;
        CalDate day;
        Options options;
        std::vector<std::string> reasons;
    } cases[] = {
        {hai, Date(2020, 6, 10), {}, {"妨夫主"}},          // 甲申, 闰四月十九: a 午 month
        {hai, Date(2020, 5, 7), {}, {"妨女身"}},           // 庚戌, a 巳 month
        {hai, Date(2020, 2, 10), {}, {"妨翁姑"}},          // 癸未, a 寅 month
        {hai, Date(2020, 1, 14), {}, {"妨女父母"}},        // 丙辰, a 丑 month
        {hai, Date(2020, 3, 12), {}, {"黄历不宜嫁娶"}},    // 甲寅 in the 卯 month
        {hai, Date(2020, 10, 17), {}, {"六冲新娘"}},       // 癸巳 against 亥
        {hai, Date(2020, 3, 13), {}, {"六冲新郎"}},        // 乙卯 against 酉
        {hai, Date(2020, 4, 9), {}, {"岁破"}},             // 壬午 in a 子 year
        {hai, Date(2020, 3, 31), {}, {"黄历不宜嫁娶", "月破"}},  // 癸酉 in the 卯 month
        {hai, Date(2022, 3, 19), {}, {"四离"}},            // 春分 is on the 20th
        {hai, Date(2021, 11, 6), {}, {"四绝"}},            // 立冬 is on the 7th
        {hai, Date(2020, 4, 5), {}, {"三娘煞"}},           // 三月十三
        {hai, Date(2020, 4, 1), {}, {"杨公忌日"}},         // 三月初九
        {hai, Date(2020, 10, 21), {}, {"月忌"}},           // 九月初五
        {zi, Date(2020, 2, 12), {}, {"红沙日"}},           // 乙酉 in the 寅 month
        {zi, Date(2020, 2, 2), {}, {"亥不嫁娶"}},          // 乙亥 in the 丑 month, 宜嫁娶
        {hai, Date(2020, 3, 5), {true, false}, {"非周六、周日"}},  // a Thursday
    };
    for (const auto& c : cases) {
        const Verdict v = DayOf(c.couple, c.day, c.options);
        EXPECT_EQ(RuleTexts(v.broken), c.reasons) << DateText(c.day);
        EXPECT_EQ(v.rank, 0) << DateText(c.day);
    }
}

// The two 妨 months of the parents are offered when the user admits them,
// marked so, and rank after the 小利 months; 妨夫主 and 妨女身 never are.
TEST(WeddingRules, ParentsMonthsOnlyWhenAdmitted) {
    const Couple hai = Pair("亥", "酉");
    const Options admitted{false, true};
    const Verdict wengGu = DayOf(hai, Date(2020, 2, 10), admitted);
    EXPECT_TRUE(wengGu.Offered());
    EXPECT_STREQ(BrideMonthName(wengGu.month), "妨翁姑");
    EXPECT_TRUE(DayOf(hai, Date(2020, 1, 14), admitted).Offered());
    EXPECT_EQ(RuleTexts(DayOf(hai, Date(2020, 6, 10), admitted).broken), std::vector<std::string>{"妨夫主"});

    const Choice year = ChooseDays(CYiDate(), hai, Date(2020, 1, 1), Date(2020, 12, 31), admitted);
    int lastTier = 0;
    for (int i : year.ranked) {
        const int tier = std::min(static_cast<int>(year.days[i].month), 2);
        EXPECT_GE(tier, lastTier) << DateText(year.days[i].day.date);
        lastTier = tier;
    }
    EXPECT_EQ(lastTier, 2);
}

// Within a month kind the days with more marks come first, then the earlier.
TEST(WeddingRanking, MarksThenDate) {
    const Choice c = ChooseDays(CYiDate(), Pair("亥", "酉"), Date(2026, 1, 1), Date(2026, 12, 31), {});
    ASSERT_FALSE(c.ranked.empty());
    for (std::size_t i = 1; i < c.ranked.size(); ++i) {
        const Verdict& a = c.days[c.ranked[i - 1]];
        const Verdict& b = c.days[c.ranked[i]];
        EXPECT_EQ(a.rank + 1, b.rank);
        if (a.month != b.month) continue;
        const int ma = MarkCount(a.marks), mb = MarkCount(b.marks);
        EXPECT_TRUE(ma > mb || (ma == mb && DateText(a.day.date) < DateText(b.day.date))) << DateText(b.day.date);
    }
}

// 立春 2025 fell on 3 February at 22:10: that day already opens the 寅 month
// and the 巳 year; the day before is the eve of 立春 (四绝).
TEST(WeddingDays, TheYearAndTheMonthTurnOnTheLiChunDay) {
    const std::vector<DayFacts> days = DaysOf(CYiDate(), Date(2025, 2, 2), Date(2025, 2, 4));
    ASSERT_EQ(days.size(), 3u);
    const char* months[] = {"丑", "寅", "寅"};
    const char* years[] = {"辰", "巳", "巳"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(sym::kBranchNames[days[i].monthBranch], months[i]) << i;
        EXPECT_STREQ(sym::kBranchNames[days[i].yearBranch], years[i]) << i;
    }
    EXPECT_TRUE(days[0].eveOfSiJue);
    EXPECT_FALSE(days[1].eveOfSiJue);
}

// 2025 has a leap sixth month from 25 July: its 初三 is a 杨公忌日 as 六月初三
// is, and a 三娘煞.
TEST(WeddingDays, ALeapMonthCountsAsItsMonth) {
    CYiDate cal;
    const Verdict v = DayOf(Pair("亥", "酉"), Date(2025, 7, 27));
    EXPECT_TRUE(v.day.leapMonth);
    EXPECT_EQ(LunarText(cal, v.day), "闰六月初三");
    EXPECT_TRUE(v.broken & kYangGong);
    EXPECT_TRUE(v.broken & kSanNiang);
}

TEST(WeddingCouple, TheBrideIsTheWomanAndOneSexIsRefused) {
    const Person woman{false, Branch("亥"), {1, 2}}, man{true, Branch("酉"), {0, 4}};
    for (const auto& [a, b] : {std::pair{woman, man}, std::pair{man, woman}}) {
        const std::optional<Couple> c = CoupleOf(a, b);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->bride.yearBranch, Branch("亥"));
        EXPECT_EQ(c->groom.yearBranch, Branch("酉"));
    }
    EXPECT_FALSE(CoupleOf(man, man));
    EXPECT_FALSE(CoupleOf(woman, woman));
    EXPECT_STREQ(kOneSexCouple, "择吉需要一男一女");
}

TEST(WeddingRange, IsAtMostTenYearsOfValidDays) {
    const CYiDate cal;
    const struct {
        CalDate from, to;
        std::string fault;
    } cases[] = {
        {Date(2026, 1, 1), Date(2026, 1, 1), ""},
        {Date(2026, 3, 1), Date(2036, 3, 1), ""},
        {Date(2026, 3, 1), Date(2036, 3, 2), "日期范围不能超过十年"},
        {Date(2026, 3, 2), Date(2026, 3, 1), "结束日期早于开始日期"},
        {Date(2026, 2, 29), Date(2026, 3, 1), "不存在这个日期"},
        {Date(1899, 12, 31), Date(1900, 1, 1), "日期须在1900年至2100年之间"},
        {Date(2100, 12, 1), Date(2101, 1, 1), "日期须在1900年至2100年之间"},
    };
    for (const auto& c : cases) EXPECT_EQ(RangeFault(cal, c.from, c.to), c.fault) << DateText(c.from);
}

TEST(WeddingRange, DefaultsToAYearFromTomorrow) {
    const DateRange r = DefaultRange(CYiDate(), Date(2027, 2, 28));
    EXPECT_EQ(DateText(r.from), "2027-03-01");
    EXPECT_EQ(DateText(r.to), "2028-03-01");
    EXPECT_EQ(DateText(DefaultRange(CYiDate(), Date(2028, 2, 28)).to), "2029-02-28");  // from 29 February
}

// The whole list of one couple and one year, with the count line; the list
// the code makes is written beside the test program when it differs.
TEST(WeddingList, OneCoupleAndOneYearAsFixed) {
    CYiDate cal;
    const Choice c = ChooseDays(cal, Pair("亥", "酉"), Date(2026, 1, 1), Date(2026, 12, 31), {});
    const std::string list = ListAsText(cal, c, false);
    std::string fixed;
    ASSERT_TRUE(fileutil::ReadAll(std::string(MARIVO_TEST_DATA) + "/wedding_2026.txt", fixed));
    if (list != fixed) fileutil::WriteAtomically("wedding_2026.actual.txt", list);
    EXPECT_EQ(list, fixed);
    EXPECT_NE(list.find("\r\n共365天，黄历宜嫁娶125天，适合这对新人"), std::string::npos);
}

TEST(WeddingList, AllDaysTellWhyAndCsvHasItsMark) {
    CYiDate cal;
    const Choice c = ChooseDays(cal, Pair("亥", "酉"), Date(2020, 3, 31), Date(2020, 4, 1), {});
    const std::string csv = ListAsCsv(cal, c, true);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF名次,公历,农历,日柱,月份,黄道,吉项,吉时,不选的缘由\r\n", 0), 0u);
    EXPECT_NE(csv.find(",2020-03-31 周二,三月初八,癸酉,小利月,玉堂黄道,男喜用,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",黄历不宜嫁娶、月破\r\n"), std::string::npos);
    EXPECT_EQ(VerdictLine(c.days[1]), "2020-04-01 不选：杨公忌日");
}

}  // namespace
