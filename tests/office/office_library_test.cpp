/*
 * Tests the office library against the server database of the OfficeTest fixture. Records and
 * their reports come back byte for byte, and text is stored as UTF-8. Each case carries a version:
 * every change raises it, and an overwrite must present the version it read, so a change by
 * another desk is caught. A second OfficeLibrary on the same URI plays that other desk. Deletes
 * and moves keep the numbers, and listing in blocks resumes after the last number handed.
 */
#include "cases/office/office_library.h"

#include <gtest/gtest.h>

#include <vector>

#include "cases/search_criteria.h"
#include "office_server.h"

using namespace officetest;
using office::Outcome;

namespace {

std::vector<int> Listed(office::OfficeLibrary& library, const SearchCriteria& criteria) {
    std::vector<int> numbers;
    library.StreamCases(criteria, [&](int n, const CaseRecord&) { numbers.push_back(n); });
    return numbers;
}

TEST_F(OfficeTest, CaseComesBackByteForByteWithItsReport) {
    CaseRecord stored = MakeCase("張三豐", "婚介");
    // The report mixes RTF escapes with raw GBK bytes; both must survive unchanged.
    const std::string report = "{\\rtf1\\ansi \\'d5\\'c5 \xd5\xc5}";  // escaped and raw GBK
    const int number = library_.AddCase(stored, report);
    ASSERT_EQ(number, 0) << library_.LastError();
    EXPECT_EQ(stored.number, 0);
    // AddCase writes the new number into the record, and the same record added again gets a fresh
    // number.
    EXPECT_EQ(library_.AddCase(stored), 1);

    CaseRecord read;
    int version = 0;
    ASSERT_EQ(library_.ReadCase(0, read, version), Outcome::Done);
    // Reset, because the second AddCase set the number to 1.
    stored.number = 0;
    EXPECT_EQ(Bytes(read), Bytes(stored));
    EXPECT_EQ(version, 1);
    std::string readReport;
    ASSERT_EQ(library_.ReadReport(0, readReport), Outcome::Done);
    EXPECT_EQ(readReport, report);
    EXPECT_EQ(library_.ReadReport(1, readReport), Outcome::Done);
    // A case saved without a report reads back an empty one, with Done rather than Missing.
    EXPECT_EQ(readReport, "");
    EXPECT_EQ(library_.ReadCase(7, read, version), Outcome::Missing);
    EXPECT_EQ(library_.CaseCount(), 2);
}

TEST_F(OfficeTest, TextIsUtf8InTheDatabase) {
    CaseRecord r = MakeCase("李四");
    ASSERT_GE(library_.AddCase(r), 0);
    pqxx::connection c(db_.Uri());
    pqxx::nontransaction tx(c);
    EXPECT_EQ(tx.exec1("SELECT a_name || '|' || a_place || '|' || category FROM marivo.cases")[0].as<std::string>(),
              "李四|浙江-杭州|临时保存");
}

TEST_F(OfficeTest, OverwriteOfACaseAnotherDeskChangedFails) {
    office::OfficeLibrary otherDesk;
    ASSERT_TRUE(otherDesk.Open(db_.Uri()));
    CaseRecord r = MakeCase("王五");
    const int n = library_.AddCase(r);

    CaseRecord mine, theirs;
    int myVersion = 0, theirVersion = 0;
    ASSERT_EQ(library_.ReadCase(n, mine, myVersion), Outcome::Done);
    ASSERT_EQ(otherDesk.ReadCase(n, theirs, theirVersion), Outcome::Done);

    gbk::WriteField(theirs.note, "他们的");
    ASSERT_EQ(otherDesk.OverwriteCase(n, theirs, "", theirVersion), Outcome::Done);
    EXPECT_EQ(theirVersion, 2);

    gbk::WriteField(mine.note, "我的");
    const int readVersion = myVersion;
    EXPECT_EQ(library_.OverwriteCase(n, mine, "", myVersion), Outcome::ChangedElsewhere);
    // A refused overwrite leaves the caller's version as it was, so the caller must read again
    // first.
    EXPECT_EQ(myVersion, readVersion);
    CaseRecord now;
    int version = 0;
    ASSERT_EQ(library_.ReadCase(n, now, version), Outcome::Done);
    EXPECT_EQ(gbk::ReadField(now.note), "他们的");

    // Read again, the overwrite goes through.
    ASSERT_EQ(library_.OverwriteCase(n, mine, "{\\rtf1}", version), Outcome::Done);
    // Each accepted change adds one: 1 at creation, 2 from the other desk, 3 now.
    EXPECT_EQ(version, 3);
    ASSERT_EQ(otherDesk.ReadCase(n, now, version), Outcome::Done);
    EXPECT_EQ(gbk::ReadField(now.note), "我的");

    // A case deleted by the other desk is reported missing, not changed.
    ASSERT_EQ(otherDesk.DeleteCases({n}), Outcome::Done);
    EXPECT_EQ(library_.OverwriteCase(n, mine, "", version), Outcome::Missing);
}

TEST_F(OfficeTest, DeleteAndMoveKeepTheOtherNumbers) {
    for (const char* name : {"甲", "乙", "丙", "丁"}) {
        CaseRecord r = MakeCase(name);
        ASSERT_GE(library_.AddCase(r), 0);
    }
    // Number 9 does not exist and 1 is already deleted, yet both calls report Done.
    ASSERT_EQ(library_.DeleteCases({1, 9}), Outcome::Done);
    ASSERT_EQ(library_.SetCategory({2, 3, 1}, "客户"), Outcome::Done);
    EXPECT_EQ(Listed(library_, SearchCriteria{}), (std::vector<int>{0, 2, 3}));

    CaseRecord r;
    int version = 0;
    ASSERT_EQ(library_.ReadCase(3, r, version), Outcome::Done);
    EXPECT_EQ(gbk::ReadField(r.category), "客户");
    EXPECT_EQ(version, 2);  // a move is a change other desks must notice
    CaseRecord next = MakeCase("戊");
    // Number 1 was deleted, but the next number is still 4.
    EXPECT_EQ(library_.AddCase(next), 4);  // numbers are never handed out twice
}

TEST_F(OfficeTest, ListingInBlocksGoesOnWhereTheLastStopped) {
    for (int i = 0; i < 25; ++i) {
        CaseRecord r = MakeCase("人" + std::to_string(i));
        ASSERT_GE(library_.AddCase(r), 0);
    }
    ASSERT_EQ(library_.DeleteCases({3, 11}), Outcome::Done);
    std::vector<int> seen;
    std::vector<int> blockSizes;
    office::ListedBlock block;
    do {
        // Each block resumes after block.lastNumber of the one before. The 23 live cases come in
        // blocks of 10, 10 and 3, and more is false after the last.
        block = library_.ListCases(block.lastNumber, 10, SearchCriteria{},
                                   [&](int n, const CaseRecord& r) {
                                       EXPECT_EQ(r.number, n);
                                       seen.push_back(n);
                                   });
        ASSERT_FALSE(block.failed);
        blockSizes.push_back(block.handed);
    } while (block.more);
    EXPECT_EQ(blockSizes, (std::vector<int>{10, 10, 3}));
    ASSERT_EQ(seen.size(), 23u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 24);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(OfficeTest, CategoryListIsKeptInOrder) {
    std::vector<std::string> names;
    ASSERT_TRUE(library_.ReadCategories(names));
    EXPECT_TRUE(names.empty());
    ASSERT_TRUE(library_.RewriteCategories({"临时保存", "客户", "Ａ组"}));
    // A rewrite replaces the whole list, so Ａ组 is gone and the new order holds.
    ASSERT_TRUE(library_.RewriteCategories({"客户", "临时保存"}));
    ASSERT_TRUE(library_.ReadCategories(names));
    EXPECT_EQ(names, (std::vector<std::string>{"客户", "临时保存"}));
}

}  // namespace
