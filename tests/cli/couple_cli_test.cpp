// marivo-cli couple, run as a user runs it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/cli/cli_runner.h"
#include "tests/common/temp_folder.h"

namespace {

// The single quotes in the specs below keep each spec, with its commas and Chinese text, as one
// argument when the command line is split as a shell would split it.
CliRun Couple(const std::string& args) { return RunCli("couple " + args); }

// kA gives no sex and no place. The JSON test below expects "male":true and the report "出生地:未知",
// so a missing sex counts as male and a missing place as unknown.
const std::string kA = "--a 'name=张三,date=1985-07-16,time=10:30'";
const std::string kB = "--b 'name=李四,sex=女,date=1987-02-04,time=23:30'";

TEST(CoupleCommand, PrintsTheReportWithUnixLineEnds) {
    CliRun r = Couple(kA + " " + kB);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind(text, 0) == 0 is a prefix test: the report must open with exactly this header for
    // person A.
    EXPECT_EQ(r.out.rfind("甲命八字：\n命主姓名:张三  出生地:未知。\n出生公历：1985年7月16日10时30分(北京时间)，星期二。\n", 0),
              0u);
    // The report must use "\n" line ends only, with no carriage return anywhere.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    EXPECT_NE(r.out.find("\n乙命八字：\n命主姓名:李四"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("无穷变化☆\n"));
}

TEST(CoupleCommand, JsonCarriesTheIndexTheReportAndBothCharts) {
    CliRun r = Couple(kA + " " + kB + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // The JSON object must begin with the marriageIndex key.
    EXPECT_EQ(r.out.rfind("{\"marriageIndex\":", 0), 0u);
    // In these fragments "\\n" stands for the two characters a JSON string uses to escape a
    // newline. The report appears as one escaped string, followed by a chart object for each
    // person.
    for (const char* part : {"\"report\":\"甲命八字：\\n命主姓名:张三", "\"charts\":[{\"name\":\"张三\",\"male\":true,",
                             "\"pillars\":[2,20,53,30],\"lunar\":{\"year\":1985,\"month\":5,\"day\":29,\"leap\":false},"
                             "\"solarTime\":\"1985-07-16 10:30\",\"luckStartAge\":4,",
                             "\"zodiacSign\":3,\"era\":2,\"lifeNumber\":1,\"lifePalace\":18,\"fetalOrigin\":11,",
                             "{\"name\":\"李四\",\"male\":false,\"pillars\":[4,39,22,13]"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    // The output closes the second chart, the charts array and the root object, then ends with a
    // newline, so charts is the last key.
    EXPECT_TRUE(r.out.ends_with("}]}\n"));
}

TEST(CoupleCommand, SettingsComeFromTheProgramFolder) {
    TempFolder dir;
    std::filesystem::create_directories(dir.Path("dat"));
    // The settings file is written with CRLF line ends, which the program must read correctly. Its
    // keys change the report: the birthplace line gains a longitude and latitude (120度0分 and 30度0分
    // when no place is given), and the pillar row takes the layout checked below.
    std::ofstream(dir.Path("dat/bzinit.ini")) << "[set]\r\npai=1\r\nidate=2\r\n";
    // --dir names the program folder itself, the parent of dat, not dat.
    CliRun r = Couple(kA + " " + kB + " --dir " + dir.Root().string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("出生地:未知,经度:120度0分,纬度:30度0分。\n"), std::string::npos);
    EXPECT_NE(r.out.find("乾造  乙          癸          丙          癸 (日空子、丑)\n"), std::string::npos);
}

// A summer-time birth on the mainland and one on a Hong Kong summer clock.
const std::string kSummerA = "--a 'name=夏生,date=1988-06-20,time=23:30'";
// A place is written as an entry of the place file, here a Hong Kong district.
const std::string kSummerB = "--b 'name=港生,sex=女,date=1975-07-01,time=09:50,place=香港-中西区'";

TEST(CoupleCommand, ClockTimesAreReadInTheBirthplacesZone) {
    CliRun r = Couple(kSummerA + " " + kSummerB + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // Worked example for A: 23:30 on the mainland's 1988 summer clock is UTC+9, so offsetMinutes
    // is 540. Standard time is one hour earlier, 22:30, and UTC is 23:30 − 9h = 14:30. B: 09:50 on
    // the Hong Kong summer clock gives 08:50 standard time and 00:50 UTC. The report adds a note
    // that the chart was cast for 22:30.
    for (const char* part : {
             "\"clock\":{\"local\":true,\"zone\":\"Asia/Shanghai\",\"offsetMinutes\":540,\"summerTime\":true,"
             "\"repeated\":false,\"enteredTime\":\"1988-06-20 23:30\",\"standardTime\":\"1988-06-20 22:30\","
             "\"instantUtc\":\"1988-06-20 14:30\",\"abroad\":false}}",
             "\"clock\":{\"local\":true,\"zone\":\"Asia/Hong_Kong\",\"offsetMinutes\":540,\"summerTime\":true,"
             "\"repeated\":false,\"enteredTime\":\"1975-07-01 09:50\",\"standardTime\":\"1975-07-01 08:50\","
             "\"instantUtc\":\"1975-07-01 00:50\",\"abroad\":false}}",
             "出生公历：1988年6月20日23时30分(北京时间)，星期一。\\n（当时实行夏令时，已按北京时间 22时30分 排盘）\\n"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;

    // With --clock standard the entered time is read as standard time. The offset becomes 480, the
    // standard time stays 23:30, UTC becomes 15:30, and no summer note is written.
    CliRun standard = Couple(kSummerA + " " + kSummerB + " --json --clock standard");
    ASSERT_EQ(standard.status, 0) << standard.err;
    EXPECT_NE(standard.out.find("\"clock\":{\"local\":false,\"zone\":\"Asia/Shanghai\",\"offsetMinutes\":480,"
                                "\"summerTime\":false,\"repeated\":false,\"enteredTime\":\"1988-06-20 23:30\","
                                "\"standardTime\":\"1988-06-20 23:30\",\"instantUtc\":\"1988-06-20 15:30\","
                                "\"abroad\":false}}"),
              std::string::npos);
    // "（当时" opens the summer-time note, so finding it would mean the note was still written.
    EXPECT_EQ(standard.out.find("（当时"), std::string::npos);
}

TEST(CoupleCommand, ClockOptionWinsOverTheSettingsFile) {
    TempFolder dir;
    std::filesystem::create_directories(dir.Path("dat"));
    std::ofstream(dir.Path("dat/bzinit.ini")) << "[set]\r\nlocalclock=0\r\n";
    // kSummerB names a Hong Kong place, so the place file is copied into the temporary folder
    // beside the settings file.
    std::filesystem::copy_file(std::string(MARIVO_SOURCE_DIR) + "/dat/dili.ini", dir.Path("dat/dili.ini"));
    const std::string base = kSummerA + " " + kSummerB + " --dir " + dir.Root().string();
    // Without --clock, the file's localclock=0 applies and the note is absent. With --clock local
    // the note returns, so the option takes precedence over the file.
    EXPECT_EQ(Couple(base).out.find("（当时实行夏令时"), std::string::npos);
    EXPECT_NE(Couple(base + " --clock local").out.find("（当时实行夏令时"), std::string::npos);
}

TEST(CoupleCommand, PlaceIsOneOfThePlaceFile) {
    CliRun r = Couple("--a 'name=张三,date=1985-07-16,time=10:30,place=福建省-福州市' " + kB);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("命主姓名:张三  出生地:福建省-福州市。"), std::string::npos) << r.out.substr(0, 200);
}

// A birth abroad by any of its names: cast on New York's summer clock.
TEST(CoupleCommand, PlaceAbroadByNameOrZone) {
    // The same New York birth is given as a city name, a full place-file entry, a country and
    // city, and a time-zone name. All four must produce the same report and JSON.
    for (const char* place : {"纽约", "海外-美国 纽约", "美国 纽约", "America/New_York"}) {
        CliRun r = Couple("--a 'name=张三,date=1990-07-04,time=10:00,place=" + std::string(place) + "' " + kB +
                          " --json");
        ASSERT_EQ(r.status, 0) << place << ": " << r.err;
        // Worked example: 10:00 on New York's summer clock is UTC−4 (offsetMinutes −240), which is
        // 14:00 UTC. The chart uses local standard time, UTC−5, which is 09:00 (solarTime). The
        // field standardTime holds Beijing time, 22:00.
        for (const char* part :
             {"命主姓名:张三  出生地:美国 纽约（America/New_York，当地时间 10时00分，夏令时）。\\n"
              "出生公历：1990年7月4日9时0分(当地标准时间)，星期三。\\n（即北京时间 1990年7月4日22时0分）\\n",
              "\"clock\":{\"local\":true,\"zone\":\"America/New_York\",\"offsetMinutes\":-240,\"summerTime\":true,"
              "\"repeated\":false,\"enteredTime\":\"1990-07-04 10:00\",\"standardTime\":\"1990-07-04 22:00\","
              "\"instantUtc\":\"1990-07-04 14:00\",\"abroad\":true}",
              "\"solarTime\":\"1990-07-04 09:00\""})
            EXPECT_NE(r.out.find(part), std::string::npos) << place << ": " << part;
    }
    // The coordinates come with the place, unless lon and lat are given.
    TempFolder dir;
    std::filesystem::create_directories(dir.Path("dat"));
    std::ofstream(dir.Path("dat/bzinit.ini")) << "[set]\r\nidate=2\r\n";
    // An explicit lon=-75 replaces only the longitude. The latitude still comes from the place,
    // which gives 西经75度0分 and 北纬40度43分.
    CliRun own = Couple("--a 'date=1990-07-04,time=10:00,place=纽约,lon=-75' " + kB + " --dir " + dir.Root().string());
    EXPECT_NE(own.out.find(",经度:西经75度0分,纬度:北纬40度43分。\n"), std::string::npos) << own.err;
}

// Places by the names people say, as the window's 查 finds them; the place
// taken for another name is named on stderr.
TEST(CoupleCommand, PlaceByTheNamesPeopleSay) {
    const struct {
        const char* place;
        const char* shown;  // the report's birthplace
        // An empty note means stderr must stay empty. An exact entry ("广州市") or a city's own name
        // ("纽约") is taken without comment.
        const char* note;   // stderr
    } cases[] = {
        {"广州市", "广东省-广州市", ""},
        {"广州", "广东省-广州市", "--a: place \"广州\" 取作 广东省-广州市\n"},
        {"北京", "北京市-东城区", "--a: place \"北京\" 取作 北京市-东城区\n"},
        {"北京市", "北京市-东城区", "--a: place \"北京市\" 取作 北京市-东城区\n"},
        {"香港", "香港-中西区", "--a: place \"香港\" 取作 香港-中西区\n"},
        {"纽约", "美国 纽约", ""},  // the city's own name
        {"New York", "美国 纽约", "--a: place \"New York\" 取作 海外-美国 纽约\n"},
        {"york", "美国 纽约", "--a: place \"york\" 取作 海外-美国 纽约\n"},
        {"Tokyo", "日本 东京", "--a: place \"Tokyo\" 取作 海外-日本 东京\n"},
    };
    for (const auto& c : cases) {
        CliRun r = Couple("--a 'name=张三,date=1985-07-16,time=10:30,place=" + std::string(c.place) + "' " + kB);
        ASSERT_EQ(r.status, 0) << c.place << ": " << r.err;
        // The report shows a place abroad as "美国 纽约", while the stderr note names the full entry
        // "海外-美国 纽约".
        EXPECT_NE(r.out.find(std::string("命主姓名:张三  出生地:") + c.shown), std::string::npos) << c.place;
        // stderr is compared whole, so a successful run prints this one note and nothing else.
        EXPECT_EQ(r.err, c.note) << c.place;
    }
}

// The JSON's index is the report's, in whole points; the score it was cut from has a name of its own.
TEST(CoupleCommand, JsonIndexIsTheReportsWholePoints) {
    CliRun r = Couple(kA + " " + kB + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t at = std::string("{\"marriageIndex\":").size();
    // stoi reads the leading digits and stops at the comma that follows the index.
    const int index = std::stoi(r.out.substr(at));
    // The report must show the same number in the form "婚配指数：N分".
    EXPECT_NE(r.out.find("婚配指数：" + std::to_string(index) + "分"), std::string::npos);
    const std::size_t score = r.out.find(",\"marriageScore\":");
    ASSERT_NE(score, std::string::npos);
    // 17 is the length of ",\"marriageScore\":", so the substring starts at the score's first
    // digit.
    const double exact = std::stod(r.out.substr(score + 17));
    // The cast truncates, so the index is the score cut to whole points, not rounded. For example,
    // a score of 78.6 must give an index of 78, not 79.
    EXPECT_EQ(static_cast<int>(exact), index);
    // The index is followed directly by the comma, so it is printed as a whole number ("78,") and
    // never as "78.0".
    EXPECT_EQ(r.out.substr(at, std::to_string(index).size() + 1), std::to_string(index) + ",");
}

// Each bad input must exit with status 2, leave stdout empty and print exactly this message on
// stderr.
TEST(CoupleCommand, BadInputSaysWhatIsWrong) {
    struct Case {
        std::string args;
        // "1985-13-01" has a valid form but names no date, while "0-01-01" is rejected as a date
        // field. 02:30 on 1988-04-17 fell in the hour the clocks skipped when summer time began.
        // "--clock summer" is not a known value, so only the usage line is printed.
        const char* message;
    } cases[] = {
        {kA + " --b 'date=1987-02-04,time=23:30,foo=1'", "--b: 没有这个键 \"foo\"\n"},
        {"--a 'date=1985-13-01,time=10:30' " + kB, "不存在这个日期\n"},
        {"--a 'date=0-01-01,time=10:30' " + kB, "--a: 无效的 date \"0-01-01\"\n"},
        {"--a 'date=1985-01-01,time=24:00' " + kB, "--a: 无效的 time \"24:00\"\n"},
        {"--a 'date=1985-01-01,time=10:00,sex=m' " + kB, "--a: 无效的 sex \"m\"\n"},
        {"--a 'date=1985-01-01,time=10:00,lon=east' " + kB, "--a: 无效的 lon \"east\"\n"},
        {"--a 'time=10:00' " + kB, "--a: 缺少键 \"date\"\n"},
        {"--a 'date=2001-05-01,time=1:00,cal=农历,leap=1' " + kB, "此年没有闰5月,请重新确定月份！\n"},
        {kA, "用法：marivo-cli couple --a SPEC --b SPEC [--json] [--clock local|standard] [--script hans|hant-tw|hant-hk] [--dir PROGRAM_FOLDER]\n"},
        {kA + " " + kB + " --clock summer",
         "用法：marivo-cli couple --a SPEC --b SPEC [--json] [--clock local|standard] [--script hans|hant-tw|hant-hk] [--dir PROGRAM_FOLDER]\n"},
        {"--a 'date=1988-04-17,time=02:30' " + kB,
         "1988年4月17日2时30分这个钟表时间当时并不存在：那时开始实行夏令时，钟表拨快了1小时。请核对出生时间。\n"},
        // Names are stored as GBK: a character it lacks is refused, never turned into "?".
        {"--a 'name=김철수,date=1985-01-01,time=10:00' " + kB, "--a: 无效的 name \"김철수\"\n"},
        {"--a 'date=1985-01-01,time=10:00,place=火星-基地' " + kB, "--a: 无效的 place \"火星-基地\"\n"},
        {"--a 'date=1985-01-01,time=10:00,place=福建省-月球' " + kB, "--a: 无效的 place \"福建省-月球\"\n"},
        // A name of two places: both are named, to be written in full.
        {"--a 'date=1985-01-01,time=10:00,place=连江县' " + kB,
         "--a: place \"连江县\" 不明确，可以是：福建省-连江县、台湾省-连江县\n"},
        {kA + " " + kB + " --dir /nonexistent", "couple: /nonexistent 这个文件夹不存在\n"},
        {kA + " " + kB + " --dir /", "couple: / 不是程序文件夹（其中没有 dat 文件夹）\n"},
        {"--a 'date=1985-01-01,time=10:00,place=朝阳' " + kB,
         "--a: place \"朝阳\" 不明确，可以是：北京市-朝阳区、辽宁省-朝阳市、辽宁省-朝阳县\n"},
    };
    for (const Case& c : cases) {
        CliRun r = Couple(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err, c.message) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
