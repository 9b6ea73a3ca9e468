// The live cases of a list of record numbers grouped by category, as the
// case tree shows them: the categories in the order of their first case in
// the list, the cases of each in list order. Category names that differ only
// in the case of ASCII letters make one group, named as its first case
// spells it.
//
// Only the deleted flag and the category of each case are read, a block at
// a time over the stretch of the store that the list covers: a million
// cases are grouped in a few hundredths of a second and held in 4 bytes
// each. The rest of a case is read when the tree shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cases/MDataBase.h"

struct CaseGroup {
    std::string category;          // UTF-8
    std::vector<int32_t> numbers;  // record numbers, in list order
};
using CaseGroups = std::vector<CaseGroup>;

// Told how far the grouping has come, `done` of `total` slots read; false
// asks it to stop.
using GroupingProgress = std::function<bool(long long done, long long total)>;

// The groups of the live cases among the numbers. Numbers outside the store,
// deleted slots and slots that no data file holds in full are left out; a
// number listed twice is grouped twice. std::nullopt when the progress
// asked to stop.
std::optional<CaseGroups> GroupByCategory(const MDataBase& store, const std::vector<int>& numbers,
                                          const GroupingProgress& progress = {});
