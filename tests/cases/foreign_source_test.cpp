// A library folder prepared by someone else: links, FIFOs and folders among
// its files are never followed into the library. The import refuses them
// by name, or goes on without them when the user agreed; nothing outside is
// read into the library or written. And the library's own files are never
// written through a link planted among them.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "cases/store/library_folder.h"
#include "store_folder.h"

namespace {

namespace fs = std::filesystem;

// Text written to a file beside the library folder; SecretInside looks for it in every library
// file, so finding it there means outside content was read in through some entry.
constexpr std::string_view kSecret = "SECRET outside the library";

// One row of the table below: prepare spoils a fresh export, expected is the status that both
// InspectImportSource and an import without agreement must give, named lists the check's leftOut
// entries followed by its damaged ones, in that order.
struct Prepared {
    const char* what;
    std::function<void(const std::string& src, const std::string& outside)> prepare;
    TransferStatus expected;
    std::vector<std::string> named;  // in leftOut or damaged
    // Source exports three reports, so a row that turns one of them into a link or FIFO leaves 2,
    // while an extra folder named 5.rtf leaves all 3; only checked for Partial rows.
    int reportsTaken;                // when the user agreed
};

class ForeignSourceTest : public StoreFolderTest {
protected:
    // The importing library starts with its own case 0 and report, so a refused import can be seen
    // to leave them, and outside_ sits in root_, outside folder_.
    void SetUp() override {
        StoreFolderTest::SetUp();
        CaseRecord own = MakeCase("旧");
        ASSERT_EQ(store_.AddCase(own), 0);
        Write(store_.ReportFile(0), "own report");
        outside_ = root_.Path("outside.txt");
        Write(outside_, kSecret);
    }

    // A library of three cases with reports, exported to src/.
    std::string Source() {
        // Rebuilt on every call because each row of the loop spoils the export; remove_all clears
        // the previous library so case numbers start again at 0.
        const std::string program = root_.Path("theirs") + "/";
        fs::remove_all(program);
        fs::create_directories(program);
        MDataBase theirs;
        EXPECT_TRUE(theirs.Open(program, 0));
        for (int n = 0; n < 3; ++n) {
            CaseRecord r = MakeCase("甲" + std::to_string(n));
            theirs.AddCase(r);
            Write(theirs.ReportFile(n), "their report " + std::to_string(n));
        }
        // The old src is removed before exporting, so each row starts from an untouched export
        // rather than the entries an earlier row planted.
        const std::string src = root_.Path("src") + "/";
        fs::remove_all(src);
        EXPECT_EQ(theirs.ExportTo(src).status, TransferStatus::Done);
        return src;
    }

    // Whether any file of the library holds the outside file's words.
    bool SecretInside() {
        // is_regular_file follows links, so a link inside the library that points at the outside
        // file also counts as the secret being inside.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder_))
            if (e.is_regular_file() && Bytes(e.path().string()).find(kSecret) != std::string::npos) return true;
        return false;
    }

    std::string outside_;
};

TEST_F(ForeignSourceTest, EntriesThatAreNoPlainFilesAreNeverFollowed) {
    const std::vector<Prepared> sources = {
        {"a report that is a link to a file outside",
         [](const std::string& src, const std::string& outside) {
             // Report 0 becomes a link to the outside file; with agreement the import takes the
             // two other reports.
             fs::remove(src + "bazi_f/0.rtf");
             fs::create_symlink(outside, src + "bazi_f/0.rtf");
         },
         TransferStatus::Partial, {"bazi_f/0.rtf（符号链接）"}, 2},
        {"a report that is a FIFO",
         [](const std::string& src, const std::string&) {
             fs::remove(src + "bazi_f/1.rtf");
             // ASSERT in a void lambda only ends the lambda; the row then runs on against whatever
             // src holds.
             ASSERT_EQ(::mkfifo((src + "bazi_f/1.rtf").c_str(), 0644), 0);
         },
         TransferStatus::Partial, {"bazi_f/1.rtf（特殊文件）"}, 2},
        {"a folder named 5.rtf",
         [](const std::string& src, const std::string&) { fs::create_directories(src + "bazi_f/5.rtf"); },
         TransferStatus::Partial, {"bazi_f/5.rtf（文件夹）"}, 3},
        {"a data file that is a link",
         [](const std::string& src, const std::string&) {
             // The data file itself is a link to a plain file beside it; the source is then no
             // store at all, and agreeing changes nothing.
             fs::rename(src + "bazi0.dat", src + "elsewhere.dat");
             fs::create_symlink(src + "elsewhere.dat", src + "bazi0.dat");
         },
         TransferStatus::NoStore, {"bazi0.dat（符号链接）"}, 0},
    };
    for (const Prepared& s : sources) {
        const std::string src = Source();
        s.prepare(src, outside_);
        // The inspection names the offending entries without importing; leftOut and damaged are
        // joined so one list per row can be compared.
        const ImportCheck check = store_.InspectImportSource(src + "bazi0.dat");
        EXPECT_EQ(check.status, s.expected) << s.what;
        std::vector<std::string> named = check.leftOut;
        named.insert(named.end(), check.damaged.begin(), check.damaged.end());
        EXPECT_EQ(named, s.named) << s.what;

        // Refused unless the user agreed; then imported without them.
        const std::string before = Bytes(DataPath(0));
        // Without agreement the import must give the same status as the inspection and leave the
        // data file byte for byte as it was.
        EXPECT_EQ(store_.ImportFrom(src + "bazi0.dat").status, s.expected) << s.what;
        EXPECT_EQ(Bytes(DataPath(0)), before) << s.what;
        // The second argument is the user's agreement to import without the named entries.
        const TransferResult agreed = store_.ImportFrom(src + "bazi0.dat", true);
        if (s.expected == TransferStatus::Partial) {
            EXPECT_EQ(agreed.status, TransferStatus::Done) << s.what;
            EXPECT_EQ(agreed.reportFiles, s.reportsTaken) << s.what;
            // A second store opened from disk shows what the agreed import wrote, not what store_
            // holds in memory.
            MDataBase reopened;
            ASSERT_TRUE(reopened.Open(folder_, 0));
            EXPECT_EQ(reopened.CaseCount(), 3) << s.what;
            EXPECT_FALSE(fs::exists(folder_ + "bazi_f/5.rtf")) << s.what;
        } else {
            EXPECT_EQ(agreed.status, s.expected) << s.what;
        }
        // Whatever the row, nothing of the outside file reached the library and the outside file
        // itself was not written.
        EXPECT_FALSE(SecretInside()) << s.what;
        EXPECT_EQ(Bytes(outside_), kSecret) << s.what;
    }
}

// With the contents record removed the folder is read like one of an earlier version; the extra
// report names, unrelated to any case of the three, must not be copied or turned into case
// numbers, so only 0.rtf to 2.rtf arrive.
TEST_F(ForeignSourceTest, NamesFoundInTheFolderAreNeverTakenForPaths) {
    const std::string src = Source();
    fs::remove(src + libraryfolder::kContentsFile);
    for (const char* name : {"007.rtf", "notes.rtf", "99999.rtf"}) Write(src + "bazi_f/" + name, kSecret);
    ASSERT_EQ(store_.ImportFrom(src + "bazi0.dat").status, TransferStatus::Done);
    for (const fs::directory_entry& e : fs::directory_iterator(folder_ + "bazi_f"))
        EXPECT_TRUE(e.path().filename() == "0.rtf" || e.path().filename() == "1.rtf" || e.path().filename() == "2.rtf")
            << e.path();
    EXPECT_FALSE(SecretInside());
}

// Links planted inside the library itself rather than in an import source.
TEST_F(ForeignSourceTest, ALinkPlantedInTheLibraryIsNamedAndNeverWrittenThrough) {
    // A report link, as the case's saved report.
    fs::remove(store_.ReportFile(0));
    fs::create_symlink(outside_, store_.ReportFile(0));
    std::string read;
    // With Links::Refuse, reading a report that is a link fails instead of returning the outside
    // file's text.
    EXPECT_FALSE(fileutil::ReadAll(store_.ReportFile(0), read, fileutil::Links::Refuse));
    // The atomic write replaces the link with a new plain file; the outside file keeps its text,
    // as the next lines check.
    EXPECT_TRUE(fileutil::WriteAtomically(store_.ReportFile(0), "saved again", fileutil::Links::Refuse));
    EXPECT_EQ(Bytes(outside_), kSecret);
    EXPECT_EQ(fileutil::KindAt(store_.ReportFile(0)), fileutil::FileKind::Regular);
    EXPECT_EQ(Bytes(store_.ReportFile(0)), "saved again");

    // A data file link: named as damage, and no case is written through it.
    const std::string outsideStore = root_.Path("outside.dat");
    // The data file is swapped for a link to a copy outside the library, and a link is added as
    // report 7.
    fs::copy_file(DataPath(0), outsideStore);
    const std::string before = Bytes(outsideStore);
    fs::remove(DataPath(0));
    fs::create_symlink(outsideStore, DataPath(0));
    fs::create_symlink(outside_, store_.ReportFile(7));
    MDataBase store;
    // Open's result is not checked: the store is used as it is, and AddCase must still refuse to
    // write through the link.
    store.Open(folder_, 0);
    CaseRecord r = MakeCase("新");
    EXPECT_FALSE(store.AddCase(r));
    EXPECT_EQ(Bytes(outsideStore), before);
    // Inspect reports both links as damage, the data file first, then the report.
    const StoreDamage damage = store.Inspect();
    const std::vector<std::string> named = {"dat/bazi0.dat 不是普通文件（符号链接），未读取",
                                            "bazi_f/7.rtf（符号链接） 不是普通文件，未读取"};
    EXPECT_EQ(damage.lines, named);
}

}  // namespace
