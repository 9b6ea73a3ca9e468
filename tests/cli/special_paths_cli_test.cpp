// marivo-cli with paths that are no plain files, libraries that are damaged
// and library folders prepared by someone else: a FIFO is never waited on,
// a device is written through, never replaced, damage goes to standard
// error, and an import never takes what a link, FIFO or folder offers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>

#include "cases/MDataBase.h"
#include "cases/store/library_folder.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "tests/cli/cli_runner.h"
#include "tests/common/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Written into a file outside every library; finding it anywhere inside the program folder after
// an import would mean a link had been followed.
constexpr std::string_view kSecret = "SECRET outside the library";

// marivo-cli, ended after 20 seconds should it ever wait on a FIFO.
CliRun Cli(const std::string& args) { return RunCommand("timeout 20 " + std::string(MARIVO_CLI) + " " + args); }

// All libraries of a test are made under one temporary root, so each test starts with nothing left
// from another.
class SpecialPathsCliTest : public ::testing::Test {
protected:
    // A program folder with `cases` cases, each with its report.
    std::string Library(const std::string& name, int cases) {
        // The trailing slash lets later paths be built by plain concatenation such as folder +
        // "dat".
        const std::string folder = root_.Path(name) + "/";
        fs::create_directories(folder + "dat");
        MDataBase store;
        EXPECT_TRUE(store.Open(folder, 0));
        for (int n = 0; n < cases; ++n) {
            CaseRecord r{};
            gbk::WriteField(r.a.name, name + std::to_string(n));
            r.a.year = 1990;
            r.a.month = 1;
            r.a.day = 2;
            // Expects case numbers to count up from 0, one for each case added to the new library.
            EXPECT_EQ(store.AddCase(r), n);
            // Each report names its library and case, such as {\rtf1 甲0}, so the reports differ
            // from one another.
            fileutil::WriteAtomically(store.ReportFile(n), "{\\rtf1 " + name + std::to_string(n) + "}");
        }
        return folder;
    }
    bool SecretIn(const std::string& folder) {
        // Scans every regular file under the folder, at any depth, for the outside text.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
            std::string bytes;
            if (e.is_regular_file() && fileutil::ReadAll(e.path().string(), bytes) &&
                bytes.find(kSecret) != std::string::npos)
                return true;
        }
        return false;
    }
    TempFolder root_;
};

TEST_F(SpecialPathsCliTest, AFifoIsRefusedAndADeviceWrittenThrough) {
    const std::string text = root_.WriteBytes("report.txt", "line\r\n");
    const std::string fifo = root_.Path("fifo");
    // Opening a FIFO for reading blocks until a writer appears, so a tool that opened it would
    // hang until Cli's 20-second timeout ends it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    CliRun read = Cli("rtf-text " + fifo);
    EXPECT_EQ(read.status, 2);
    EXPECT_EQ(read.err, "rtf-text: " + fifo + " 不是普通文件\n");
    CliRun written = Cli("rtf-from-text " + text + " " + fifo);
    EXPECT_EQ(written.status, 2);
    EXPECT_EQ(written.err, "rtf-from-text: " + fifo + " 不是普通文件，没有写入\n");
    // The refused write must leave the FIFO as it was, not replace it with a regular file.
    EXPECT_EQ(fileutil::KindAt(fifo), fileutil::FileKind::Special);

    const std::string full = root_.Path("full"), null = root_.Path("null");
    // Making device nodes needs privileges; without them the rest of the test is skipped, not
    // failed.
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0 ||
        ::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    // Writes go through to the device: the null node accepts them and gives 0, while the full node
    // makes them fail and gives 2.
    EXPECT_EQ(Cli("rtf-from-text " + text + " " + null).status, 0);
    EXPECT_EQ(Cli("rtf-from-text " + text + " " + full).status, 2);
    // Both paths are still devices afterwards, so neither was replaced by a new regular file.
    for (const std::string& device : {full, null}) EXPECT_EQ(fileutil::KindAt(device), fileutil::FileKind::Device);
}

TEST_F(SpecialPathsCliTest, ADamagedLibraryIsListedAsFarAsItIsSoundAndSaysSo) {
    // Three cases, numbered 0 to 2, each with its report.
    const std::string program = Library("甲", 3);
    std::string bytes;
    ASSERT_TRUE(fileutil::ReadAll(program + "dat/bazi0.dat", bytes));
    bytes[20 + 1256 + 44] = 7;  // case 1: a sex byte no case has
    ASSERT_TRUE(fileutil::WriteAtomically(program + "dat/bazi0.dat", bytes));
    CliRun run = Cli("cases --dir " + ShellQuoted(program) + " list --json");
    EXPECT_EQ(run.status, 0);
    // Only the two sound cases are listed; the damaged one is named on standard error, and the
    // status stays 0.
    EXPECT_EQ(Lines(run.out).size(), 2u);
    EXPECT_EQ(run.err,
              "cases: 命例库有1个损坏的记录，已跳过；原文件未改动\n"
              "cases:   第 1 号记录：性别或历法标志超出范围\n");
    std::string after;
    ASSERT_TRUE(fileutil::ReadAll(program + "dat/bazi0.dat", after));
    // Listing must not repair or rewrite the damaged file.
    EXPECT_TRUE(after == bytes);
}

// One way to prepare an exported source folder before import, with the exit statuses expected
// without and with --allow-missing-reports and the text that standard error must contain in both
// runs.
struct Prepared {
    const char* what;
    std::function<void(const std::string& src, const std::string& outside)> prepare;
    int withoutAgreement, withAgreement;  // exit statuses
    std::string named;                    // on standard error
};

// Each prepared source starts from a fresh export of library 乙 and is imported into a fresh
// one-case library, so no case can affect the next.
TEST_F(SpecialPathsCliTest, ImportTakesPlainFilesOnlyAndNamesTheRest) {
    const std::string outside = root_.WriteBytes("outside.txt", kSecret);
    const std::vector<Prepared> sources = {
        {"a report linked to a file outside",
         [](const std::string& src, const std::string& out) {
             fs::remove(src + "bazi_f/0.rtf");
             fs::create_symlink(out, src + "bazi_f/0.rtf");
         },
         2, 0, "bazi_f/0.rtf（符号链接）"},
        {"a report that is a FIFO",
         [](const std::string& src, const std::string&) {
             fs::remove(src + "bazi_f/1.rtf");
             ::mkfifo((src + "bazi_f/1.rtf").c_str(), 0644);
         },
         2, 0, "bazi_f/1.rtf（特殊文件）"},
        {"a folder named 5.rtf", [](const std::string& src, const std::string&) { fs::create_directories(src + "bazi_f/5.rtf"); },
         2, 0, "bazi_f/5.rtf（文件夹）"},
        {"a data file linked elsewhere",
         [](const std::string& src, const std::string&) {
             fs::rename(src + "bazi0.dat", src + "x.dat");
             // The data file itself becomes a link; this is refused even with the agreement, so
             // both runs exit with 2.
             fs::create_symlink(src + "x.dat", src + "bazi0.dat");
         },
         2, 2, "bazi0.dat（符号链接）"},
        {"an export cut off midway",
         [](const std::string& src, const std::string&) {
             // Marks the export as unfinished, which import refuses in both runs.
             fileutil::WriteAtomically(src + libraryfolder::kUnfinishedFile, "1\n");
         },
         2, 2, "中途中断"},
        {"an old export missing a report",
         [](const std::string& src, const std::string&) {
             // Removing the contents file as well makes the source look like an older export; the
             // missing report is still named, and the agreement lets the import go on.
             fs::remove(src + libraryfolder::kContentsFile);
             fs::remove(src + "bazi_f/2.rtf");
         },
         2, 0, "bazi_f/2.rtf"},
    };
    const std::string theirs = Library("乙", 3);
    for (const Prepared& s : sources) {
        const std::string src = root_.Path("src") + "/";
        // Cleared every round so the export lands in an empty folder.
        fs::remove_all(src);
        ASSERT_EQ(Cli("cases --dir " + ShellQuoted(theirs) + " export " + ShellQuoted(src)).status, 0);
        s.prepare(src, outside);
        const std::string program = root_.Path("mine") + "/";
        fs::remove_all(program);
        Library("mine", 1);
        const std::string import = "cases --dir " + ShellQuoted(program) + " import ";
        CliRun refused = Cli(import + ShellQuoted(src + "bazi0.dat"));
        EXPECT_EQ(refused.status, s.withoutAgreement) << s.what;
        EXPECT_NE(refused.err.find(s.named), std::string::npos) << s.what << ": " << refused.err;
        CliRun agreed = Cli(import + "--allow-missing-reports " + ShellQuoted(src + "bazi0.dat"));
        EXPECT_EQ(agreed.status, s.withAgreement) << s.what << ": " << agreed.err;
        EXPECT_NE(agreed.err.find(s.named), std::string::npos) << s.what << ": " << agreed.err;
        // Neither run may bring the outside text into the library, whatever its exit status.
        EXPECT_FALSE(SecretIn(program)) << s.what;
        std::string secret;
        ASSERT_TRUE(fileutil::ReadAll(outside, secret));
        // The outside file itself must be left as it was.
        EXPECT_EQ(secret, kSecret) << s.what;
    }
}

}  // namespace
