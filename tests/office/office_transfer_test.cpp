// Moving a file library into an office database and back out again.
#include "cases/office/office_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <poll.h>

#include "engine/base/ini_file.h"
#include "office_server.h"
#include "tests/common/temp_folder.h"

using namespace officetest;
using office::Outcome;

namespace {

// The file library built in SetUp has 40 slots. With 5 and 39 deleted, 38 cases stay live, and the
// even numbers 0 to 38 give the 20 reports the import counts.
constexpr int kFileCases = 40;

// A program folder whose library has 40 slots: 5 and 39 deleted, reports for
// the even numbers, and a category list of its own.
class TransferTest : public OfficeTest {
protected:
    // Case i gets category 临时保存 when i is a multiple of 3 (0, 3, 6, …) and 客户 otherwise, male set
    // from i % 2, and year 1950 + i. A report file is written only for even i, and bzinit.ini gets
    // its own two-entry category list.
    void SetUp() override {
        OfficeTest::SetUp();
        program_ = folder_.Path("prog") + "/";
        ASSERT_TRUE(files_.Open(program_, 0));
        for (int i = 0; i < kFileCases; ++i) {
            CaseRecord r = MakeCase("文" + std::to_string(i), i % 3 ? "客户" : "临时保存", i % 2, 1950 + i);
            // AddCase must hand out number i, so slot numbers equal the loop index; later checks
            // rely on 12 having a report and 13 having none.
            ASSERT_EQ(files_.AddCase(r), i);
            if (i % 2 == 0) ASSERT_TRUE(fileutil::WriteAtomically(files_.ReportFile(i), Report(i)));
        }
        ASSERT_TRUE(files_.DeleteCases({5, 39}));
        IniFile ini(program_ + "dat/bzinit.ini");
        ASSERT_TRUE(ini.WriteInteger("classes", "count", 2));
        ASSERT_TRUE(ini.WriteString("classes", "1", "客户"));
        ASSERT_TRUE(ini.WriteString("classes", "2", "临时保存"));
    }

    // The report holds its case number, so a report read back shows which case it belongs to. Its
    // raw bytes must come through import and export exactly as written.
    static std::string Report(int n) { return "{\\rtf1\\ansi \xd5\xc5 " + std::to_string(n) + "}"; }

    // Every live case of the office library by number, as file bytes.
    std::map<int, std::string> OfficeCases() {
        std::map<int, std::string> cases;
        // Empty criteria put no condition on the stream, so every live case is taken. Each case is
        // mapped to its file encoding, making it directly comparable with FileCases.
        library_.StreamCases(SearchCriteria{}, [&](int n, const CaseRecord& r) { cases[n] = Bytes(r); });
        return cases;
    }

    // Walks every slot and drops the ones flagged deleted, so both maps hold live cases only,
    // keyed by number.
    static std::map<int, std::string> FileCases(const MDataBase& store) {
        std::map<int, std::string> cases;
        store.ReadAllSlots([&](int n, const CaseRecord& r) {
            if (!r.deleted) cases[n] = Bytes(r);
        });
        return cases;
    }

    TempFolder folder_;
    std::string program_;
    MDataBase files_;
};

TEST_F(TransferTest, ImportKeepsNumbersReportsAndCategories) {
    CaseRecord old = MakeCase("旧");
    // The office library starts with a case of its own at number 0, so the import has something to
    // replace.
    ASSERT_EQ(library_.AddCase(old), 0);

    // Only the even numbers have reports: taken when allowed, as by the file library.
    EXPECT_EQ(office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat").status, TransferStatus::Partial);
    EXPECT_EQ(OfficeCases().size(), 1u);
    const office::OfficeTransfer t = office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat", {}, true);
    ASSERT_EQ(t.status, TransferStatus::Done) << library_.LastError();
    // 40 slots less the deleted 5 and 39 leave 38 cases. Both deleted numbers are odd, so all 20
    // even reports are taken.
    EXPECT_EQ(t.cases, kFileCases - 2);
    EXPECT_EQ(t.reports, kFileCases / 2);
    // Equal maps show that file case 0 replaced the office's own case 0 instead of sitting beside
    // it.
    EXPECT_EQ(OfficeCases(), FileCases(files_));  // the old case is gone, numbers kept

    std::string report;
    ASSERT_EQ(library_.ReadReport(12, report), Outcome::Done);
    EXPECT_EQ(report, Report(12));
    std::vector<std::string> names;
    ASSERT_TRUE(library_.ReadCategories(names));
    EXPECT_EQ(names, (std::vector<std::string>{"客户", "临时保存"}));
    CaseRecord next = MakeCase("新");
    // Slot 39 was deleted, yet the next number is 40: numbering continues after the highest slot
    // the files used, not after the highest live case.
    EXPECT_EQ(library_.AddCase(next), kFileCases);  // after every slot the files handed out
}

// A program folder keeps its reports in its own bazi_f/, not beside dat/:
// with every live case's report there, nothing is missing.
TEST_F(TransferTest, ProgramFolderWithEveryReportIsTakenWhole) {
    // Reports are written for every odd number too, including the deleted 5 and 39. Yet the import
    // counts 38 reports, one per live case, so the deleted slots' reports are not taken.
    for (int i = 1; i < kFileCases; i += 2)
        ASSERT_TRUE(fileutil::WriteAtomically(files_.ReportFile(i), Report(i)));
    // The inspection alone already reports Done, finding nothing missing, before the import runs
    // without the allowance for missing reports.
    EXPECT_EQ(office::InspectFileLibrary(program_ + "dat/bazi0.dat").status, TransferStatus::Done);
    const office::OfficeTransfer t = office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat");
    ASSERT_EQ(t.status, TransferStatus::Done) << library_.LastError();
    EXPECT_EQ(t.reports, kFileCases - 2);
}

TEST_F(TransferTest, ExportWritesAFileLibraryWithTheSameNumbers) {
    ASSERT_EQ(office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat", {}, true).status, TransferStatus::Done);
    // Deleting case 0 after the import leaves 37 live cases to export.
    ASSERT_EQ(library_.DeleteCases({0}), Outcome::Done);
    // The export folder is made the dat/ of a program folder, to read it back.
    const std::string exported = folder_.Path("copy") + "/";
    const office::OfficeTransfer t = office::ExportFileLibrary(library_, exported + "dat");
    ASSERT_EQ(t.status, TransferStatus::Done);
    EXPECT_EQ(t.cases, kFileCases - 3);

    MDataBase copy;
    // The copy is opened read-only with copy/ as its program folder, so the check cannot alter
    // what the export wrote.
    ASSERT_TRUE(copy.Open(exported, 0, MDataBase::Access::ReadOnly));
    std::map<int, std::string> expected = FileCases(files_);
    expected.erase(0);
    EXPECT_EQ(FileCases(copy), expected);
    std::string report;
    // Reports land as bazi_f/<number>.rtf under the exported dat folder. 13 never had a report and
    // 0 was deleted, so neither file exists.
    ASSERT_TRUE(fileutil::ReadAll(exported + "dat/bazi_f/12.rtf", report));
    EXPECT_EQ(report, Report(12));
    EXPECT_FALSE(fileutil::Exists(exported + "dat/bazi_f/13.rtf"));
    EXPECT_FALSE(fileutil::Exists(exported + "dat/bazi_f/0.rtf"));
    // Nothing of the staging is left beside the folder.
    int entries = 0;
    // Counting the temporary root's entries shows the export left no staging file or folder beside
    // its target.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_.Root())) ++entries;
    EXPECT_EQ(entries, 2);  // prog/ and copy/
}

TEST_F(TransferTest, ImportThatDoesNotFinishChangesNothing) {
    CaseRecord old = MakeCase("旧");
    ASSERT_EQ(library_.AddCase(old), 0);
    ASSERT_TRUE(library_.RewriteCategories({"旧类"}));
    const std::map<int, std::string> before = OfficeCases();

    std::filesystem::create_directories(folder_.Path("other"));
    ASSERT_TRUE(fileutil::WriteAtomically(folder_.Path("other/bazi0.dat"), "not a case store"));
    // A file that is not a case store is refused as NoStore before anything in the office library
    // is touched.
    EXPECT_EQ(office::ImportFileLibrary(library_, folder_.Path("other/bazi0.dat")).status, TransferStatus::NoStore);

    int seen = 0;
    // The callback answers true from its 11th call onward, so the import stops partway and must
    // leave cases, categories and numbering as they were.
    const auto stopped = [&] { return ++seen > 10; };
    EXPECT_EQ(office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat", stopped, true).status,
              TransferStatus::Stopped);

    EXPECT_EQ(OfficeCases(), before);
    std::vector<std::string> names;
    ASSERT_TRUE(library_.ReadCategories(names));
    EXPECT_EQ(names, (std::vector<std::string>{"旧类"}));
    CaseRecord next = MakeCase("新");
    // The next number is still 1, so the stopped import did not move the sequence past the single
    // old case.
    EXPECT_EQ(library_.AddCase(next), 1);
}

TEST(OfficeImportFault, ServerStoppedInTheMiddleLeavesTheOldLibrary) {
    PrivateServer server;
    TempFolder folder;
    MDataBase files;
    ASSERT_TRUE(files.Open(folder.Path("prog") + "/", 0));
    // 500 cases give the import enough work for the server to be halted in its middle.
    for (int i = 0; i < 500; ++i) {
        CaseRecord r = MakeCase("文" + std::to_string(i));
        ASSERT_TRUE(files.AddCase(r));
    }
    {
        FreshDatabase db(server.Folder());
        office::OfficeLibrary library;
        ASSERT_TRUE(library.Open(db.Uri())) << library.LastError();
        for (const char* name : {"甲", "乙", "丙"}) {
            CaseRecord r = MakeCase(name);
            ASSERT_GE(library.AddCase(r), 0);
        }

        int seen = 0;
        // Halted after some of the cases have reached the server.
        const auto haltAtThe300th = [&] {
            // The callback always returns false, so the import ends only through the lost server,
            // which must give Failed rather than Stopped.
            if (++seen == 300) EXPECT_TRUE(server.Halt());
            return false;
        };
        const office::OfficeTransfer t =
            office::ImportFileLibrary(library, folder.Path("prog") + "/dat/bazi0.dat", haltAtThe300th, true);
        EXPECT_EQ(t.status, TransferStatus::Failed);
        EXPECT_FALSE(library.LastError().empty());

        // Once the server resumes, the same object streams again and finds only the three cases it
        // held before: none of the imported cases stayed.
        ASSERT_TRUE(server.Resume());
        // The same library object reconnects by itself.
        std::vector<std::string> names;
        EXPECT_EQ(library.StreamCases(SearchCriteria{},
                                      [&](int, const CaseRecord& r) { names.push_back(gbk::ReadField(r.a.name)); }),
                  3)
            << library.LastError();
        EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙", "丙"}));
    }
}

}  // namespace

namespace {

TEST(OfficeServerFault, SaveWhileTheServerIsDownFailsAndTheNextOneReconnects) {
    PrivateServer server;
    FreshDatabase db(server.Folder());
    office::OfficeLibrary library;
    ASSERT_TRUE(library.Open(db.Uri())) << library.LastError();
    CaseRecord r = MakeCase("甲");
    ASSERT_EQ(library.AddCase(r), 0);
    int version = 0;
    ASSERT_EQ(library.ReadCase(0, r, version), Outcome::Done);

    ASSERT_TRUE(server.Halt());
    CaseRecord lost = MakeCase("乙");
    // A failed add returns -1 and sets both LastError and LastFailure, here Lost.
    EXPECT_EQ(library.AddCase(lost), -1);
    EXPECT_FALSE(library.LastError().empty());
    EXPECT_EQ(library.LastFailure(), office::Failure::Lost);
    EXPECT_EQ(library.OverwriteCase(0, r, "", version), Outcome::Failed);
    // The failed overwrite leaves version at 1. The retry after resuming passes that same value
    // and succeeds.
    EXPECT_EQ(version, 1);

    ASSERT_TRUE(server.Resume());
    EXPECT_EQ(library.OverwriteCase(0, r, "", version), Outcome::Done) << library.LastError();
    // After a crash the server's sequence may skip numbers it had logged
    // ahead; it never hands one out twice.
    EXPECT_GT(library.AddCase(lost), 0);
    // The count is 2, so the add that failed while the server was down left no case behind.
    EXPECT_EQ(library.CaseCount(), 2);
}

}  // namespace

namespace {

TEST_F(TransferTest, AnImportTellsTheOtherDesksThatEverythingChanged) {
    office::OfficeLibrary otherDesk;
    ASSERT_TRUE(otherDesk.Open(db_.Uri())) << otherDesk.LastError();
    ASSERT_EQ(office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat", {}, true).status, TransferStatus::Done);
    // The notice passes through the server, so the other desk's socket is polled for up to five
    // seconds before its changes are taken.
    pollfd watched{otherDesk.ChangeSocket(), POLLIN, 0};
    ASSERT_EQ(poll(&watched, 1, 5000), 1);
    // An import reaches the other desk as kEveryCase rather than as a list of numbers, and the
    // importing desk hears nothing of its own import.
    EXPECT_EQ(otherDesk.TakeChangedCases(), std::vector<int>{office::kEveryCase});
    EXPECT_EQ(library_.TakeChangedCases(), std::vector<int>{});
}

}  // namespace

namespace {

TEST_F(TransferTest, ExportTellsItsProgressAndAStoppedOneLeavesNothing) {
    ASSERT_EQ(office::ImportFileLibrary(library_, program_ + "dat/bazi0.dat", {}, true).status, TransferStatus::Done);
    const std::string target = folder_.Path("copy");
    std::vector<std::pair<int, int>> told;
    const auto progress = [&](int done, int total) { told.emplace_back(done, total); };
    // Stopped while reading the cases, and while the files are copied.
    for (int stopAt : {1, 2}) {
        int asked = 0;
        const office::OfficeTransfer t =
            office::ExportFileLibrary(library_, target, [&] { return ++asked >= stopAt; }, progress);
        EXPECT_EQ(t.status, TransferStatus::Stopped) << stopAt;
        EXPECT_TRUE(!std::filesystem::exists(target) || std::filesystem::is_empty(target)) << stopAt;
        int entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_.Root())) ++entries;
        EXPECT_LE(entries, 2) << stopAt;  // prog/ and perhaps the empty copy/
    }
    told.clear();
    const office::OfficeTransfer t = office::ExportFileLibrary(library_, target, [] { return false; }, progress);
    ASSERT_EQ(t.status, TransferStatus::Done);
    ASSERT_FALSE(told.empty());
    // The first progress report is (0, 38): nothing done yet, out of the 38 live cases the import
    // brought in.
    EXPECT_EQ(told.front(), std::make_pair(0, kFileCases - 2));
}

}  // namespace
