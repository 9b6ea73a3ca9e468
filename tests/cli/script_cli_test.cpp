// marivo-cli --script: the day, the days, the solar terms and the couple's
// report in 繁體 as Taiwan or Hong Kong write it; the names as typed.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/cli_runner.h"
#include "tests/common/simplified_only.h"

namespace {

// Each expected text is a prefix of the output; the hans case gives the same day in simplified
// script as a control, and the two days cases cover the JSON and the text forms.
TEST(ScriptCli, CalendarCommandsInTraditional) {
    struct Case {
        const char* args;
        const char* expected;
    } cases[] = {
        {"day 2000-02-04 20:40 --script hant-tw",
         "公曆：2000年2月4日 20:40 星期五\n"
         "農曆：1999年十二月廿九\n"
         "節氣：立春 2000年2月4日20時40分，雨水 2000年2月19日16時33分\n"
         "四柱：庚辰年 戊寅月 壬辰日 庚戌時\n"},
        {"day 2000-02-04 20:40 --script hans", "公历：2000年2月4日 20:40 星期五\n"},
        {"terms 2024 --script hant-hk", "小寒 2024年1月6日 04:49\n大寒 2024年1月20日 22:07\n立春"},
        {"days 1985-02-20 1985-02-20 --json --script hant-tw", "{\"date\":\"1985-02-20\",\"lunar\""},
        {"days 1985-02-20 1985-02-21 --script hant-hk", "1985年2月20日 農曆1985年正月初一 乙丑年 戊寅月 "},
    };
    for (const Case& c : cases) {
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args << r.err;
        EXPECT_TRUE(r.out.starts_with(c.expected)) << c.args << "\n" << r.out;
    }
}

// Typed names must come through unconverted in both regional scripts, while no other character of
// the report may be a simplified-only one.
TEST(ScriptCli, CoupleReportKeepsTheTypedNames) {
    const std::string couple = "couple --a 'date=1985-03-12,time=08:30,name=张发财' --b 'date=1987-11-02,time=22:15,name=李丽'";
    for (const char* s : {"hant-tw", "hant-hk"}) {
        const CliRun r = RunCli(couple + " --script " + s);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("命主姓名:张发财  出生地:未知。\n出生公曆："), std::string::npos) << s;
        EXPECT_NE(r.out.find("婚姻配對分析："), std::string::npos) << s;
        std::string rest = r.out;
        // Every occurrence of both names is removed first, because 发 in 张发财 is simplified-only and
        // would otherwise be reported.
        for (const std::string name : {"张发财", "李丽"})
            for (std::size_t at; (at = rest.find(name)) != std::string::npos;) rest.erase(at, name.size());
        // Hong Kong and Taiwan have different variant tables, so each script is checked against
        // its own region's standard.
        const SimplifiedOnly simplifiedOnly(std::string(s) == "hant-hk" ? "HKVariants.ocd2" : "TWVariants.ocd2");
        // An empty string means no simplified-only character is left in the rest of the report.
        EXPECT_EQ(simplifiedOnly.In(rest), "") << s;
    }
    // The JSON form must also keep the typed name unconverted and the report in Traditional
    // script.
    const CliRun json = RunCli(couple + " --json --script hant-tw");
    EXPECT_NE(json.out.find("\"name\":\"张发财\""), std::string::npos);
    EXPECT_NE(json.out.find("婚姻配對分析："), std::string::npos);
}

}  // namespace
