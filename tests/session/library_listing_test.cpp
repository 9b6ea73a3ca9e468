// What the case tree reads over a library of either kind: the records of a
// list of numbers and the grouping by category, as the file library's own
// grouping gives them, across blocks of the listing.
#include <gtest/gtest.h>

#include <numeric>

#include "cases/case_groups.h"
#include "cases/library/file_case_library.h"
#include "cases/session/library_listing.h"
#include "engine/base/gbk_codec.h"
#include "tests/common/desk_library.h"
#include "tests/common/temp_folder.h"

namespace {

using Groups = std::vector<std::pair<std::string, std::vector<int32_t>>>;

Groups Flat(const CaseGroups& grouped) {
    Groups groups;
    for (const CaseGroup& g : grouped) groups.emplace_back(g.category, g.numbers);
    return groups;
}

class LibraryListingTest : public ::testing::Test {
protected:
    LibraryListingTest() : library_(FileLibraryAt(folder_.Path("lib/"))) {}

    // Stores cases of these categories, in order, and deletes every fifth.
    void Store(const std::vector<const char*>& categories) {
        for (std::size_t i = 0; i < categories.size(); ++i) {
            CaseRecord record{};
            gbk::WriteField(record.category, categories[i]);
            gbk::WriteField(record.a.name, "甲" + std::to_string(i));
            ASSERT_TRUE(library_->Add(record, "").has_value());
        }
        for (std::size_t i = 4; i < categories.size(); i += 5) ASSERT_TRUE(library_->Delete({static_cast<int>(i)}));
    }
    // The file store's own grouping, for comparison.
    Groups StoreGroups(const std::vector<int>& numbers) {
        MDataBase store;
        EXPECT_TRUE(store.Open(folder_.Path("lib/"), 0));
        return Flat(GroupByCategory(store, numbers).value());
    }

    TempFolder folder_;
    std::unique_ptr<CaseLibrary> library_;
};

TEST_F(LibraryListingTest, GroupsAsTheStoreGroupsItsSlots) {
    std::vector<const char*> categories;
    for (int i = 0; i < 9000; ++i) categories.push_back(i % 3 == 0 ? "朋友" : i % 3 == 1 ? "Client" : "client");
    Store(categories);
    std::vector<int> all(9000);
    std::iota(all.begin(), all.end(), 0);
    const std::vector<std::vector<int>> lists = {
        all,                                   // more than two blocks of the listing
        {8999, 3, 3, 7000, 4, 12, -1, 20000},  // out of order, twice, deleted, outside
        {},
    };
    for (const std::vector<int>& numbers : lists) {
        SCOPED_TRACE(numbers.size());
        const auto groups = GroupListedCases(*library_, numbers);
        ASSERT_TRUE(groups.has_value());
        ASSERT_TRUE(groups->has_value());
        EXPECT_EQ(Flat(**groups), StoreGroups(numbers));
    }
    const auto everything = GroupAllCases(*library_, 9000);
    ASSERT_TRUE(everything.has_value() && everything->has_value());
    EXPECT_EQ(Flat(**everything), StoreGroups(all));
    ASSERT_EQ((*everything)->size(), 2u);
    EXPECT_EQ((*everything)->at(1).category, "Client");  // spelled as its first case

    // Stopped by the progress (the user's cancel) between two blocks.
    const auto stop = [](long long, long long) { return false; };
    EXPECT_EQ(GroupListedCases(*library_, all, stop).value(), std::nullopt);
    EXPECT_EQ(GroupAllCases(*library_, 9000, stop).value(), std::nullopt);
}

TEST_F(LibraryListingTest, ReadsTheLiveCasesOfTheList) {
    Store({"甲", "乙", "丙", "丁", "戊", "己"});
    std::vector<int> read;
    ASSERT_TRUE(ReadListedCases(*library_, {5, 1, 4, 9}, [&](int number, const CaseRecord& record) {
        read.push_back(number);
        EXPECT_EQ(gbk::ReadField(record.a.name), "甲" + std::to_string(number));
    }));
    EXPECT_EQ(read, (std::vector<int>{1, 5}));
}

}  // namespace
