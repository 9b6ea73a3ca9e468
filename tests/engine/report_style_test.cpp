// The looks of a couple's report, written with the report, and the content
// of the chart picture.
#include <gtest/gtest.h>

#include "report/CBaZiEx.h"
#include "report/couple_report.h"
#include "report/report_style.h"
#include "tests/engine/engine_test_support.h"

namespace {

// The characters of the text that a span covers.
std::u32string Covered(const std::string& utf8, const StyleSpan& span) {
    // Span starts and lengths count code points, not bytes: a character such as 乙 takes three
    // bytes of the report but one position. The lead byte decides the length, with one byte below
    // 0x80, four from 0xF0, three from 0xE0 and two otherwise.
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        // The mask keeps only the payload bits of the lead byte. For a three-byte character it is
        // 0x7F >> 3, which is 0x0F, the low four bits.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        // Each continuation byte adds its low six bits.
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        text += cp;
        i += n;
    }
    // substr clamps a length that runs past the end, so a span reaching beyond the text covers
    // everything up to its end.
    return text.substr(span.start, span.length);
}

// A length of 1 << 30 exceeds any report, so this decodes the whole string.
std::u32string U32(const std::string& utf8) { return Covered(utf8, StyleSpan{0, 1 << 30}); }

// The text between two markers of a report, the first included, the second
// not (to the end when `to` is empty).
std::string Between(const std::string& text, const std::string& from, const std::string& to, std::size_t start = 0) {
    const std::size_t a = text.find(from, start);
    // The search for `to` starts after the whole of `from`, so a marker that repeats inside `from`
    // cannot end the slice early.
    const std::size_t b = to.empty() ? text.size() : text.find(to, a + from.size());
    return text.substr(a, b - a);
}

class ReportLooksTest : public ProgramFolderTest {
protected:
    // The births are fixed and only the names vary, so two runs differ only where the names
    // appear. EXPECT is used rather than ASSERT so the run is still returned if computing fails.
    CoupleRun Computed(const char* nameA, const char* nameB) {
        CoupleRun run(Folder());
        EXPECT_TRUE(run.ComputeCouple(Named(Birth(0, true, 1985, 7, 16, 10, 30), nameA),
                                      Named(Birth(1, false, 1987, 2, 4, 23, 30), nameB)))
            << run.errorText;
        return run;
    }
};

TEST_F(ReportLooksTest, EveryPartOfAFullReport) {
    const CoupleRun run = Computed("张三", "李四");
    const std::string& r = run.report;
    const std::vector<StyleSpan>& spans = run.Made().spans;
    // This is the offset of the second chart. Passing it as `start` makes Between find that
    // chart's 坤造 and ☆胎元 rather than the first chart's.
    const std::size_t b = r.find("乙命八字：");
    const std::string chartB = Between(r, "乙命八字：", "婚姻配对分析：");
    using C = SpanColour;
    struct Expected {
        std::string text;  // what the span covers
        bool hasSize;
        int sizeDelta;
        SpanColour colour;
        bool hasBold;
    } expected[] = {
        {"甲命八字：", true, 0, C::Blue, true},
        {"乾造  乙丑        癸未        丙辰        癸巳 (日空子、丑)\r\n", false, 0, C::Red, false},
        // the smaller type runs on over the first character of the next heading
        {Between(r, "☆胎元", "乙命八字：") + "乙", true, -1, C::Default, false},
        {chartB, false, 0, C::Green, false},
        {"乙命八字：", true, 0, C::Blue, true},
        {Between(r, "坤造  ", "藏干", b), false, 0, C::Blue, false},
        {Between(r, "☆胎元", "婚姻配对分析：", b), true, -1, C::Default, false},
        {Between(r, "婚姻配对分析：", "----------"), true, -1, C::Blue, false},
        {"婚姻配对分析：", true, 0, C::Blue, true},
        {Between(r, "婚配指数", "\r\n"), true, 4, C::Red, true},
        {Between(r, "甲命性格特征", "乙命性格特征"), true, -1, C::Black, false},
        {"甲命性格特征：(测个人性情、先天禀赋、相貌、喜好等)", true, -1, C::Black, true},
        {"甲命婚姻择偶：(测婚姻、恋爱、看夫妻状况)", true, -1, C::Black, true},
        {Between(r, "乙命性格特征", "※软件开发商"), true, -1, C::Green, false},
        {"乙命性格特征：(测个人性情、先天禀赋、相貌、喜好等)", true, -1, C::Green, true},
        {"乙命婚姻择偶：(测婚姻、恋爱、看夫妻状况)", true, -1, C::Green, true},
    };
    // Spans are matched to this table by position, so both their count and their order must agree.
    ASSERT_EQ(spans.size(), std::size(expected));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_TRUE(Covered(r, spans[i]) == U32(e.text)) << "span " << i;
        EXPECT_EQ(spans[i].hasSize, e.hasSize) << "span " << i;
        if (e.hasSize) {
            EXPECT_EQ(spans[i].sizeDelta, e.sizeDelta) << "span " << i;
        }
        EXPECT_EQ(spans[i].colour, e.colour) << "span " << i;
        EXPECT_EQ(spans[i].hasBold, e.hasBold) << "span " << i;
        // Every span that sets bold must set it on.
        EXPECT_EQ(spans[i].bold, e.hasBold) << "span " << i;
    }
    // The index appears as a whole number cut down by int, so 87.9 would read 87分.
    EXPECT_EQ(Between(r, "婚配指数", "\r\n"), "婚配指数：" + std::to_string(int(run.MarriageIndex())) + "分");
}

TEST_F(ReportLooksTest, NamesMadeOfTheReportsOwnWordsAreStyledLikeAnyName) {
    // Each name has the length of "某某", so that every span stays where it is.
    const CoupleRun plain = Computed("某某", "某某");
    // Each name is a fragment the report itself uses as a marker. Two-character names keep every
    // offset equal to the 某某 run, so any span found by searching the text for such a marker would
    // shift here.
    for (auto [a, b] : {std::pair{"藏干", "乾造"}, std::pair{"☆★", "藏干"}, std::pair{"乙命", "婚配"},
                        std::pair{"分)", "造 "}}) {
        const CoupleRun named = Computed(a, b);
        const std::vector<StyleSpan>& spans = named.Made().spans;
        ASSERT_EQ(spans.size(), plain.Made().spans.size()) << a << b;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].start, plain.Made().spans[i].start) << a << b << " span " << i;
            EXPECT_EQ(spans[i].length, plain.Made().spans[i].length) << a << b << " span " << i;
        }
    }
}

class ReportViewTest : public ProgramFolderTest {
protected:
    // The leftpos setting is written before each test, and the engine reads it back as
    // viewLeftIndent.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Settings("leftpos=24");
    }
    bool Compute(CBaZiEx& engine) {
        BirthData a = Birth(0, true, 1980, 5, 6, 8, 0), b = Birth(1, false, 1982, 9, 9, 16, 45);
        return engine.ComputeCouple(a, b);
    }
};

TEST_F(ReportViewTest, TheViewTakesTheReportWithItsSpans) {
    CBaZiEx quiet(Folder());
    quiet.showReport = 0;
    ASSERT_TRUE(Compute(quiet));
    CBaZiEx shown(Folder());
    ASSERT_TRUE(Compute(shown));
    // With showReport left on, the report text moves into the view and report is emptied. With
    // showReport set to 0, it stays in report.
    EXPECT_EQ(shown.viewText, quiet.report);  // character for character
    EXPECT_TRUE(shown.report.empty());
    EXPECT_EQ(shown.viewLeftIndent, 24);
    // This count matches the sixteen spans listed in the first test.
    EXPECT_EQ(shown.viewSpans.size(), 16u);  // both charts, the comparison and the readings
}

TEST_F(ReportViewTest, AStoredReportStaysInTheViewButThePictureIsPainted) {
    CBaZiEx engine(Folder());
    engine.showReport = 0;
    engine.viewText = "已存的报告";
    ASSERT_TRUE(Compute(engine));
    // A view that already holds text keeps it and gets no spans, although the report and the
    // picture are still made.
    EXPECT_EQ(engine.viewText, "已存的报告");
    EXPECT_TRUE(engine.viewSpans.empty());
    EXPECT_FALSE(engine.report.empty());
    EXPECT_TRUE(engine.picture.valid);
}

TEST_F(ReportViewTest, PictureShowsBothPersonsAndTheTruncatedIndex) {
    CoupleRun run(Folder());
    ASSERT_TRUE(run.ComputeCouple(Birth(0, true, 1980, 5, 6, 8, 0), Birth(1, false, 1982, 9, 9, 16, 45)));
    const ChartPicture& p = run.Made().picture;
    EXPECT_EQ(p.sexWord[0], "乾造");
    EXPECT_EQ(p.sexWord[1], "坤造");
    EXPECT_EQ(p.pillars[0][0], "庚申");  // 1980
    EXPECT_EQ(p.pillars[1][0], "壬戌");  // 1982
    EXPECT_EQ(p.pillars[1][3], sym::PillarName(run.Chart(1).hourPillar));
    EXPECT_EQ(p.marriageIndex, static_cast<int>(run.MarriageIndex()));
    // The picture's index is cut toward zero: 99.7 gives 99 and 0.4 gives 0.
    for (auto [index, shownIndex] : {std::pair{87.9f, 87}, std::pair{99.7f, 99}, std::pair{0.4f, 0}})
        EXPECT_EQ(PictureOf(run.Charts(), index).marriageIndex, shownIndex) << index;
}

}  // namespace
