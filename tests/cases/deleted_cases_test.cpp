// Taking a delete back: the store's slots live again with the bytes they
// kept, a case whose slot a new case took is stored anew, and the settings'
// category list is brought up to the categories of an imported library.
#include "cases/deleted_cases.h"
#include "cases/category_list.h"
#include "cases/stored_categories.h"

#include "store_folder.h"

namespace {

class DeletedCasesTest : public StoreFolderTest {
protected:
    DeletedCase Deleted(int number, const char* report = nullptr) {
        DeletedCase d;
        d.number = number;
        EXPECT_TRUE(store_.ReadCase(number, d.record));
        if (report) d.report = report;
        EXPECT_TRUE(store_.DeleteCase(number));
        return d;
    }
};

TEST_F(DeletedCasesTest, RestoreCasesUndoesDeleteCases) {
    AddNamed(4);
    const std::string before = Bytes(DataPath(0));
    ASSERT_TRUE(store_.DeleteCases({1, 2}));
    EXPECT_EQ(Header().deleted, 2);
    ASSERT_TRUE(store_.RestoreCases({1, 2, 3}));  // 3 is live and stays as it is
    EXPECT_EQ(Bytes(DataPath(0)), before);        // every byte back, the header's count too
    CaseRecord r;
    EXPECT_TRUE(store_.ReadCase(2, r));
    EXPECT_EQ(gbk::ReadField(r.a.name), "甲2");
    EXPECT_FALSE(store_.RestoreCases({99}));  // no such slot
}

TEST_F(DeletedCasesTest, RestoreDeletedBringsCasesBackUnderTheirNumbers) {
    AddNamed(3);
    DeletedGroup group = {Deleted(0, "{\\rtf1 零}"), Deleted(2)};
    const std::vector<RestoredCase> back = RestoreDeleted(store_, group).value();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].number, 0);
    EXPECT_EQ(back[1].number, 2);
    EXPECT_EQ(Header().deleted, 0);
    EXPECT_EQ(Bytes(store_.ReportFile(0)), "{\\rtf1 零}");
    EXPECT_FALSE(fileutil::Exists(store_.ReportFile(2)));  // it kept no report: none is written
}

TEST_F(DeletedCasesTest, ACaseWhoseSlotWasTakenIsStoredAnew) {
    // Past the threshold the store reuses deleted slots: slot 0 goes to a new case.
    AddNamed(MDataBase::kReuseThreshold + 1);
    DeletedGroup first = {Deleted(0, "report of 0")};
    std::vector<int> others;
    for (int n = 1; n < MDataBase::kReuseThreshold; ++n) others.push_back(n);
    ASSERT_TRUE(store_.DeleteCases(others));
    CaseRecord newcomer = MakeCase("新人");
    ASSERT_EQ(store_.AddCase(newcomer), 0);

    const std::vector<RestoredCase> back = RestoreDeleted(store_, first).value();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NE(back[0].number, 0);
    CaseRecord r;
    ASSERT_TRUE(store_.ReadCase(back[0].number, r));
    EXPECT_EQ(gbk::ReadField(r.a.name), "甲0");
    ASSERT_TRUE(store_.ReadCase(0, r));
    EXPECT_EQ(gbk::ReadField(r.a.name), "新人");  // the newcomer keeps its slot
    EXPECT_EQ(Bytes(store_.ReportFile(back[0].number)), "report of 0");
}

TEST_F(DeletedCasesTest, TheLastGroupComesBackFirstAndTheOldestGo) {
    DeletedCases kept(2);
    EXPECT_TRUE(kept.Empty());
    for (int n : {1, 2, 3}) kept.Remember({DeletedCase{n, {}, std::nullopt}});
    kept.Remember({});  // a delete that took nothing is no step back
    EXPECT_EQ(kept.TakeLast().front().number, 3);
    EXPECT_EQ(kept.TakeLast().front().number, 2);
    EXPECT_TRUE(kept.Empty());
    EXPECT_TRUE(kept.TakeLast().empty());
}

TEST_F(DeletedCasesTest, TheCategoryListNamesEveryCategoryOfTheLibrary) {
    for (const char* category : {"同事", "Friends", "同学", "friends", "同事"}) {
        CaseRecord c = MakeCase("某", category);
        store_.AddCase(c);
    }
    CaseRecord gone = MakeCase("某", "旧类");
    store_.DeleteCase(store_.AddCase(gone).value());
    EXPECT_EQ(StoredCategories(store_), (std::vector<std::string>{"同事", "Friends", "同学"}));

    const std::string path = folder_ + "dat/bzinit.ini";
    Write(path, gbk::FromUtf8("[classes]\r\ncount=2\r\n1=亲戚\r\n2=FRIENDS\r\n"));
    IniFile ini(path);
    ASSERT_TRUE(ListCategories(ini, StoredCategories(store_)));
    EXPECT_EQ(ReadCategoryList(ini, ""), (std::vector<std::string>{"亲戚", "FRIENDS", "同事", "同学"}));
}

}  // namespace
