// What the case tree reads, over a library of either kind: the records of a
// list of case numbers (the labels of the nodes coming into view), and the
// live cases of a list grouped by category, as GroupByCategory groups the
// file library's slots. Both read the stretch of numbers the list covers in
// blocks of the library's listing, so that an office library is asked a few
// times, not once per case.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "cases/case_groups.h"
#include "cases/library/case_library.h"

// Hands every live case among the numbers to `each`, in number order.
LibraryResult<void> ReadListedCases(CaseLibrary& library, const std::vector<int>& numbers,
                                    const std::function<void(int number, const CaseRecord& record)>& each);

// The live cases among the numbers, grouped by category: the categories in
// the order of their first case in the list, the cases of each in list
// order, names that differ only in ASCII letter case one group. std::nullopt
// when the progress asked to stop.
LibraryResult<std::optional<CaseGroups>> GroupListedCases(CaseLibrary& library, const std::vector<int>& numbers,
                                                          const GroupingProgress& progress = {});

// Every live case of the library grouped so, in number order, in one pass
// ("显示全部命例"); the progress counts against `total`.
LibraryResult<std::optional<CaseGroups>> GroupAllCases(CaseLibrary& library, long long total,
                                                       const GroupingProgress& progress = {});
