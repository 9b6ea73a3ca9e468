/*
 * Implements the wedding rules over the program's numbered branches, stems and pillars: the
 * bride's month from her year branch, the calendar rules a day breaks, the day marks, the twelve
 * gods of days and hours, the good hours, and the texts of rule and mark bits. Every function is
 * pure and reads only constant tables. Differences of branches go through Mod so that negative
 * steps wrap into 0–11.
 */
#include "tools/wedding/rules.h"

#include <bit>
#include <string_view>

#include "engine/symbols/symbols.h"
#include "tools/wedding/almanac_table.h"

namespace wedding {

namespace {

// C++ % keeps the sign of a, so the second + n is needed: Mod(-3, 12) = (-3 + 12) % 12 = 9.
int Mod(int a, int n) { return ((a % n) + n) % n; }

// Indexed by bit position, so the order must stay that of the Rule enum: entry 0 for kFangFuZhu …
// entry 16 for kWeekday.
constexpr const char* kRuleTexts[kRuleCount] = {
    "妨夫主", "妨女身", "妨翁姑", "妨女父母", "黄历不宜嫁娶", "六冲新娘", "六冲新郎", "岁破", "月破",
    "四离", "四绝", "三娘煞", "杨公忌日", "月忌", "红沙日", "亥不嫁娶", "非周六、周日",
};

constexpr const char* kMarkTexts[kMarkCount] = {"黄道", "天德", "月德", "女喜用", "男喜用"};

constexpr const char* kGodNames[12] = {"青龙", "明堂", "天刑", "朱雀", "金匮", "天德",
                                       "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"};

// The 天德 of each month (by its branch, 亥 first): a stem or a branch.
constexpr const char* kTianDeOfMonth[12] = {"乙", "巳", "庚", "丁", "申", "壬", "辛", "亥", "甲", "癸", "寅", "丙"};
// The 月德 stem of a month by its triad, month branch modulo 4: 亥卯未 甲,
// 申子辰 壬, 巳酉丑 庚, 寅午戌 丙.
constexpr const char* kYueDeOfMonth[4] = {"甲", "壬", "庚", "丙"};

// 杨公忌日: the lunar day of each month (正月 first); 七月 has 初一 and 廿九.
constexpr int kYangGongDays[12] = {13, 11, 9, 7, 5, 3, 1, 27, 25, 23, 21, 19};

bool IsSanNiangDay(int lunarDay) {
    for (int d : {3, 7, 13, 18, 22, 27})
        if (lunarDay == d) return true;
    return false;
}

bool IsYueJiDay(int lunarDay) { return lunarDay == 5 || lunarDay == 14 || lunarDay == 23; }

bool IsYangGongDay(int lunarMonth, int lunarDay) {
    return kYangGongDays[lunarMonth - 1] == lunarDay || (lunarMonth == 7 && lunarDay == 29);
}

// 红沙日: 酉 days in 寅申巳亥 months, 巳 days in 子午卯酉, 丑 days in 辰戌丑未.
bool IsHongShaDay(int monthBranch, int dayBranch) {
    // 寅申巳亥 are 3, 9, 6, 0, all 0 modulo 3; 子午卯酉 (1, 7, 4, 10) give 1; 辰戌丑未 (5, 11, 2, 8) give 2.
    constexpr int kDay[3] = {10, 6, 2};  // 酉 巳 丑, by month branch modulo 3
    return kDay[monthBranch % 3] == dayBranch;
}

std::vector<std::string> TextsOf(uint32_t bits, const char* const* texts, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        if (bits & (1u << i)) out.emplace_back(texts[i]);
    return out;
}

}  // namespace

const char* BrideMonthName(BrideMonth month) {
    constexpr const char* kNames[6] = {"大利", "小利", "妨翁姑", "妨女父母", "妨夫主", "妨女身"};
    return kNames[static_cast<int>(month)];
}

// Example: a 子 bride (1, yang) in a 丑 month (2) gives step 0, 大利; in a 子 month step -1 wraps to 5,
// 妨女身. The cast relies on the enum keeping this order.
BrideMonth BrideMonthOf(int brideBranch, int monthBranch) {
    const bool yang = brideBranch % 2 == 1;  // 子 1, 寅 3, … 戌 11
    const int step = yang ? monthBranch - brideBranch - 1 : brideBranch - 1 - monthBranch;
    return static_cast<BrideMonth>(Mod(step, 6));
}

std::vector<std::string> RuleTexts(uint32_t broken) { return TextsOf(broken, kRuleTexts, kRuleCount); }

// Mod makes the test symmetric: 子 1 and 午 7 give Mod(-6, 12) = 6 whichever comes first.
bool Clash(int a, int b) { return Mod(a - b, 12) == 6; }

// The 妨 bits, kClashBride, kClashGroom and kWeekday are never set here; a 亥 day is branch 0.
uint32_t DayRulesBroken(const DayFacts& day) {
    const int branch = sym::BranchOf(day.dayPillar);
    const int lunarDay = day.lunar.day;
    uint32_t broken = 0;
    if (!AlmanacAllowsMarrying(day.monthBranch, day.dayPillar)) broken |= kAlmanac;
    if (Clash(branch, day.yearBranch)) broken |= kSuiPo;
    if (Clash(branch, day.monthBranch)) broken |= kYuePo;
    if (day.eveOfSiLi) broken |= kSiLi;
    if (day.eveOfSiJue) broken |= kSiJue;
    if (IsSanNiangDay(lunarDay)) broken |= kSanNiang;
    if (IsYangGongDay(day.lunar.month, lunarDay)) broken |= kYangGong;
    if (IsYueJiDay(lunarDay)) broken |= kYueJi;
    if (IsHongShaDay(day.monthBranch, branch)) broken |= kHongSha;
    if (branch == 0) broken |= kHaiDay;
    return broken;
}

// Example: a 寅 ruler (3) gives (6 + 6) % 12 + 1 = 1, 子; 申 (9) gives 24 % 12 + 1 = 1 too. The god
// is the count of branches from 青龙, so a 丑 day in a 寅 month is 1, 明堂.
int GodOf(int ruler, int branch) {
    const int qingLong = (2 * ruler + 6) % 12 + 1;  // 子 for 寅 and 申, 寅 for 卯 and 酉, …
    return Mod(branch - qingLong, 12);
}

const char* GodName(int god) { return kGodNames[god]; }

bool IsHuangDao(int god) { return god == 0 || god == 1 || god == 4 || god == 5 || god == 7 || god == 10; }

std::vector<std::string> MarkTexts(uint32_t marks) { return TextsOf(marks, kMarkTexts, kMarkCount); }

int MarkCount(uint32_t marks) { return std::popcount(marks); }

// 天德 is compared by name because its table mixes stems and branches; the 月德 index monthBranch % 4
// sends 亥卯未 to 0, 子辰申 to 1, 丑巳酉 to 2 and 寅午戌 to 3.
uint32_t DayMarks(const DayFacts& day) {
    const std::string_view stem = sym::kStemNames[sym::StemOf(day.dayPillar)];
    const std::string_view branch = sym::kBranchNames[sym::BranchOf(day.dayPillar)];
    uint32_t marks = 0;
    if (IsHuangDao(GodOf(day.monthBranch, sym::BranchOf(day.dayPillar)))) marks |= kHuangDao;
    const std::string_view tianDe = kTianDeOfMonth[day.monthBranch];
    if (tianDe == stem || tianDe == branch) marks |= kTianDe;
    if (kYueDeOfMonth[day.monthBranch % 4] == stem) marks |= kYueDe;
    return marks;
}

bool StemAmong(int dayPillar, const int (&elements)[2]) {
    const int element = sym::kStemElement[sym::StemOf(dayPillar)];
    return element == elements[0] || element == elements[1];
}

// k runs 0 … 11 so that hours come out 子 1, 丑 2 … 亥 0, in the day's order; the day's branch is the
// ruler of the hour gods.
std::vector<int> GoodHours(int dayBranch, int brideBranch, int groomBranch) {
    std::vector<int> hours;
    for (int k = 0; k < 12; ++k) {
        const int hour = (k + 1) % 12;  // 子 first
        if (Clash(hour, brideBranch) || Clash(hour, groomBranch) || Clash(hour, dayBranch)) continue;
        if (IsHuangDao(GodOf(dayBranch, hour))) hours.push_back(hour);
    }
    return hours;
}

// Example: 子 (1) gives k 0 and start (0 + 23) % 24 = 23, so "子时(23-1点)"; 辰 (5) gives k 4, start 7,
// end 9.
std::string HourText(int branch) {
    const int k = Mod(branch - 1, 12);  // 子 0 … 亥 11
    const int start = (2 * k + 23) % 24;
    return std::string(sym::kBranchNames[branch]) + "时(" + std::to_string(start) + "-" +
           std::to_string(2 * k + 1) + "点)";
}

}  // namespace wedding
