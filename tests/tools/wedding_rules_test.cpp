// The rules of 婚期择吉 that need no calendar: the bride's months, the gods
// of the days and hours, the good hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/symbols/symbols.h"
#include "tests/tools/branch_names.h"
#include "tools/wedding/rules.h"

namespace {

using namespace wedding;

// The 嫁娶周年 table of the almanacs, by the bride's year branch: the kind of
// each month from 正月 (寅) to 十二月 (丑). D 大利, X 小利, W 妨翁姑, F 妨女父母,
// Z 妨夫主, S 妨女身.
TEST(BrideMonths, FollowTheAlmanacsTableForAllTwelveBranches) {
    const struct {
        const char* bride;
        const char* months;
    } cases[] = {
        {"子", "XWFZSDXWFZSD"}, {"午", "XWFZSDXWFZSD"}, {"丑", "ZFWXDSZFWXDS"}, {"未", "ZFWXDSZFWXDS"},
        {"寅", "SDXWFZSDXWFZ"}, {"申", "SDXWFZSDXWFZ"}, {"卯", "DSZFWXDSZFWX"}, {"酉", "DSZFWXDSZFWX"},
        {"辰", "FZSDXWFZSDXW"}, {"戌", "FZSDXWFZSDXW"}, {"巳", "WXDSZFWXDSZF"}, {"亥", "WXDSZFWXDSZF"},
    };
    const std::string letters = "DXWFZS";  // in BrideMonth order
    for (const auto& c : cases) {
        std::string months;
        for (int n = 1; n <= 12; ++n) {
            const int monthBranch = (n + 2) % 12;  // 正月 寅 … 十二月 丑
            months += letters[static_cast<int>(BrideMonthOf(Branch(c.bride), monthBranch))];
        }
        EXPECT_EQ(months, c.months) << c.bride;
    }
}

TEST(BrideMonths, AreNamedAsTheAlmanacsNameThem) {
    EXPECT_STREQ(BrideMonthName(BrideMonthOf(Branch("寅"), Branch("卯"))), "大利");
    EXPECT_STREQ(BrideMonthName(BrideMonthOf(Branch("寅"), Branch("午"))), "妨女父母");
    EXPECT_STREQ(BrideMonthName(BrideMonthOf(Branch("寅"), Branch("寅"))), "妨女身");
}

// 青龙 on 子 in 寅申 months, 寅 in 卯酉, 辰 in 辰戌, 午 in 巳亥, 申 in 子午,
// 戌 in 丑未; the same for the hours of a day.
TEST(TwelveGods, StartWithQingLongWhereTheMonthPutsIt) {
    const struct {
        const char *ruler, *branch, *god;
    } cases[] = {
        {"寅", "子", "青龙"}, {"申", "子", "青龙"}, {"卯", "寅", "青龙"}, {"酉", "寅", "青龙"},
        {"辰", "辰", "青龙"}, {"戌", "辰", "青龙"}, {"巳", "午", "青龙"}, {"亥", "午", "青龙"},
        {"子", "申", "青龙"}, {"午", "申", "青龙"}, {"丑", "戌", "青龙"}, {"未", "戌", "青龙"},
        {"寅", "丑", "明堂"}, {"寅", "寅", "天刑"}, {"寅", "亥", "勾陈"}, {"丑", "酉", "勾陈"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(GodName(GodOf(Branch(c.ruler), Branch(c.branch))), c.god) << c.ruler << " " << c.branch;
    const std::vector<std::string> huangDao = {"青龙", "明堂", "金匮", "天德", "玉堂", "司命"};
    for (int god = 0; god < 12; ++god)
        EXPECT_EQ(IsHuangDao(god), std::find(huangDao.begin(), huangDao.end(), GodName(god)) != huangDao.end());
}

std::vector<std::string> Hours(const char* day, const char* bride, const char* groom) {
    std::vector<std::string> names;
    for (int h : GoodHours(Branch(day), Branch(bride), Branch(groom))) names.emplace_back(sym::kBranchNames[h]);
    return names;
}

// The 黄道 hours of a 子 day are 子 丑 卯 午 申 酉, of a 寅 day 子 丑 辰 巳 未 戌;
// an hour that clashes the day or either year branch is dropped.
TEST(GoodHours, AreTheHuangDaoHoursThatClashNobody) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Hours("子", "辰", "辰"), (Names{"子", "丑", "卯", "申", "酉"}));  // 午 clashes the day
    EXPECT_EQ(Hours("子", "寅", "未"), (Names{"子", "卯", "酉"}));              // 申 the bride, 丑 the groom
    EXPECT_EQ(Hours("寅", "子", "子"), (Names{"子", "丑", "辰", "巳", "未", "戌"}));
}

TEST(GoodHours, AreWrittenWithTheirClockHours) {
    EXPECT_EQ(HourText(Branch("子")), "子时(23-1点)");
    EXPECT_EQ(HourText(Branch("辰")), "辰时(7-9点)");
    EXPECT_EQ(HourText(Branch("亥")), "亥时(21-23点)");
}

TEST(RuleTexts, AreToldInRuleOrder) {
    EXPECT_EQ(RuleTexts(kHaiDay | kFangFuZhu | kYuePo),
              (std::vector<std::string>{"妨夫主", "月破", "亥不嫁娶"}));
    EXPECT_EQ(MarkTexts(kGroomUseful | kHuangDao), (std::vector<std::string>{"黄道", "男喜用"}));
}

}  // namespace
