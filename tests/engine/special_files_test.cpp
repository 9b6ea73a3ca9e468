// What sits at a path may be no plain file: a FIFO, a device, a link, a
// folder. Reading never waits on a FIFO or device and names it; the atomic
// write replaces only plain files, writes through to a device, follows a
// link where the path is the user's and never where it is the library's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/file_util.h"
#include "engine/base/ini_file.h"
#include "tests/common/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using fileutil::FileKind;
using fileutil::Links;

// A hang would be the fault: the test process dies instead of waiting.
class SpecialFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ::alarm(20); }
    void TearDown() override { ::alarm(0); }
    TempFolder dir_;
};

TEST_F(SpecialFilesTest, ReadingRefusesWhatIsNoPlainFileWithoutWaiting) {
    const std::string fifo = dir_.Path("bzinit.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string plain = dir_.WriteBytes("plain.ini", "[set]\r\npai=1\r\n");
    fs::create_symlink(fifo, dir_.Path("to_fifo"));
    fs::create_symlink(plain, dir_.Path("to_plain"));
    const struct {
        std::string path;
        Links links;
        bool read;
        std::string problem;
    } files[] = {
        {fifo, Links::Follow, false, fifo + " 不是普通文件"},
        {"/dev/zero", Links::Follow, false, "/dev/zero 不是普通文件"},
        {dir_.Path("to_fifo"), Links::Follow, false, dir_.Path("to_fifo") + " 不是普通文件"},
        {dir_.Path("to_plain"), Links::Follow, true, ""},
        {dir_.Path("to_plain"), Links::Refuse, false, dir_.Path("to_plain") + " 是符号链接"},
        {plain, Links::Refuse, true, ""},
    };
    for (const auto& f : files) {
        std::string bytes;
        EXPECT_EQ(fileutil::ReadAll(f.path, bytes, f.links), f.read) << f.path;
        EXPECT_EQ(fileutil::ReadProblem(f.path, f.links), f.problem) << f.path;
    }
    EXPECT_EQ(IniDocument::Load(fifo).ReadInteger("set", "pai", 7), 7);
    std::string bytes;
    EXPECT_FALSE(fileutil::ReadAll(plain, bytes, Links::Follow, 4));
    EXPECT_EQ(fileutil::ReadProblem(dir_.WriteBytes("big", std::string(3 << 20, 'x')), Links::Follow, 2 << 20),
              dir_.Path("big") + " 太大（3 MB，最多 2 MB）");
}

TEST_F(SpecialFilesTest, AtomicWriteReplacesOnlyPlainFiles) {
    const std::string target = dir_.WriteBytes("target.rtf", "old");
    const std::string link = dir_.Path("link.rtf");
    fs::create_symlink(target, link);
    const std::string fifo = dir_.Path("fifo.rtf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directories(dir_.Path("folder.rtf"));

    // The user's own link is followed: its target takes the bytes.
    EXPECT_TRUE(fileutil::WriteAtomically(link, "through the link"));
    EXPECT_EQ(fileutil::KindAt(link), FileKind::Link);
    std::string bytes;
    ASSERT_TRUE(fileutil::ReadAll(target, bytes));
    EXPECT_EQ(bytes, "through the link");

    // A link among the library's files: the link goes, its target stays.
    EXPECT_TRUE(fileutil::WriteAtomically(link, "library file", Links::Refuse));
    EXPECT_EQ(fileutil::KindAt(link), FileKind::Regular);
    ASSERT_TRUE(fileutil::ReadAll(target, bytes));
    EXPECT_EQ(bytes, "through the link");

    for (const std::string& special : {fifo, dir_.Path("folder.rtf")}) {
        const FileKind kind = fileutil::KindAt(special);
        EXPECT_FALSE(fileutil::WriteAtomically(special, "x")) << special;
        EXPECT_EQ(fileutil::KindAt(special), kind) << special;
        EXPECT_EQ(fileutil::WriteProblem(special), special + " 不是普通文件");
    }
}

TEST_F(SpecialFilesTest, AtomicWriteWritesThroughADevice) {
    // Device nodes of our own (the null and full devices) only root can make.
    const std::string null = dir_.Path("null"), full = dir_.Path("full");
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    EXPECT_TRUE(fileutil::WriteAtomically(null, "report"));
    EXPECT_FALSE(fileutil::WriteAtomically(full, "report"));  // the full device refuses every byte
    for (const std::string& device : {null, full}) EXPECT_EQ(fileutil::KindAt(device), FileKind::Device) << device;
    EXPECT_EQ(fileutil::WriteProblem(full), "");
}

}  // namespace
