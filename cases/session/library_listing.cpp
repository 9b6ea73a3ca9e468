/*
 * Reads library cases for the case tree. It walks, in blocks of kBlock, the stretch between the
 * lowest and highest non-negative number asked for, and hands on only the numbers in the list.
 * ReadListedCases passes each record straight to its callback. GroupListedCases first records a
 * spelling index for every number of the stretch, then builds groups in the order of the caller's
 * list. GroupAllCases streams the whole library once, grouping as records arrive and asking the
 * progress every kBlock cases.
 */
#include "cases/session/library_listing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "cases/category_list.h"
#include "engine/base/gbk_codec.h"

namespace {

// Cases asked of the library at once.
constexpr int kBlock = 4096;

// Lists the live cases from the lowest to the highest of the numbers, block
// by block, handing on those listed; false when the progress asked to stop.
LibraryResult<bool> ListStretch(CaseLibrary& library, const std::vector<int>& numbers, const GroupingProgress& progress,
                                const std::function<void(int number, const CaseRecord& record)>& each) {
    // Sorted, without duplicates and without negative numbers, so binary_search works and front
    // and back bound the stretch. For example, {7, -1, 3, 7} becomes {3, 7}.
    std::vector<int> wanted = numbers;
    std::ranges::sort(wanted);
    wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());
    while (!wanted.empty() && wanted.front() < 0) wanted.erase(wanted.begin());
    if (wanted.empty()) return true;
    const int lo = wanted.front(), hi = wanted.back();
    // List takes the number to start after, so starting at lo - 1 includes lo itself.
    int after = lo - 1;
    while (after < hi) {
        const LibraryResult<LibraryBlock> block =
            library.List(after, kBlock, SearchCriteria{}, [&](int number, const CaseRecord& record) {
                // Returning false at the first number past hi stops the listing, so the last block
                // goes no further than the stretch.
                if (number > hi) return false;
                if (std::ranges::binary_search(wanted, number)) each(number, record);
                return true;
            });
        if (!block) return std::unexpected(block.error());
        // Stops when the library has no more, or when lastNumber did not move past after, so a
        // block that made no progress cannot loop forever.
        if (!block->more || block->lastNumber <= after) break;
        after = block->lastNumber;
        // Progress measures the part of the stretch passed, not the cases found. After a block
        // ending at 5 in the stretch 3..12, it reports 3 of 10.
        if (progress && !progress(after - lo + 1, hi - lo + 1)) return false;
    }
    return true;
}

}  // namespace

LibraryResult<void> ReadListedCases(CaseLibrary& library, const std::vector<int>& numbers,
                                    const std::function<void(int number, const CaseRecord& record)>& each) {
    // No progress is passed, so the listing never stops early and the bool can be dropped.
    const LibraryResult<bool> listed = ListStretch(library, numbers, {}, each);
    if (!listed) return std::unexpected(listed.error());
    return {};
}

LibraryResult<std::optional<CaseGroups>> GroupListedCases(CaseLibrary& library, const std::vector<int>& numbers,
                                                          const GroupingProgress& progress) {
    int lo = INT32_MAX, hi = -1;
    for (int number : numbers)
        if (number >= 0) lo = std::min(lo, number), hi = std::max(hi, number);
    // With no non-negative number, an empty grouping is returned without asking the library.
    if (hi < 0) return std::optional<CaseGroups>(CaseGroups{});
    // Each case keeps the 4-byte number of its category's spelling.
    std::vector<int32_t> spellingOf(static_cast<std::size_t>(hi - lo) + 1, -1);
    std::vector<std::string> spellings;
    std::unordered_map<std::string, int32_t> spellingNumbers;
    const LibraryResult<bool> listed =
        ListStretch(library, numbers, progress, [&](int number, const CaseRecord& record) {
            std::string spelling = gbk::ReadField(record.category);
            // Each distinct spelling gets the next index once and later cases reuse it, so the
            // vector holds 4-byte indexes rather than a string per case.
            auto [it, added] = spellingNumbers.try_emplace(spelling, static_cast<int32_t>(spellings.size()));
            if (added) spellings.push_back(std::move(spelling));
            spellingOf[static_cast<std::size_t>(number - lo)] = it->second;
        });
    if (!listed) return std::unexpected(listed.error());
    // Stopped by the progress: nullopt, which keeps it apart from an empty grouping.
    if (!*listed) return std::optional<CaseGroups>{};

    CaseGroups groups;
    std::vector<int> groupOfSpelling(spellings.size(), -1);
    std::unordered_map<std::string, int> groupOfKey;
    // Walks the caller's list rather than number order, so groups and the cases in them follow
    // list order.
    for (int number : numbers) {
        if (number < lo || number > hi || spellingOf[static_cast<std::size_t>(number - lo)] < 0) continue;
        const int32_t spelling = spellingOf[static_cast<std::size_t>(number - lo)];
        int& group = groupOfSpelling[static_cast<std::size_t>(spelling)];
        // The key lookup runs once per spelling. Spellings with the same CategoryKey share one
        // group, named by the spelling first met in list order.
        if (group < 0) {
            auto [it, added] = groupOfKey.try_emplace(CategoryKey(spellings[spelling]), static_cast<int>(groups.size()));
            if (added) groups.push_back({spellings[spelling], {}});
            group = it->second;
        }
        groups[static_cast<std::size_t>(group)].numbers.push_back(number);
    }
    return std::optional<CaseGroups>(std::move(groups));
}

LibraryResult<std::optional<CaseGroups>> GroupAllCases(CaseLibrary& library, long long total,
                                                       const GroupingProgress& progress) {
    CaseGroups groups;
    std::unordered_map<std::string, std::size_t> groupOfKey;
    long long done = 0;
    bool stopped = false;
    const LibraryResult<StreamTally> streamed = library.Stream(SearchCriteria{}, [&](int number, const CaseRecord& record) {
        // done is counted before the check, so the progress is asked at 4096, 8192 and so on. When
        // it asks to stop, the record in hand is not grouped.
        if (++done % kBlock == 0 && progress && !progress(done, total)) {
            stopped = true;
            return false;
        }
        std::string category = gbk::ReadField(record.category);
        auto [it, added] = groupOfKey.try_emplace(CategoryKey(category), groups.size());
        if (added) groups.push_back({std::move(category), {}});
        groups[it->second].numbers.push_back(number);
        return true;
    });
    if (!streamed) return std::unexpected(streamed.error());
    // Stopped by the progress: nullopt instead of the partial groups.
    if (stopped) return std::optional<CaseGroups>{};
    return std::optional<CaseGroups>(std::move(groups));
}
