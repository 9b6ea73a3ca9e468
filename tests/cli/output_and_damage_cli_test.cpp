// marivo-cli where the machine works against it: output that cannot be
// written, files replaced by folders or unreadable, a damaged header, a
// library it may only read, a file that is not a library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cases/MDataBase.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "tests/cli/cli_runner.h"
#include "tests/common/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Shared by the first two tests; the single quotes keep each comma-separated birth spec one shell
// argument.
const std::string kCouple = "couple --a 'date=1985-07-16,time=10:30' --b 'sex=女,date=1987-02-04,time=23:30'";

// Each test gets a fresh program folder under a temporary root, holding a library with two cases,
// so listing commands have exactly two records to print.
class CliFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters: later paths are built by plain concatenation such as folder_
        // + "dat".
        folder_ = root_.Path("prog") + "/";
        fs::create_directories(folder_ + "dat");
        MDataBase store;
        // A fatal ASSERT in SetUp ends SetUp, and gtest then does not run the test body.
        ASSERT_TRUE(store.Open(folder_, 0));
        // Two names give two records, the count the damaged-header test later expects to see
        // listed.
        for (const char* name : {"张三", "李四"}) {
            CaseRecord r{};
            gbk::WriteField(r.a.name, name);
            ASSERT_TRUE(store.AddCase(r));
        }
    }
    // Quoted so that a temporary path with spaces or shell characters stays one argument.
    std::string Dir() const { return "--dir " + ShellQuoted(folder_); }

    TempFolder root_;
    std::string folder_;
};

TEST_F(CliFaultsTest, OutputThatCannotBeWrittenEndsWithStatusTwo) {
    // Each command writes to standard output; redirected into /dev/full every write fails for lack
    // of space, and the tool must notice it, print the message and exit with 2 rather than 0.
    for (const std::string& command :
         {std::string("day 2020-01-01"), std::string("terms 2020"), kCouple, "cases " + Dir() + " list",
          "cases " + Dir() + " list --all --json", "rtf-text " + std::string(MARIVO_SOURCE_DIR) + "/tests/richtext/data/samples/richedit.rtf"}) {
        CliRun run = RunCli(command + " >/dev/full");
        EXPECT_EQ(run.status, 2) << command;
        EXPECT_NE(run.err.find("无法写出输出"), std::string::npos) << command << ": " << run.err;
    }
    // The control case: the same command into /dev/null succeeds, so status 2 above comes from the
    // failed write and not from the command itself.
    EXPECT_EQ(RunCli("day 2020-01-01 >/dev/null").status, 0);
}

TEST_F(CliFaultsTest, FilesReplacedByFoldersCountAsMissing) {
    // Settings and place file as folders: the defaults, no abort.
    fs::create_directories(folder_ + "dat/bzinit.ini");
    // Folders sitting where the settings and place files are expected must be read as missing
    // files, so couple still runs on its defaults.
    fs::create_directories(folder_ + "dat/dili.ini");
    CliRun couple = RunCli(kCouple + " --dir " + ShellQuoted(folder_));
    EXPECT_EQ(couple.status, 0) << couple.err;
    // The chart heading shows that a full report was written, not merely that the status was 0.
    EXPECT_NE(couple.out.find("甲命八字："), std::string::npos);

    // A folder is named for what it is; a file that cannot be read or is missing is not readable.
    const std::pair<std::string, std::string> files[] = {
        {"/tmp", "rtf-text: /tmp 不是普通文件\n"},
        {"/proc/self/mem", "rtf-text: 无法读取 /proc/self/mem\n"},
        {root_.Path("missing.rtf"), "rtf-text: 无法读取 " + root_.Path("missing.rtf") + "\n"},
    };
    // /tmp is a directory and gets its own message; /proc/self/mem exists but its read fails, and
    // the missing file cannot be opened, so these two share the same message.
    for (const auto& [path, message] : files) {
        CliRun run = RunCli("rtf-text " + path);
        EXPECT_EQ(run.status, 2) << path;
        EXPECT_EQ(run.err, message) << path;
    }
}

TEST_F(CliFaultsTest, HeaderClaimingABillionSlotsListsWhatTheFilesHold) {
    std::string bytes;
    ASSERT_TRUE(fileutil::ReadAll(folder_ + "dat/bazi0.dat", bytes));
    const int32_t billion = 1000000000;
    // Writes 1000000000 into bytes 4 to 7, lowest byte first: the value is 0x3B9ACA00, so the
    // bytes are 00, CA, 9A, 3B.
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((billion >> (8 * i)) & 0xFF);
    ASSERT_TRUE(fileutil::WriteAtomically(folder_ + "dat/bazi0.dat", bytes));
    CliRun run = RunCli("cases " + Dir() + " list --all --json");
    ASSERT_EQ(run.status, 0) << run.err;
    // Two lines, one for each case made in SetUp: the listing follows the records the files
    // actually hold, not the count the header claims.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

TEST_F(CliFaultsTest, ReadingCommandsLeaveTheLibraryUntouched) {
    // A library as a read-only disk holds it: no report folder, no lock file.
    fs::remove_all(folder_ + "bazi_f");
    // Removing the report folder and the lock file first means that finding either one afterwards
    // can only come from the commands run here.
    fs::remove(folder_ + "dat/bazi.lock");
    const bool root = geteuid() == 0;  // root writes into read-only folders anyway
    // Without write permission on dat, creating files there fails; root ignores the permission, so
    // for root only the existence checks below hold the test.
    if (!root) fs::permissions(folder_ + "dat", fs::perms::owner_write, fs::perm_options::remove);
    const std::string exportTo = root_.Path("export");
    for (const std::string& command : {std::string("list"), std::string("find --name 张"), "export " + ShellQuoted(exportTo)}) {
        CliRun run = RunCli("cases " + Dir() + " " + command);
        EXPECT_EQ(run.status, 0) << command << ": " << run.err;
    }
    // Write permission is restored so that the temporary folder can still be removed afterwards.
    if (!root) fs::permissions(folder_ + "dat", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(fs::exists(folder_ + "bazi_f"));
    EXPECT_FALSE(fs::exists(folder_ + "dat/bazi.lock"));
    // The export goes outside the read-only library and must still contain the data file.
    EXPECT_TRUE(fs::exists(exportTo + "/bazi0.dat"));
}

TEST_F(CliFaultsTest, FileThatIsNotALibraryIsNotImported) {
    std::string before;
    // The data file is read before the import so the test can show that the refused import left it
    // byte for byte the same.
    ASSERT_TRUE(fileutil::ReadAll(folder_ + "dat/bazi0.dat", before));
    const std::string notes = root_.Path("notes.txt");
    ASSERT_TRUE(fileutil::WriteAtomically(notes, "Tuesday: call the matchmaker about the Lis.\n"));
    CliRun run = RunCli("cases " + Dir() + " import " + ShellQuoted(notes));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("不是命例库"), std::string::npos) << run.err;
    std::string after;
    ASSERT_TRUE(fileutil::ReadAll(folder_ + "dat/bazi0.dat", after));
    EXPECT_EQ(after, before);
}

}  // namespace
