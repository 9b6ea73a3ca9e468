// The data files an export writes in blocks read back by the file library,
// across the boundary between two data files and with numbers passed over.
#include "cases/office/file_store_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cases/MDataBase.h"
#include "cases/store/store_layout.h"
#include "office_server.h"
#include "tests/common/temp_folder.h"

using namespace officetest;

namespace {

TEST(FileStoreWriter, WritesWhatTheFileLibraryReadsAcrossDataFiles) {
    TempFolder folder;
    const std::string program = folder.Path("prog") + "/";
    std::filesystem::create_directories(program + "dat");
    // Numbers passed over at the start, in the middle and just before the
    // second data file begins; the last case lies in the second file.
    const std::set<int> gaps{0, 1, 700, kRecordsPerFile - 1};
    const int last = kRecordsPerFile + 2;
    office::FileStoreWriter writer(program + "dat/bazi");
    for (int n = 0; n <= last; ++n) {
        if (gaps.count(n)) continue;
        CaseRecord r = MakeCase("人" + std::to_string(n));
        r.number = n;
        ASSERT_TRUE(writer.Add(r));
    }
    ASSERT_TRUE(writer.Finish());

    MDataBase store;
    ASSERT_TRUE(store.Open(program, 0, MDataBase::Access::ReadOnly));
    EXPECT_EQ(store.CaseCount(), last + 1);
    int live = 0, deleted = 0;
    store.ReadAllSlots([&](int n, const CaseRecord& r) {
        EXPECT_EQ(r.number, n);
        EXPECT_EQ(r.deleted != 0, gaps.count(n) == 1) << n;
        if (r.deleted) {
            ++deleted;
            return;
        }
        ++live;
        EXPECT_EQ(gbk::ReadField(r.a.name), "人" + std::to_string(n));
    });
    EXPECT_EQ(live, last + 1 - static_cast<int>(gaps.size()));
    EXPECT_EQ(deleted, static_cast<int>(gaps.size()));
}

TEST(FileStoreWriter, NoCaseMakesAnEmptyLibrary) {
    TempFolder folder;
    const std::string program = folder.Path("prog") + "/";
    std::filesystem::create_directories(program + "dat");
    office::FileStoreWriter writer(program + "dat/bazi");
    ASSERT_TRUE(writer.Finish());
    MDataBase store;
    ASSERT_TRUE(store.Open(program, 0, MDataBase::Access::ReadOnly));
    EXPECT_EQ(store.CaseCount(), 0);
}

}  // namespace
