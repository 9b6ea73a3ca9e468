// The whole couple report in 繁體: nothing simplified is left but the names
// the user typed, every style span covers the same words, the chart tables
// keep their columns; and the chart picture's names.
#include <gtest/gtest.h>

#include "report/CBaZiEx.h"
#include "report/report_script.h"
#include "tests/common/simplified_only.h"
#include "tests/engine/engine_test_support.h"

namespace {

using script::Script;

// Splits at each CRLF; text ending in CRLF gives a last empty line, and text without one gives a
// single line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Takes the sequence length from the lead byte and keeps its payload bits with 0x7F >> n, without
// checking continuation bytes: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
std::u32string U32(const std::string& utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        text += cp;
        i += n;
    }
    return text;
}

// Writes one, two or three bytes per code point, which reverses U32 for points below 0x10000.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Span start and length count characters, not bytes: span {0, 2} over 甲命发生 covers 甲命, which is six
// bytes.
std::string Covered(const std::string& text, const StyleSpan& span) {
    return Utf8(U32(text).substr(span.start, span.length));
}

// Where the blanks and the other ASCII characters of a line stand: the
// columns of a chart table.
std::string Columns(const std::string& line) {
    std::string columns;
    // Each non-ASCII character becomes one '#'. A one-for-one character conversion keeps every
    // blank in its column, while a change in character count shifts the columns after it.
    for (char32_t c : U32(line)) columns += c < 0x80 ? static_cast<char>(c) : '#';
    return columns;
}

class ReportScriptTest : public ProgramFolderTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The settings and the EndInfo.txt data are written before ComputeCouple; a failed computation
    // stops the fixture with the engine's error text.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Settings(GetParam());
        WriteDat("EndInfo.txt", "姻缘天定，相处在人。\r\n");
        a_ = Named(Birth(0, true, 1985, 3, 12, 8, 30), "张发财");
        b_ = Named(Birth(1, false, 1987, 11, 2, 22, 15), "李丽");
        ASSERT_TRUE(engine_.ComputeCouple(a_, b_)) << engine_.errorText;
    }

    CBaZiEx engine_{Folder()};
    BirthData a_{}, b_{};
};

TEST_P(ReportScriptTest, WholeReportInEachTraditionalScript) {
    const std::vector<std::string> names = TypedNames(a_, b_);
    for (Script s : {Script::HantTw, Script::HantHk}) {
        SCOPED_TRACE(std::string(script::Name(s)));
        // Each script is checked against its own variant table: the HK table for HantHk and the TW
        // table for HantTw.
        const SimplifiedOnly simplifiedOnly(s == Script::HantHk ? "HKVariants.ocd2" : "TWVariants.ocd2");
        ASSERT_TRUE(simplifiedOnly.Loaded());
        const ScriptedReport shown = ReportInScript(engine_.viewText, engine_.viewSpans, s, names);

        // Only the typed names are left simplified, and they are left as typed.
        std::string withoutNames = shown.text;
        // Each name must still follow the 命主姓名: label, unconverted. Every occurrence is then
        // erased, so only the rest of the report is searched for simplified-only characters.
        for (const std::string& name : names) {
            ASSERT_NE(withoutNames.find("命主姓名:" + name), std::string::npos) << name;
            for (std::size_t at; (at = withoutNames.find(name)) != std::string::npos;) withoutNames.erase(at, name.size());
        }
        EXPECT_EQ(simplifiedOnly.In(withoutNames), "");

        // Every span covers what it covered, in the new script.
        ASSERT_EQ(shown.spans.size(), engine_.viewSpans.size());
        // Each new span must cover exactly the conversion of its old span's text, so a span
        // shifted by even one character fails.
        for (std::size_t i = 0; i < shown.spans.size(); ++i)
            EXPECT_EQ(Covered(shown.text, shown.spans[i]),
                      script::ConvertKeeping(Covered(engine_.viewText, engine_.viewSpans[i]), s, names))
                << "span " << i;
        EXPECT_EQ(Covered(shown.text, shown.spans.front()), "甲命八字：");

        // The chart tables, everything before the comparison, keep their columns.
        const std::vector<std::string> before = Lines(engine_.viewText), after = Lines(shown.text);
        ASSERT_EQ(before.size(), after.size());
        std::size_t i = 0;
        // Compares columns line by line up to the comparison heading. EXPECT_LT then requires that
        // heading to have been found; otherwise the loop would have checked the whole report.
        for (; i < before.size() && before[i] != "婚姻配对分析："; ++i) EXPECT_EQ(Columns(after[i]), Columns(before[i])) << after[i];
        EXPECT_LT(i, before.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReportScriptTest,
                         ::testing::Values("endinfo=1\r\n", "pai=1\r\nendinfo=1\r\nidate=1\r\n"));

TEST(ReportScriptPicture, PillarsAndSexWords) {
    ChartPicture picture;
    picture.valid = true;
    picture.sexWord[0] = "乾造";
    picture.sexWord[1] = "坤造";
    const char* pillars[4] = {"乙丑", "己卯", "庚戌", "庚辰"};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) picture.pillars[k][i] = pillars[i];
    picture.marriageIndex = 53;
    // The pillar names and sex words read the same in HantHk, and marriageIndex passes through
    // unchanged.
    const ChartPicture shown = PictureInScript(picture, Script::HantHk);
    EXPECT_EQ(shown.sexWord[0], "乾造");
    EXPECT_EQ(shown.pillars[1][0], "乙丑");
    EXPECT_EQ(shown.marriageIndex, 53);
}

TEST(ReportScriptSimplified, UnchangedText) {
    const std::vector<StyleSpan> spans = {StyleSpan{0, 2}};
    // In simplified script with no names, the text and its spans come back unchanged.
    const ScriptedReport shown = ReportInScript("甲命发生", spans, Script::Hans, {});
    EXPECT_EQ(shown.text, "甲命发生");
    EXPECT_EQ(shown.spans.front().length, 2);
}

}  // namespace
