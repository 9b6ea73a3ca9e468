// The case store's everyday operations on a real program folder.
#include <unistd.h>

#include <filesystem>

#include "store_folder.h"

namespace {

namespace fs = std::filesystem;

using StoreTest = StoreFolderTest;

// The fixture's SetUp has already opened the store, so the data file must hold only the bare
// 20-byte header built by handbuilt::Header(0, 0, 0, 1), and the report folder bazi_f must already
// exist.
TEST_F(StoreTest, FirstStartCreatesAnEmptyStoreAndTheReportFolder) {
    EXPECT_EQ(Bytes(DataPath(0)), handbuilt::Header(0, 0, 0, 1));
    EXPECT_TRUE(fs::is_directory(folder_ + "bazi_f"));
    EXPECT_EQ(store_.CaseCount(), 0);
    // Opening again leaves the store as it is.
    EXPECT_EQ(AddNamed(1), 0);
    // A count of 1 after the second Open shows that Open keeps an existing header instead of
    // writing a fresh one.
    ASSERT_TRUE(store_.Open(folder_, 0));
    EXPECT_EQ(store_.CaseCount(), 1);
    // Report paths are the program folder plus bazi_f/, the case number and .rtf, so case 17 maps
    // to bazi_f/17.rtf.
    EXPECT_EQ(store_.ReportFile(17), folder_ + "bazi_f/17.rtf");
}

// AddCase ignores the number and deleted fields it is given: it assigns the slot number and clears
// the flag, and writes both back into r (99 becomes 0, 1 becomes 0).
TEST_F(StoreTest, FirstCaseGetsNumberZeroAtOffsetTwenty) {
    CaseRecord r = MakeCase("张三");
    r.number = 99;
    r.deleted = 1;
    ASSERT_EQ(store_.AddCase(r), 0);
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.deleted, 0);

    // One case makes the file 20 header bytes plus one 1256-byte record, and that record is
    // EncodeCase of the already updated r.
    std::string file = Bytes(DataPath(0));
    ASSERT_EQ(file.size(), 20u + 1256u);
    EXPECT_EQ(file.substr(20), Raw(r));
    EXPECT_EQ(Header().slots, 1);

    CaseRecord back{};
    ASSERT_TRUE(store_.ReadCase(0, back));
    EXPECT_EQ(gbk::ReadField(back.a.name), "张三");
    EXPECT_EQ(gbk::ReadField(back.note), "备注:\r\n第二行");
}

// A data file holds 50000 slots. bazi0.dat carries the 20-byte header and slots 0 to 49999, and
// later slots go to bazi1.dat, which has no header of its own.
TEST_F(StoreTest, CaseFiftyThousandStartsTheSecondFile) {
    // A full first file (its records are all zero: live, unnamed).
    Write(DataPath(0), handbuilt::Header(50000, 0, 0, 1));
    // resize_file pads with zero bytes, which read as live, unnamed cases because their deleted
    // byte is 0.
    fs::resize_file(DataPath(0), 20 + 50000ULL * 1256);

    CaseRecord r = MakeCase("第五万");
    ASSERT_EQ(store_.AddCase(r), 50000);
    // 62800020 = 20 + 50000 × 1256, so the first file did not grow.
    EXPECT_EQ(fs::file_size(DataPath(0)), 62800020u);
    EXPECT_EQ(fs::file_size(DataPath(1)), 1256u);
    // With no header in bazi1.dat, its first four bytes are the little-endian number field of case
    // 50000.
    EXPECT_EQ(handbuilt::GetLE(Bytes(DataPath(1)), 0, 4), 50000u);
    RawHeader h = Header();
    EXPECT_EQ(h.slots, 50001);
    EXPECT_EQ(h.files, 2);

    CaseRecord back{};
    ASSERT_TRUE(store_.ReadCase(50000, back));
    EXPECT_EQ(gbk::ReadField(back.a.name), "第五万");
    EXPECT_EQ(store_.AddCase(r), 50001);
    EXPECT_EQ(fs::file_size(DataPath(1)), 2u * 1256u);
}

// Out of range (-1, 3 which equals the count, 1000000), ReadCase returns false and leaves r
// exactly as it was.
TEST_F(StoreTest, ReadCaseRejectsNumbersOutsideTheStore) {
    AddNamed(3);
    ASSERT_TRUE(store_.DeleteCase(1));
    const CaseRecord untouched = MakeCase("原样");
    for (int n : {-1, 3, 1000000}) {
        CaseRecord r = untouched;
        EXPECT_FALSE(store_.ReadCase(n, r)) << n;
        EXPECT_EQ(gbk::ReadField(r.a.name), "原样") << n;
    }
    CaseRecord r = untouched;
    // A deleted slot is different: ReadCase still fills r, with deleted set to 1, but returns
    // false.
    EXPECT_FALSE(store_.ReadCase(1, r));  // deleted: filled, not live
    EXPECT_EQ(gbk::ReadField(r.a.name), "甲1");
    EXPECT_EQ(r.deleted, 1);
    EXPECT_TRUE(store_.ReadCase(2, r));
}

// WriteCase replaces an existing slot in place; it never appends and never changes the count.
TEST_F(StoreTest, WriteCaseOverwritesOnlySlotsOfTheStore) {
    AddNamed(2);
    CaseRecord r{};
    ASSERT_TRUE(store_.ReadCase(1, r));
    gbk::WriteField(r.category, "改过");
    ASSERT_TRUE(store_.WriteCase(1, r));
    CaseRecord back{};
    ASSERT_TRUE(store_.ReadCase(1, back));
    EXPECT_EQ(gbk::ReadField(back.category), "改过");
    EXPECT_EQ(store_.CaseCount(), 2);

    // A slot beyond the store would leave a hole that reads as cases.
    EXPECT_FALSE(store_.WriteCase(2, r));
    // Neither refused write may grow the file beyond its two records.
    EXPECT_FALSE(store_.WriteCase(-1, r));
    EXPECT_EQ(fs::file_size(DataPath(0)), 20u + 2u * 1256u);
}

// Slots are reused once 30 deletions pile up. Deleting 35 down to 7 is 29 deletions, which leaves
// reuse at 0, so case 40 is still appended.
TEST_F(StoreTest, ThirtyDeletionsSwitchToReusingSlotsInAscendingOrder) {
    AddNamed(40);
    // 29 deletions, highest first: new cases are still appended.
    for (int n = 35; n > 6; --n) ASSERT_TRUE(store_.DeleteCase(n));
    EXPECT_EQ(Header().deleted, 29);
    EXPECT_EQ(Header().reuse, 0);
    EXPECT_EQ(AddNamed(1), 40);

    // The 30th switches to reuse.
    ASSERT_TRUE(store_.DeleteCase(3));
    // The 30th deletion, slot 3, sets the reuse flag in the header.
    EXPECT_EQ(Header().reuse, 1);
    std::vector<int> taken;
    for (int i = 0; i < 30; ++i) taken.push_back(AddNamed(1));
    std::vector<int> expected{3};
    for (int n = 7; n <= 35; ++n) expected.push_back(n);
    // Reuse takes the deleted slots lowest first: 3, then 7 to 35. The count stays at 41, which is
    // the 40 first cases plus the one appended.
    EXPECT_EQ(taken, expected);
    RawHeader h = Header();
    EXPECT_EQ(h.deleted, 0);
    // Taking the last deleted slot empties the deleted count and clears the flag, so the next case
    // is appended again.
    EXPECT_EQ(h.reuse, 0);
    EXPECT_EQ(h.slots, 41);

    // Then appending resumes.
    EXPECT_EQ(AddNamed(1), 41);
    CaseRecord r{};
    // A reused slot gets its number rewritten to the slot it occupies.
    ASSERT_TRUE(store_.ReadCase(3, r));
    EXPECT_EQ(r.number, 3);
}

// Deleting only sets the byte at offset 4 of the record, which follows the 4-byte number. A second
// deletion of the same slot is not counted again.
TEST_F(StoreTest, DeleteKeepsTheSlotsBytesAndCountsItOnce) {
    AddNamed(2);
    std::string before = Bytes(DataPath(0));
    ASSERT_TRUE(store_.DeleteCase(0));
    ASSERT_TRUE(store_.DeleteCase(0));
    EXPECT_EQ(Header().deleted, 1);
    std::string after = Bytes(DataPath(0));
    EXPECT_EQ(after[20 + 4], 1);
    // Put the flag byte back so the comparison proves no other record byte changed.
    after[20 + 4] = before[20 + 4];
    EXPECT_EQ(after.substr(20), before.substr(20));
    EXPECT_FALSE(store_.DeleteCase(2));
    EXPECT_FALSE(store_.DeleteCase(-1));
}

// A category's cases renamed or deleted in one go, across both data files:
// live cases change, deleted ones and every other byte stay, and the header
// counts each deletion once.
TEST_F(StoreTest, CategoryOfManyCasesChangesInOneGo) {
    // Fill the first file so that the three added cases land at 50000 to 50002 in bazi1.dat.
    Write(DataPath(0), handbuilt::Header(50000, 0, 0, 1));
    fs::resize_file(DataPath(0), 20 + 50000ULL * 1256);
    AddNamed(3);  // 50000 … 50002 in the second file
    ASSERT_TRUE(store_.DeleteCase(50001));
    const std::string firstBefore = Bytes(DataPath(0));
    const std::string secondBefore = Bytes(DataPath(1));

    char category[15] = {};
    gbk::WriteField(category, "改名");
    const std::vector<int> cases{7, 50000, 50001, 50002};
    ASSERT_TRUE(store_.SetCategory(cases, category));
    for (const int n : {7, 50000, 50002}) {
        CaseRecord r{};
        ASSERT_TRUE(store_.ReadCase(n, r)) << n;
        EXPECT_EQ(gbk::ReadField(r.category), "改名") << n;
    }
    std::string second = Bytes(DataPath(1));
    EXPECT_EQ(second.substr(1256, 1256), secondBefore.substr(1256, 1256));  // the deleted case
    // The category field takes bytes 17 to 31 of a record, matching the 15-byte buffer; the bytes
    // on both sides must be unchanged.
    EXPECT_EQ(second.substr(0, 17), secondBefore.substr(0, 17));
    EXPECT_EQ(second.substr(32, 1256 - 32), secondBefore.substr(32, 1256 - 32));
    EXPECT_FALSE(store_.SetCategory({50003}, category));  // beyond the store
    // The header of the first file stays the same across the renames and the refused call.
    EXPECT_EQ(Bytes(DataPath(0)).substr(0, 20), firstBefore.substr(0, 20));

    ASSERT_TRUE(store_.DeleteCases(cases));
    // Only 7, 50000 and 50002 were live, so the count goes from 1 to 4.
    EXPECT_EQ(Header().deleted, 4);  // 50001 was deleted and counted already
    for (const int n : cases) {
        CaseRecord r{};
        EXPECT_FALSE(store_.ReadCase(n, r)) << n;
    }
    CaseRecord untouched{};
    EXPECT_TRUE(store_.ReadCase(8, untouched));
    // The -1 entry makes DeleteCases return false, yet entry 1 is deleted and counted anyway.
    EXPECT_FALSE(store_.DeleteCases({1, -1}));
    EXPECT_EQ(Header().deleted, 5);  // 1 is deleted all the same
}

TEST_F(StoreTest, DeleteAllRemovesDataAndReportsAndTheNextOpenStartsAfresh) {
    AddNamed(3);
    // A stale bazi1.dat that the header never counted is removed too.
    Write(DataPath(1), "stale");
    Write(store_.ReportFile(0), "{\\rtf1 }");
    // Only the store's own reports are removed; other files in bazi_f stay.
    Write(folder_ + "bazi_f/notes.txt", "kept");
    ASSERT_TRUE(store_.DeleteAll());
    EXPECT_FALSE(fs::exists(DataPath(0)));
    EXPECT_FALSE(fs::exists(DataPath(1)));
    EXPECT_FALSE(fs::exists(store_.ReportFile(0)));
    EXPECT_TRUE(fs::exists(folder_ + "bazi_f/notes.txt"));
    EXPECT_EQ(store_.CaseCount(), 0);
    CaseRecord r = MakeCase("无处");
    EXPECT_FALSE(store_.AddCase(r));  // no store until the program starts again

    ASSERT_TRUE(store_.Open(folder_, 0));
    EXPECT_EQ(Bytes(DataPath(0)), handbuilt::Header(0, 0, 0, 1));
}

// The second export overwrites the files copied by the first and leaves no bazi0.dat.part behind.
TEST_F(StoreTest, ExportCreatesTheReportFolderAndOverwritesTheSecondTime) {
    AddNamed(2);
    Write(store_.ReportFile(1), "{\\rtf1 one}");
    std::string target = root_.Path("backup") + "/";

    TransferResult first = store_.ExportTo(target);
    EXPECT_EQ(first.status, TransferStatus::Done);
    EXPECT_EQ(first.dataFiles, 1);
    EXPECT_EQ(first.reportFiles, 1);
    EXPECT_EQ(Bytes(target + "bazi0.dat"), Bytes(DataPath(0)));
    EXPECT_EQ(Bytes(target + "bazi_f/1.rtf"), "{\\rtf1 one}");

    AddNamed(1);
    Write(store_.ReportFile(1), "{\\rtf1 two}");
    TransferResult second = store_.ExportTo(target);
    EXPECT_EQ(second.status, TransferStatus::Done);
    EXPECT_EQ(Bytes(target + "bazi0.dat"), Bytes(DataPath(0)));
    EXPECT_EQ(Bytes(target + "bazi_f/1.rtf"), "{\\rtf1 two}");
    EXPECT_FALSE(fs::exists(target + "bazi0.dat.part"));
}

// Stopped half-way, an export into a new folder takes back what it copied;
// into a folder that held files (it has replaced some of them) it runs on.
TEST_F(StoreTest, StoppedExportLeavesANewFolderEmptyAndAFullOneComplete) {
    AddNamed(2);
    for (int n : {0, 1}) Write(store_.ReportFile(n), "{\\rtf1 " + std::to_string(n) + "}");
    const std::string before = Bytes(DataPath(0));
    int asked = 0;
    // The callback returns false on its first two calls and true from the third call on.
    const auto stopAtTheSecondFile = [&] { return ++asked > 2; };

    const std::string fresh = root_.Path("fresh") + "/";
    EXPECT_EQ(store_.ExportTo(fresh, stopAtTheSecondFile).status, TransferStatus::Stopped);
    EXPECT_TRUE(fs::is_directory(fresh));
    // The new folder is kept but emptied of everything the export had copied.
    EXPECT_TRUE(fs::is_empty(fresh));

    const std::string full = root_.Path("full") + "/";
    fs::create_directories(full);
    Write(full + "notes.txt", "kept");
    asked = 0;
    TransferResult result = store_.ExportTo(full, stopAtTheSecondFile);
    // In a folder that already held files, the same callback no longer stops the export, and the
    // other files stay.
    EXPECT_EQ(result.status, TransferStatus::Done);
    EXPECT_EQ(result.reportFiles, 2);
    EXPECT_EQ(Bytes(full + "notes.txt"), "kept");
    EXPECT_EQ(Bytes(DataPath(0)), before);
}

TEST_F(StoreTest, ExportRefusesTheProgramsOwnFolders) {
    AddNamed(1);
    std::string before = Bytes(DataPath(0));
    for (const std::string& own : {folder_ + "dat", folder_, folder_ + "./dat/"})
        EXPECT_EQ(store_.ExportTo(own).status, TransferStatus::OwnStore) << own;
    EXPECT_EQ(Bytes(DataPath(0)), before);
}

TEST_F(StoreTest, ImportAfterClearingBringsBackTheExportedStore) {
    AddNamed(3);
    ASSERT_TRUE(store_.DeleteCase(1));
    Write(store_.ReportFile(2), "{\\rtf1 two}");
    std::string backup = root_.Path("backup") + "/";
    ASSERT_EQ(store_.ExportTo(backup).status, TransferStatus::Done);
    std::string exported = Bytes(DataPath(0));

    // Another program folder with cases of its own.
    MDataBase other;
    std::string otherFolder = root_.Path("other") + "/";
    ASSERT_TRUE(other.Open(otherFolder, 0));
    CaseRecord r = MakeCase("别人");
    other.AddCase(r);
    Write(other.ReportFile(0), "old");

    // The source is checked before the target is cleared, so a bad backup is found while the old
    // cases still exist.
    ASSERT_EQ(other.CheckImportSource(backup + "bazi0.dat"), TransferStatus::Done);
    ASSERT_TRUE(other.DeleteAll());
    TransferResult result = other.ImportFrom(backup + "bazi0.dat");
    EXPECT_EQ(result.status, TransferStatus::Done);
    EXPECT_EQ(result.dataFiles, 1);
    EXPECT_EQ(result.reportFiles, 1);
    EXPECT_EQ(Bytes(otherFolder + "dat/bazi0.dat"), exported);
    // Report 0 belonged to the cleared store and does not come back; only the exported report 2 is
    // copied.
    EXPECT_FALSE(fs::exists(other.ReportFile(0)));
    EXPECT_EQ(Bytes(other.ReportFile(2)), "{\\rtf1 two}");
    EXPECT_EQ(other.CaseCount(), 3);
    CaseRecord back{};
    // Case 1 was deleted before the export and is still deleted after the import.
    EXPECT_FALSE(other.ReadCase(1, back));
    EXPECT_TRUE(other.ReadCase(2, back));
}

TEST_F(StoreTest, ImportRefusesTheOwnStoreAndFilesWithoutAHeader) {
    AddNamed(2);
    std::string own = DataPath(0);
    EXPECT_EQ(store_.CheckImportSource(own), TransferStatus::OwnStore);
    // Also after the store was cleared, when the source is already gone.
    ASSERT_TRUE(store_.DeleteAll());
    // The own-store check still works when the source file is gone.
    EXPECT_EQ(store_.ImportFrom(own).status, TransferStatus::OwnStore);
    // A stale bazi0.dat in the program folder itself would copy the reports onto themselves.
    Write(folder_ + "bazi0.dat", handbuilt::Header(0, 0, 0, 1));
    EXPECT_EQ(store_.ImportFrom(folder_ + "bazi0.dat").status, TransferStatus::OwnStore);

    std::string elsewhere = root_.Path("x");
    fs::create_directories(elsewhere);
    Write(elsewhere + "/bazi0.dat", "short");
    // Five bytes is shorter than the 20-byte header, so this file is not a store.
    EXPECT_EQ(store_.ImportFrom(elsewhere + "/bazi0.dat").status, TransferStatus::NoStore);
    EXPECT_EQ(store_.ImportFrom(elsewhere + "/missing.dat").status, TransferStatus::NoStore);
    // None of the refused imports created a data file in the cleared store.
    EXPECT_FALSE(fs::exists(DataPath(0)));
}

TEST_F(StoreTest, ImportRefusesAHeaderWhoseDataFilesAreMissing) {
    AddNamed(1);
    const std::string before = Bytes(DataPath(0));
    std::string source = root_.Path("src") + "/";
    fs::create_directories(source);
    std::string header = handbuilt::Header(150000, 0, 0, 3);
    // The header promises three files of 50000 slots each, which is 62,800,000 bytes per file.
    Write(source + "bazi0.dat", header + std::string(50000 * 1256, '\0'));
    Write(source + "bazi2.dat", std::string(50000 * 1256, '\0'));  // bazi1.dat is missing

    EXPECT_EQ(store_.ImportFrom(source + "bazi0.dat").status, TransferStatus::NoStore);
    // The refusal comes before anything in the store is touched.
    EXPECT_EQ(Bytes(DataPath(0)), before);
}

}  // namespace
