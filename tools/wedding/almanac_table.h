// The almanac's verdict on marrying: a day is good for 嫁娶 when its 宜 list
// holds 嫁娶 and its 忌 list does not. By the 协纪辨方书 rules that depends on
// the month's branch (the month a 节 opens) and the day's pillar alone, so
// the almanac is a table of 12 × 60, generated from npm's lunar-javascript by
// scripts/gen-wedding-almanac.
#pragma once

#include <cstdint>

namespace wedding {

// Bit p (pillar 0 癸亥, 1 甲子 … 59 壬戌) of row m (month branch 0 亥, 1 子 …
// 11 戌).
extern const uint64_t kMarryingDays[12];

inline bool AlmanacAllowsMarrying(int monthBranch, int dayPillar) {
    return (kMarryingDays[monthBranch] >> dayPillar) & 1;
}

}  // namespace wedding
