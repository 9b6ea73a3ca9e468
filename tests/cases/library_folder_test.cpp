// Exports and backups that record what they hold, and the import that
// takes only a whole one: a copy cut off midway, or one whose files no
// longer match its record, is refused naming what is missing; a folder of
// an earlier version (no record) is taken when every live case has its
// report, else only with the user's agreement, without what it lacks.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "cases/store/library_folder.h"
#include "cases/store_backup.h"
#include "store_folder.h"

namespace {

namespace fs = std::filesystem;

// store_ holds three cases with reports "report 0" to "report 2" and is the library exported;
// importer_, opened on other_, is the library that imports and starts with one case of its own.
class LibraryFolderTest : public StoreFolderTest {
protected:
    void SetUp() override {
        StoreFolderTest::SetUp();
        AddNamed(3);
        for (int n = 0; n < 3; ++n) Write(store_.ReportFile(n), "report " + std::to_string(n));
        // The library that imports: one case of its own, with its report.
        other_ = root_.Path("other") + "/";
        fs::create_directories(other_);
        ASSERT_TRUE(importer_.Open(other_, 0));
        CaseRecord own = MakeCase("旧");
        ASSERT_EQ(importer_.AddCase(own), 0);
        Write(importer_.ReportFile(0), "own report");
    }

    // Every call exports into the same folder; the test stops on nothing but expects ExportTo to
    // report Done.
    std::string Export() {
        const std::string folder = root_.Path("export") + "/";
        EXPECT_EQ(store_.ExportTo(folder).status, TransferStatus::Done);
        return folder;
    }

    // Whether the importing library is still its own old one.
    bool ImporterUnchanged() {
        // A refused import must leave both the importer's single case and its report text.
        return importer_.CaseCount() == 1 && Bytes(importer_.ReportFile(0)) == "own report";
    }

    std::string other_;
    MDataBase importer_;
};

// A finished export leaves no unfinished marker, and its contents record counts one data file and
// three reports, matching what the import then copies.
TEST_F(LibraryFolderTest, ExportRecordsWhatItHoldsAndImportsWhole) {
    const std::string folder = Export();
    EXPECT_FALSE(fs::exists(folder + libraryfolder::kUnfinishedFile));
    libraryfolder::Contents contents;
    ASSERT_TRUE(libraryfolder::Parse(Bytes(folder + libraryfolder::kContentsFile), contents));
    EXPECT_EQ(contents.dataFiles, 1);
    EXPECT_EQ(contents.reports, 3);

    const ImportCheck check = importer_.InspectImportSource(folder + "bazi0.dat");
    EXPECT_EQ(check.status, TransferStatus::Done);
    const TransferResult result = importer_.ImportFrom(folder + "bazi0.dat");
    EXPECT_EQ(result.status, TransferStatus::Done);
    EXPECT_EQ(result.reportFiles, 3);
    EXPECT_EQ(importer_.CaseCount(), 3);
    EXPECT_EQ(Bytes(importer_.ReportFile(2)), "report 2");
}

// One spoiled export: spoil alters the folder after a finished export, and missing and damaged are
// the exact lists the inspection must name.
struct Spoiled {
    const char* what;
    std::function<void(const std::string& folder)> spoil;
    TransferStatus expected;
    std::vector<std::string> missing;
    std::vector<std::string> damaged;
};

TEST_F(LibraryFolderTest, ACopyCutOffOrChangedIsRefusedNamingWhatIsWrong) {
    // Folders with a contents record give Unfinished when anything disagrees with it; only folders
    // without one give Partial or Done, depending on whether every live case has its report.
    const std::vector<Spoiled> cases = {
        {"marked unfinished (a kill while it was written)",
         [](const std::string& f) { Write(f + libraryfolder::kUnfinishedFile, "123\n"); }, TransferStatus::Unfinished,
         {}, {}},
        {"a recorded report missing", [](const std::string& f) { fs::remove(f + "bazi_f/1.rtf"); },
         TransferStatus::Unfinished, {"bazi_f/1.rtf"}, {}},
        {"a report changed after the export", [](const std::string& f) { Write(f + "bazi_f/2.rtf", "report 9"); },
         TransferStatus::Unfinished, {}, {"bazi_f/2.rtf"}},
        {"a data file changed after the export",
         [](const std::string& f) {
             std::string bytes = Bytes(f + "bazi0.dat");
             // Flipping one bit keeps the file's size, so only the record's check of the contents,
             // not its length, can notice the change.
             bytes[30] ^= 1;
             Write(f + "bazi0.dat", bytes);
         },
         TransferStatus::Unfinished, {}, {"bazi0.dat"}},
        {"a record that is no record", [](const std::string& f) { Write(f + libraryfolder::kContentsFile, "junk"); },
         TransferStatus::Unfinished, {}, {libraryfolder::kContentsFile}},
        {"an old folder without a record, a live case's report missing",
         [](const std::string& f) {
             // Without the record the folder counts as an earlier version; the missing report of
             // live case 0 makes it Partial and names the file in missing.
             fs::remove(f + libraryfolder::kContentsFile);
             fs::remove(f + "bazi_f/0.rtf");
         },
         TransferStatus::Partial, {"bazi_f/0.rtf"}, {}},
        {"an old folder without a record, every report there",
         [](const std::string& f) { fs::remove(f + libraryfolder::kContentsFile); }, TransferStatus::Done, {}, {}},
    };
    for (const Spoiled& c : cases) {
        const std::string folder = Export();
        c.spoil(folder);
        const ImportCheck check = importer_.InspectImportSource(folder + "bazi0.dat");
        EXPECT_EQ(check.status, c.expected) << c.what;
        EXPECT_EQ(check.missing, c.missing) << c.what;
        EXPECT_EQ(check.damaged, c.damaged) << c.what;
        // Complete folders are only inspected here; the refusal checks below apply to the others.
        if (c.expected == TransferStatus::Done) continue;
        EXPECT_EQ(importer_.ImportFrom(folder + "bazi0.dat").status, c.expected) << c.what;
        EXPECT_TRUE(ImporterUnchanged()) << c.what;
        fs::remove_all(folder);
    }
}

// Import of an earlier-version folder that lacks report 1: refused at first, taken when the user
// agrees.
TEST_F(LibraryFolderTest, AnOldFolderWithoutAReportIsTakenOnlyWhenTheUserAgrees) {
    const std::string folder = Export();
    fs::remove(folder + libraryfolder::kContentsFile);
    fs::remove(folder + "bazi_f/1.rtf");
    ASSERT_EQ(importer_.ImportFrom(folder + "bazi0.dat").status, TransferStatus::Partial);
    ASSERT_TRUE(ImporterUnchanged());

    const TransferResult agreed = importer_.ImportFrom(folder + "bazi0.dat", true);
    EXPECT_EQ(agreed.status, TransferStatus::Done);
    EXPECT_EQ(agreed.reportFiles, 2);
    // Reopening other_ reads the imported library from disk: three cases, report 0 copied, and no
    // file made for the missing report 1.
    MDataBase reopened;
    ASSERT_TRUE(reopened.Open(other_, 0));
    EXPECT_EQ(reopened.CaseCount(), 3);
    EXPECT_EQ(Bytes(reopened.ReportFile(0)), "report 0");
    EXPECT_FALSE(fs::exists(reopened.ReportFile(1)));
}

TEST_F(LibraryFolderTest, BackupIsWholeOrAbsentAndLeftoversAreRemovedAtTheNextStart) {
    // A finished backup is itself an importable folder, and it leaves no .part entry in the
    // library folder.
    const std::string backup = librarybackup::NewBackupFolder(folder_, 0);
    ASSERT_TRUE(librarybackup::BackUpLibrary(folder_, backup));
    EXPECT_EQ(importer_.InspectImportSource(backup + "bazi0.dat").status, TransferStatus::Done);
    for (const fs::directory_entry& e : fs::directory_iterator(folder_))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();

    // A backup whose writer was killed keeps its staging name and marker: never
    // taken, and gone at the next start.
    const std::string cutOff = folder_ + "bazi_backup_20260101_000000.part999999/";
    fs::create_directories(cutOff + "bazi_f");
    fs::copy_file(DataPath(0), cutOff + "bazi0.dat");
    Write(cutOff + libraryfolder::kUnfinishedFile, "999999\n");
    EXPECT_EQ(importer_.CheckImportSource(cutOff + "bazi0.dat"), TransferStatus::Unfinished);
    MDataBase next;
    ASSERT_TRUE(next.Open(folder_, 0));
    EXPECT_FALSE(fs::exists(cutOff));
    EXPECT_TRUE(fs::exists(backup));
}

}  // namespace
