// marivo-cli cases --server: the office library from the command line.
#include <gtest/gtest.h>

#include "office_server.h"
#include "tests/cli/cli_runner.h"
#include "tests/common/temp_folder.h"

using namespace officetest;

namespace {

// Runs the CLI against the OfficeTest fixture's database, with its URI quoted for the shell.
class OfficeCliTest : public OfficeTest {
protected:
    CliRun Cases(const std::string& args) { return RunCli("cases --server " + ShellQuoted(db_.Uri()) + " " + args); }
};

TEST_F(OfficeCliTest, ImportListFindExport) {
    TempFolder folder;
    const std::string program = folder.Path("prog") + "/";
    MDataBase files;
    // A file library of three cases with case 1 deleted, so the import should bring in two.
    ASSERT_TRUE(files.Open(program, 0));
    for (const char* name : {"张三", "李四", "張三豐"}) {
        CaseRecord r = MakeCase(name);
        ASSERT_TRUE(files.AddCase(r));
    }
    ASSERT_TRUE(files.DeleteCase(1));

    // Without the flag, the import refuses the cases and exits with 2.
    CliRun run = Cases("import " + ShellQuoted(program + "dat/bazi0.dat"));
    EXPECT_EQ(run.status, 2);  // no reports: taken only when allowed
    run = Cases("import --allow-missing-reports " + ShellQuoted(program + "dat/bazi0.dat"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("已导入 2 个命例"), std::string::npos) << run.out;

    run = Cases("list --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // The deleted number 1 is not imported; the second live case keeps its number 2.
    EXPECT_EQ(lines[1].rfind("{\"number\":2,\"deleted\":false,\"category\":\"临时保存\"", 0), 0u) << lines[1];

    run = Cases("find --name 张三");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 3u);  // the head and both 张三 (張三豐 in 繁體)
    // Status 1 means nothing was found, distinct from 2 for misuse or a failed connection.
    EXPECT_EQ(Cases("find --name 王").status, 1);

    const std::string exported = folder.Path("out");
    run = Cases("export " + ShellQuoted(exported));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fileutil::Exists(exported + "/bazi0.dat"));
}

TEST_F(OfficeCliTest, ServerAndDirExcludeEachOther) {
    // Giving both --server and --dir is a usage error with status 2.
    EXPECT_EQ(RunCli("cases --server " + ShellQuoted(db_.Uri()) + " --dir /tmp list").status, 2);
    // A socket path with no server behind it: also status 2, with the connection message on
    // stderr.
    const CliRun run = RunCli("cases --server 'host=/tmp/marivo-no-server dbname=x' list");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("无法连接命例库服务器"), std::string::npos) << run.err;
}

}  // namespace
