// Grouping listed cases by category for the case tree: categories in the
// order of their first case in the list, cases in list order, letter case
// ignored with the first spelling kept, and deleted slots, numbers outside
// the store and slots no file holds passed over.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cases/case_groups.h"
#include "store_folder.h"

namespace {

using CaseGroupsTest = StoreFolderTest;
using Groups = std::vector<std::pair<std::string, std::vector<int32_t>>>;

Groups Grouped(const MDataBase& store, const std::vector<int>& numbers) {
    Groups groups;
    const std::optional<CaseGroups> grouped = GroupByCategory(store, numbers);
    for (const CaseGroup& g : grouped.value()) groups.emplace_back(g.category, g.numbers);
    return groups;
}

TEST_F(CaseGroupsTest, ListOrderDecidesTheOrderOfCategoriesAndCases) {
    for (const char* category : {"朋友", "客户", "VIP", "朋友", "vip", "客户", "Vip"}) {
        CaseRecord r = MakeCase("某", category);
        store_.AddCase(r);
    }
    ASSERT_TRUE(store_.DeleteCase(5));
    const struct {
        const char* what;
        std::vector<int> numbers;
        Groups expected;
    } cases[] = {
        {"in record order", {0, 1, 2, 3, 4, 5, 6}, {{"朋友", {0, 3}}, {"客户", {1}}, {"VIP", {2, 4, 6}}}},
        {"listed backwards", {6, 5, 4, 3, 2, 1, 0}, {{"Vip", {6, 4, 2}}, {"朋友", {3, 0}}, {"客户", {1}}}},
        {"twice, and outside the store", {-1, 4, 7, 4, 1000}, {{"vip", {4, 4}}}},
        {"only deleted", {5}, {}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Grouped(store_, c.numbers), c.expected) << c.what;
}

TEST_F(CaseGroupsTest, SlotsNoFileHoldsArePassedOver) {
    // The header counts a second file's slots, but that file is missing.
    AddNamed(3);
    std::string first = Bytes(DataPath(0));
    first.replace(0, 20, handbuilt::Header(50002, 0, 0, 2));
    Write(DataPath(0), first);
    EXPECT_EQ(Grouped(store_, {50001, 2, 3, 50000, 0}), (Groups{{"临时保存", {2, 0}}}));
}

TEST_F(CaseGroupsTest, StopsWhenAskedAndReportsTheSlotsToRead) {
    std::string file = handbuilt::Header(5000, 0, 0, 1);
    for (int n = 0; n < 5000; ++n) file += Raw(MakeCase("某"));
    Write(DataPath(0), file);
    long long total = 0, calls = 0;
    const auto stopped = GroupByCategory(store_, {4999, 10}, [&](long long done, long long all) {
        total = all;
        ++calls;
        return done < 4096;
    });
    EXPECT_FALSE(stopped);
    EXPECT_EQ(total, 4990);  // slots 10 … 4999
    EXPECT_EQ(calls, 1);
}

}  // namespace
