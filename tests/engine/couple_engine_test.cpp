// The engine entry points: settings read at each computation, the report
// assembly, the recomputation with the user's useful gods, failures.
#include <gtest/gtest.h>

#include "report/CBaZiEx.h"
#include "tests/engine/engine_test_support.h"

namespace {

class CoupleEngineTest : public ProgramFolderTest {
protected:
    BirthData a_ = Birth(0, true, 1985, 7, 16, 10, 30);
    // The 23:30 birth falls in a 子 hour: the LastPillars test expects the hour pillar 丙子.
    BirthData b_ = Birth(1, false, 1987, 2, 4, 23, 30);
};

// The closing lines end the report whether or not endinfo is set. With endinfo=1, the lines of
// dat/EndInfo.txt come after them.
constexpr const char* kClosing =
    "※软件开发商:澄岚周易软件※\r\n"
    "☆以上批语仅供参考，须知人生命运妙在阴阳五行的无穷变化☆";

// rfind(x, 0) == 0 is a starts-with test. The order checked is A's header, then B's header, then
// the comparison heading, then a line of 71 dashes, with kClosing last.
TEST_F(CoupleEngineTest, ReportIsBothChartsTheComparisonAndTheReadings) {
    CoupleRun engine(Folder());
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    const std::string textA = ChartHeader(engine.Charts().charts[0], 0);
    const std::string textB = ChartHeader(engine.Charts().charts[1], 1);
    const std::string& r = engine.report;
    EXPECT_EQ(r.rfind(textA, 0), 0u);
    EXPECT_EQ(textA.rfind("甲命八字：\r\n", 0), 0u);
    EXPECT_EQ(textB.rfind("乙命八字：\r\n", 0), 0u);
    std::size_t second = r.find(textB);
    std::size_t comparison = r.find("婚姻配对分析：\r\n");
    std::size_t separator = r.find(std::string(71, '-') + "\r\n");
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(second, comparison);
    EXPECT_LT(comparison, separator);
    EXPECT_EQ(r.substr(r.size() - std::string(kClosing).size()), kClosing);
    // The header text of a chart ends with its ☆年命 line, without a line end.
    EXPECT_EQ(textB.substr(textB.rfind("☆年命")),
              "☆年命：炉中火(下元)  星座：宝瓶座  生肖：兔");
}

TEST_F(CoupleEngineTest, ClosingTextIsAppendedOnlyWhenAskedFor) {
    struct Case {
        const char* setting;
        const char* file;  // nullptr: no dat/EndInfo.txt
        std::string tail;
    } cases[] = {
        {"endinfo=0", "第一行\r\n第二行\r\n", kClosing},
        {"endinfo=1", "第一行\r\n第二行\r\n", std::string(kClosing) + "第一行\r\n第二行\r\n"},
        {"endinfo=1", "单行无换行", std::string(kClosing) + "单行无换行\r\n"},
        {"endinfo=1", "", kClosing},
        {"endinfo=1", nullptr, kClosing},
    };
    for (const Case& c : cases) {
        Settings(c.setting);
        // The folder is shared by every case of the loop, so the file of the previous case is
        // removed first. Otherwise it would leak into the cases that expect no file.
        std::filesystem::remove(Folder() + "dat/EndInfo.txt");
        if (c.file) WriteDat("EndInfo.txt", c.file);
        CoupleRun engine(Folder());
        ASSERT_TRUE(engine.ComputeCouple(a_, b_));
        const std::string& r = engine.report;
        // Guards the substr below, which would throw out_of_range if the report were shorter than
        // the expected tail.
        ASSERT_GE(r.size(), c.tail.size());
        EXPECT_EQ(r.substr(r.size() - c.tail.size()), c.tail) << c.setting << " " << (c.file ? c.file : "none");
    }
}

TEST_F(CoupleEngineTest, SettingsAreReadAtEveryComputation) {
    // The same object computes twice. The second report follows the settings written in between,
    // so settings are not fixed when the engine is built.
    CBaZiEx engine(Folder());  // no settings file: the defaults
    engine.showReport = 0;
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    EXPECT_FALSE(engine.PromptSaveSetting());
    EXPECT_NE(engine.report.find("乾造  乙丑        癸未"), std::string::npos);
    Settings("save=1\r\npai=1");
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    EXPECT_TRUE(engine.PromptSaveSetting());
    // With pai=1 the pillar row shows the stems alone, e.g. 乙 where the default shows 乙丑.
    EXPECT_NE(engine.report.find("乾造  乙          癸"), std::string::npos);
}

TEST_F(CoupleEngineTest, LastPillarsAreThoseOfTheSecondPerson) {
    CBaZiEx engine(Folder());
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    uint8_t p[4];
    // LastPillars fills four pillar numbers, year to hour, of the second person of the last
    // couple.
    engine.LastPillars(p);
    EXPECT_EQ(sym::PillarName(p[0]) + sym::PillarName(p[1]) + sym::PillarName(p[2]) + sym::PillarName(p[3]),
              "丁卯壬寅乙酉丙子");
    // Two persons of the same sex are computed all the same.
    BirthData man = Birth(1, true, 1987, 2, 4, 23, 30);
    EXPECT_TRUE(engine.ComputeCouple(a_, man));
}

TEST_F(CoupleEngineTest, RecomputationKeepsBothChartTextsAndTakesTheUsersGods) {
    CBaZiEx engine(Folder());
    engine.showReport = 0;
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    const Couple& couple = engine.LastCouple();
    const std::string textA = ChartHeader(couple.charts[0], 0), textB = ChartHeader(couple.charts[1], 1);
    // A copy, so the comparison survives the recomputation changing the chart in place.
    const ChartData before = couple.charts[0].data;

    UsefulGodSettings sa, sb;
    engine.ReadUsefulGodSettings(sa, sb);
    EXPECT_EQ(sa.dayStem, sym::StemOf(before.dayPillar));
    EXPECT_EQ(sa.strengthClass, Index(before.strengthClass));
    // The settings read back mirror the computed chart: day stem, strength class and all ten god
    // scores.
    for (int t = 0; t < 10; ++t) EXPECT_EQ(sa.score[t], before.godScore[t]);
    const int16_t groups[5] = {3, 2, 0, 4, 1};  // 官杀 useful, 财星 favourable
    std::copy(std::begin(groups), std::end(groups), sa.group);
    // Class 5 is expected to come back as StrengthClass::TaiWang, printed as 日元太旺.
    sa.strengthClass = 5;
    engine.RecomputeWithSettings(sa, sb);

    const std::string& r = engine.report;
    EXPECT_EQ(ChartHeader(couple.charts[0], 0), textA);
    EXPECT_EQ(ChartHeader(couple.charts[1], 1), textB);
    EXPECT_EQ(r.rfind(textA, 0), 0u);
    std::size_t second = r.find(textB);
    ASSERT_NE(second, std::string::npos);
    // The text between the two headers is person A's analysis. The headers stay equal to the
    // earlier ones, so only the analysis is rebuilt.
    const std::string analysisA = r.substr(textA.size(), second - textA.size());
    EXPECT_NE(analysisA.find("日元太旺，"), std::string::npos) << analysisA;
    EXPECT_NE(analysisA.find("(官杀、财星)"), std::string::npos) << analysisA;
    EXPECT_NE(r.find("婚姻配对分析："), std::string::npos);
    EXPECT_NE(r.find(kClosing), std::string::npos);

    const ChartData& after = couple.charts[0].data;
    EXPECT_EQ(after.dayPillar, before.dayPillar);
    EXPECT_EQ(after.strengthClass, StrengthClass::TaiWang);
    const int dayElement = sym::kStemElement[sym::StemOf(before.dayPillar)];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Index(after.godGroups[i]), groups[i]);
        // Each god is the day element shifted by its group modulo 5. For example, with day element
        // 4 and group 3 the god is (4 + 3) % 5 = 2.
        EXPECT_EQ(Index(after.gods[i]), (dayElement + groups[i]) % 5);
    }
}

TEST_F(CoupleEngineTest, UsersFollowingClassesGetTheMatchingGrade) {
    // 从旺 is an extremely strong day master and 从弱 an extremely weak one:
    // the readings that go by the grade must see them that way.
    CBaZiEx engine(Folder());
    engine.showReport = 0;
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    UsefulGodSettings sa, sb;
    engine.ReadUsefulGodSettings(sa, sb);
    struct Case { uint8_t strengthClass, grade; };
    // Classes 1, 3 and 5 keep their own number as grade. The two following classes take the
    // opposite end, 0 → 6 and 6 → 0.
    for (Case c : {Case{0, 6}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 0}}) {
        sa.strengthClass = sb.strengthClass = c.strengthClass;
        engine.RecomputeWithSettings(sa, sb);
        for (int person = 0; person < 2; ++person) {
            EXPECT_EQ(Index(engine.LastCouple().charts[person].data.strengthClass), c.strengthClass);
            EXPECT_EQ(engine.LastCouple().charts[person].data.strengthGrade, c.grade) << "class " << int(c.strengthClass);
        }
    }
}

TEST_F(CoupleEngineTest, FailureOfTheSecondPersonAfterAGoodFirst) {
    CBaZiEx engine(Folder());
    ASSERT_TRUE(engine.ComputeCouple(a_, b_));
    const std::string view = engine.viewText;
    BirthData newA = Birth(0, true, 1990, 3, 3, 3, 3);
    // 30 February does not exist, so the second chart fails after the first has been computed.
    BirthData badB = Birth(1, false, 1990, 2, 30, 12, 0);
    EXPECT_FALSE(engine.ComputeCouple(newA, badB));
    EXPECT_EQ(engine.errorText, "不存在这个日期");
    EXPECT_EQ(engine.viewText, view);  // nothing written to the view
    // A couple is kept whole or not at all: the new 甲命 replaces nothing.
    EXPECT_EQ(sym::PillarName(engine.LastCouple().charts[0].data.yearPillar), "乙丑");

    // Without a good couple there is nothing to recompute.
    engine.showReport = 0;
    // A marker text: if RecomputeWithSettings wrote anything, the report would no longer equal it.
    engine.report = "不变";
    UsefulGodSettings sa{}, sb{};
    engine.RecomputeWithSettings(sa, sb);
    EXPECT_EQ(engine.report, "不变");
}

}  // namespace
