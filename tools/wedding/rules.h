// The rules that choose a wedding day for a couple: the bride's months
// (嫁娶周年), the days that are never offered, the marks that rank the
// others, and the good hours of a day. Branches, stems, pillars and elements
// are numbered as everywhere in the program (branch 0 亥, 1 子 … 11 戌;
// stem 0 癸, 1 甲 … 9 壬; pillar 0 癸亥, 1 甲子 …; element 0 水, 1 木, 2 火,
// 3 土, 4 金).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/wedding/days.h"

namespace wedding {

// The months of the bride's year, in the order they repeat.
enum class BrideMonth { DaLi, XiaoLi, FangWengGu, FangFuMu, FangFuZhu, FangNvShen };

// "大利", "小利", "妨翁姑", "妨女父母", "妨夫主", "妨女身".
const char* BrideMonthName(BrideMonth month);

// A bride of a yang branch (子寅辰午申戌) counts from the branch after hers
// forwards, one of a yin branch (丑卯巳未酉亥) from the branch before hers
// backwards; the months of those branches are in turn 大利, 小利, 妨翁姑,
// 妨女父母, 妨夫主, 妨女身, and the sequence repeats.
BrideMonth BrideMonthOf(int brideBranch, int monthBranch);

// The rules a day can break, in the order they are told.
enum Rule : uint32_t {
    kFangFuZhu = 1u << 0,   // "妨夫主": never offered
    kFangNvShen = 1u << 1,  // "妨女身": never offered
    kFangWengGu = 1u << 2,  // "妨翁姑": only when the user admits these months
    kFangFuMu = 1u << 3,    // "妨女父母": likewise
    kAlmanac = 1u << 4,     // "黄历不宜嫁娶": the almanac does not have 宜嫁娶 without 忌嫁娶
    kClashBride = 1u << 5,  // "六冲新娘": the day's branch clashes the bride's year branch
    kClashGroom = 1u << 6,  // "六冲新郎": … the groom's
    kSuiPo = 1u << 7,       // "岁破": … the year's branch
    kYuePo = 1u << 8,       // "月破": … the month's branch
    kSiLi = 1u << 9,        // "四离": the eve of 春分, 夏至, 秋分, 冬至
    kSiJue = 1u << 10,      // "四绝": the eve of 立春, 立夏, 立秋, 立冬
    kSanNiang = 1u << 11,   // "三娘煞": lunar days 3, 7, 13, 18, 22, 27
    kYangGong = 1u << 12,   // "杨公忌日": 正月十三 … 十二月十九
    kYueJi = 1u << 13,      // "月忌": lunar days 5, 14, 23
    kHongSha = 1u << 14,    // "红沙日"
    kHaiDay = 1u << 15,     // "亥不嫁娶"
    kWeekday = 1u << 16,    // "非周六、周日": the user asked for weekends only
};
inline constexpr int kRuleCount = 17;

// The texts of the rules in `broken`, in rule order.
std::vector<std::string> RuleTexts(uint32_t broken);

// The rules of the almanac and of the calendar that the day breaks whoever
// marries: kAlmanac and kSuiPo … kHaiDay.
uint32_t DayRulesBroken(const DayFacts& day);

// Two branches that clash (六冲): 子午, 丑未, 寅申, 卯酉, 辰戌, 巳亥.
bool Clash(int a, int b);

// The twelve gods of the days and of the hours: 青龙 明堂 天刑 朱雀 金匮 天德
// 白虎 玉堂 天牢 玄武 司命 勾陈. 青龙 falls on 子 in a 寅 or 申 month (on a 寅
// or 申 day for the hours), on 寅 in 卯 酉, 辰 in 辰 戌, 午 in 巳 亥, 申 in 子 午,
// 戌 in 丑 未, and the others follow the branches in order.
int GodOf(int ruler, int branch);
const char* GodName(int god);
// 青龙, 明堂, 金匮, 天德, 玉堂 and 司命 are the 黄道 gods.
bool IsHuangDao(int god);

// The marks that rank a day, each worth one.
enum Mark : uint32_t {
    kHuangDao = 1u << 0,     // "黄道": the day's god is a 黄道 one
    kTianDe = 1u << 1,       // "天德": 正丁 二申 三壬 … by the day's stem or branch
    kYueDe = 1u << 2,        // "月德": 寅午戌 丙, 申子辰 壬, 亥卯未 甲, 巳酉丑 庚, the day's stem
    kBrideUseful = 1u << 3,  // "女喜用": the day stem's element is one of the bride's 喜用
    kGroomUseful = 1u << 4,  // "男喜用": … of the groom's
};
inline constexpr int kMarkCount = 5;

std::vector<std::string> MarkTexts(uint32_t marks);
int MarkCount(uint32_t marks);

// The marks of the day itself (黄道, 天德, 月德).
uint32_t DayMarks(const DayFacts& day);
// Whether the day stem's element is one of the two elements.
bool StemAmong(int dayPillar, const int (&elements)[2]);

// The good hours of a day: the double hours (branches, 子 first) whose branch
// clashes neither year branch nor the day's and whose god is a 黄道 one.
std::vector<int> GoodHours(int dayBranch, int brideBranch, int groomBranch);
// "辰时(7-9点)".
std::string HourText(int branch);

}  // namespace wedding
