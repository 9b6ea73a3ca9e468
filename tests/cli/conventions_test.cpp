// marivo-cli follows the conventions of command-line programs: --help for
// the program and each command on stdout with status 0, --version, and
// --opt=value as well as --opt value.
#include <string>

#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"

namespace {

// Each help request must exit with status 0, print only to stdout, leave stderr empty, and contain
// a fragment of the page it asked for. For example, "cases find --help" must mention "--years YEAR
// x 2".
TEST(CliConventions, HelpGoesToStdoutWithStatusZero) {
    struct Case { const char* args; const char* shows; };
    const Case cases[] = {
        {"--help", "命令:"},
        {"-h", "couple"},
        {"day --help", "用法: marivo-cli day"},
        {"couple --help", "--dir PROGRAM_FOLDER"},
        {"cases --help", "list"},
        {"cases find --help", "--years YEAR x 2"},
        {"reverse --help", "--from YEAR"},
        {"rtf-text --help", "FILE"},
    };
    for (const Case& c : cases) {
        CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        // The whole output is added to the failure message, so a missing fragment shows the page
        // that was printed instead.
        EXPECT_NE(r.out.find(c.shows), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_TRUE(r.err.empty()) << c.args;
    }
    // every command is listed with its summary
    const std::string help = RunCli("--help").out;
    // Each name is searched as two spaces, the name, then one space, so that each command has its
    // own row. For example, "  day " does not match the row "  days ", because an "s" follows
    // "day" there.
    for (const char* command : {"cases", "couple", "day", "days", "reverse", "rtf-from-text", "rtf-text", "terms"})
        EXPECT_NE(help.find(std::string("  ") + command + " "), std::string::npos) << command;
}

TEST(CliConventions, VersionNamesTheProgram) {
    CliRun r = RunCli("--version");
    EXPECT_EQ(r.status, 0);
    // MARIVO_VERSION is a string literal joined to the text at compile time, so stdout must be
    // exactly "marivo-cli ", the version and one newline.
    EXPECT_EQ(r.out, "marivo-cli " MARIVO_VERSION "\n");
}

// Each pair runs one command with --opt=value and again with --opt value, and both must print the
// same thing.
TEST(CliConventions, OptionValuesMayFollowAnEqualsSign) {
    struct Case { const char* joined; const char* apart; };
    // "--from -120" checks that a value starting with "-" is taken as a value and not as an
    // option. The couple pair checks that only the first "=" separates the option from a value
    // that itself contains "=".
    const Case cases[] = {
        {"days 1984-02-04 1984-02-05 --time=23:30 --json", "days 1984-02-04 1984-02-05 --time 23:30 --json"},
        {"reverse 甲子 丙寅 戊午 壬子 --from=-120", "reverse 甲子 丙寅 戊午 壬子 --from -120"},
        {"couple --a=date=1985-01-01,time=10:00 --b=date=1987-02-04,time=23:30 --json",
         "couple --a date=1985-01-01,time=10:00 --b date=1987-02-04,time=23:30 --json"},
    };
    for (const Case& c : cases) {
        CliRun joined = RunCli(c.joined), apart = RunCli(c.apart);
        EXPECT_EQ(joined.status, 0) << c.joined << joined.err;
        // Without this check, two failed runs would both print nothing and still compare equal.
        EXPECT_FALSE(joined.out.empty()) << c.joined;
        EXPECT_EQ(joined.out, apart.out) << c.joined;
    }
}

TEST(CliConventions, WrongArgumentsGiveTheUsageLineAndStatusTwo) {
    struct Case { const char* args; const char* message; };
    // The messages are prefixes, so a case may end partway through the usage line. Error messages
    // use the full-width "用法：", while the help page checked above uses "用法: ".
    const Case cases[] = {
        {"", "澄岚八字合婚的命令行"},  // the usage of --help
        {"nosuchcommand", "marivo-cli: 未知命令 \"nosuchcommand\"\n"},
        {"--nosuchoption", "marivo-cli: 未知选项 \"--nosuchoption\"\n"},
        {"terms 1984 --xml", "marivo-cli: 未知选项 \"--xml\"\n用法：marivo-cli terms"},
        {"cases --bogus", "marivo-cli: 未知选项 \"--bogus\"\n用法：marivo-cli cases"},  // before its sub-command
        {"cases find --bogus", "marivo-cli: 未知选项 \"--bogus\"\n用法：marivo-cli cases"},
        {"day 2000-01-01 12:00 extra", "marivo-cli: 多余的参数 \"extra\"\n用法：marivo-cli day YYYY-MM-DD [HH:MM] [--lunar [--leap]] [--clock local|standard] [--script hans|hant-tw|hant-hk]\n"},
        {"days 2000-01-01 2000-01-02 --time", "用法：marivo-cli days FROM TO [--time HH:MM] [--json] [--script hans|hant-tw|hant-hk]\n"},
        {"terms 1984 --script hant", "用法：marivo-cli terms YEAR [--json] [--script hans|hant-tw|hant-hk]\n"},
    };
    // With no arguments at all, stderr carries exactly the page that --help prints on stdout.
    EXPECT_EQ(RunCli("").err, RunCli("--help").out);  // without a command: the whole usage
    for (const Case& c : cases) {
        CliRun r = RunCli(c.args);
        // Every misuse exits with status 2 and leaves stdout empty. An option with no value
        // ("--time") or an unknown value ("--script hant") prints only the usage line.
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.err.starts_with(c.message)) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
