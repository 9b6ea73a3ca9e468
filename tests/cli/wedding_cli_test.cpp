// marivo-cli wedding, run as a user runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_runner.h"

namespace {

// A groom of a 酉 year and a bride of a 亥 year.
const std::string kGroom = "date=1993-05-10,time=08:00,name=新郎";
const std::string kBride = "date=1995-11-20,time=10:30,name=新娘";
// The groom goes in --a and the bride in --b, each spec quoted as one shell argument.
const std::string kCouple = "--a '" + kGroom + "' --b '" + kBride + "'";

// Prefixes the subcommand so each test passes only its options.
CliRun Wedding(const std::string& args) { return RunCli("wedding " + args); }

TEST(WeddingCommand, ListsTheRankedDaysAsTextWithTheCountLast) {
    // Over all of 2026 the text form has a tab-separated header, rank lines starting at 1, and a
    // closing count line: 365 days, 125 of them allowed for weddings by the almanac.
    CliRun r = Wedding(kCouple + " --from 2026-01-01 --to 2026-12-31");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "名次\t公历\t农历\t日柱\t月份\t黄道\t吉项\t吉时");
    // rfind(prefix, 0) == 0 checks that a line starts with the prefix.
    EXPECT_EQ(lines[1].rfind("1\t2026-", 0), 0u);
    EXPECT_EQ(lines.back().rfind("共365天，黄历宜嫁娶125天，适合这对新人", 0), 0u);
    // Text output uses bare \n line ends; the CSV test checks the opposite for --csv.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

TEST(WeddingCommand, JsonIsOneRankedDayPerLine) {
    // With --json the count goes to standard error, leaving standard output one object per line.
    CliRun r = Wedding(kCouple + " --from 2026-04-01 --to 2026-04-30 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Ranks run 1, 2, 3 in line order, and every date falls in April 2026.
        EXPECT_EQ(lines[i].rfind("{\"rank\":" + std::to_string(i + 1) + ",\"date\":\"2026-04-", 0), 0u) << lines[i];
        for (const char* key : {"\"lunar\":", "\"dayPillar\":", "\"month\":\"", "\"marks\":[", "\"hours\":["})
            EXPECT_NE(lines[i].find(key), std::string::npos) << key;
        // Without --all no ok field is written.
        EXPECT_EQ(lines[i].find("\"ok\""), std::string::npos);
    }
    EXPECT_NE(r.out.find("\"date\":\"2026-04-22\",\"weekday\":\"周三\",\"lunar\":\"三月初六\",\"dayPillar\":\"丙寅\","
                         "\"month\":\"大利\",\"god\":\"司命\",\"marks\":[\"黄道\""),
              std::string::npos)
        << r.out;
    // April has 30 days, which the count on standard error starts with.
    EXPECT_EQ(r.err.rfind("共30天", 0), 0u);
}

TEST(WeddingCommand, AllTellsEveryDayWhetherAndWhyNot) {
    // With --all each of the 10 days in the span gets a line in date order, whether it ranks or
    // not.
    CliRun r = Wedding(kCouple + " --from 2020-03-31 --to 2020-04-09 --all --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 10u);
    // 2020-04-03 is the only day that qualifies, so it carries rank 1 and an empty list of
    // reasons.
    EXPECT_EQ(lines[3].rfind("{\"rank\":1,\"date\":\"2020-04-03\"", 0), 0u) << lines[3];
    EXPECT_TRUE(lines[3].ends_with("\"ok\":true,\"reasons\":[]}")) << lines[3];
    EXPECT_NE(lines[0].find("\"date\":\"2020-03-31\""), std::string::npos);
    EXPECT_TRUE(lines[0].ends_with("\"ok\":false,\"reasons\":[\"黄历不宜嫁娶\",\"月破\"]}")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("\"ok\":false,\"reasons\":[\"杨公忌日\"]}")) << lines[1];
    EXPECT_TRUE(lines[9].ends_with("\"ok\":false,\"reasons\":[\"岁破\"]}")) << lines[9];
    // 10 days, 4 allowed by the almanac, 1 fit for this couple: a day can be allowed yet still
    // refused for the couple, as the day whose only reason is 杨公忌日 shows.
    EXPECT_EQ(r.err, "共10天，黄历宜嫁娶4天，适合这对新人1天\n");
}

TEST(WeddingCommand, NoDayFoundIsExitStatusOne) {
    // Finding no day is not an error: the status is 1, and the count line still ends the text
    // output.
    CliRun r = Wedding(kCouple + " --from 2020-03-31 --to 2020-04-02");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.out.ends_with("\n共3天，黄历宜嫁娶1天，适合这对新人0天\n")) << r.out;
}

// The bride is the woman, whichever of --a and --b she is.
TEST(WeddingCommand, TheBrideIsTheWomanWhicheverSideSheIs) {
    const std::string range = " --from 2026-01-01 --to 2026-06-30 --csv";
    CliRun usual = Wedding(kCouple + range);
    // The swapped run states the sexes explicitly; its output must be byte for byte the same as
    // the usual one.
    CliRun swapped = Wedding("--a '" + kBride + ",sex=女' --b '" + kGroom + ",sex=男'" + range);
    ASSERT_EQ(usual.status, 0) << usual.err;
    EXPECT_EQ(swapped.out, usual.out);
    // CSV output starts with a UTF-8 byte order mark and uses CRLF line ends.
    EXPECT_EQ(usual.out.rfind("\xEF\xBB\xBF名次,公历,", 0), 0u);
    EXPECT_NE(usual.out.find("\r\n"), std::string::npos);
}

TEST(WeddingCommand, WeekendsOnlyListsSaturdaysAndSundays) {
    CliRun r = Wedding(kCouple + " --from 2026-01-01 --to 2026-12-31 --weekends --json");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& line : Lines(r.out))
        EXPECT_TRUE(line.find("\"weekday\":\"周六\"") != std::string::npos ||
                    line.find("\"weekday\":\"周日\"") != std::string::npos)
            << line;
    // 2026 has 104 weekend days, 52 Saturdays and 52 Sundays, and the count covers only those.
    EXPECT_EQ(r.err.rfind("共104天", 0), 0u) << r.err;
}

TEST(WeddingCommand, ParentsMonthsAddTheirDaysAfterTheOthers) {
    CliRun without = Wedding(kCouple + " --from 2026-01-01 --to 2026-12-31 --json");
    CliRun with = Wedding(kCouple + " --from 2026-01-01 --to 2026-12-31 --json --with-parents-months");
    ASSERT_EQ(with.status, 0) << with.err;
    const std::vector<std::string> a = Lines(without.out), b = Lines(with.out);
    // The parents' months only add days, placed after the others, so the last line carries a month
    // mark starting with 妨, and no such mark appears without the option.
    ASSERT_GT(b.size(), a.size());
    EXPECT_NE(b.back().find("\"month\":\"妨"), std::string::npos) << b.back();
    for (const std::string& line : a) EXPECT_EQ(line.find("\"month\":\"妨"), std::string::npos);
}

TEST(WeddingCommand, RefusesInvalidInput) {
    const struct {
        std::string args, message;
    } cases[] = {
        {"--a '" + kGroom + "' --b '" + kBride + ",sex=男'", "择吉需要一男一女"},
        {kCouple + " --from 2026-02-30", "--from: 无效的日期 \"2026-02-30\""},
        {kCouple + " --from 2026-01-01 --to 2036-01-02", "日期范围不能超过十年"},
        {kCouple + " --from 2026-01-02 --to 2026-01-01", "结束日期早于开始日期"},
        {kCouple + " --from 1899-12-31 --to 1900-01-31", "日期须在1900年至2100年之间"},
        {kCouple + " --json --csv", "用法：marivo-cli wedding"},
        {"--a '" + kGroom + "'", "用法：marivo-cli wedding"},
        {"--a 'date=1993-05-10' --b '" + kBride + "'", "--a: "},
    };
    // Every refusal must exit with 2, start standard error with the given message and write
    // nothing to standard output; the range case is one day beyond ten years.
    for (const auto& c : cases) {
        CliRun r = Wedding(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
