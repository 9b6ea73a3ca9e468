// The report of a couple: 甲命's chart in black with its pillars red, 乙命's
// in green with its pillars blue, the comparison in blue with the index large
// and red, then the readings of 甲命 in black and of 乙命 in green, a point
// smaller than the font and with bold chapter headings.
#include "report/couple_report.h"

#include "engine/base/text_format.h"
#include "engine/chart/chart_text.h"
#include "engine/symbols/symbols.h"
#include "reading/couple/couple_compare.h"
#include "reading/marriage_chapter.h"
#include "reading/personality.h"
#include "reading/reading_texts.h"
#include "report/report_builder.h"

namespace {

constexpr const char* kSeparatorLine =
    "-----------------------------------------------------------------------\r\n";

using C = SpanColour;

// Where the pieces of one chart's text begin.
struct ChartPlaces {
    int heading, pillars, hiddenStems, tail;
};

ChartPlaces WriteChart(ReportBuilder& r, const char* heading, const ChartText& text) {
    ChartPlaces at;
    at.heading = r.Append(heading);
    r.Append("\r\n");
    r.Append(text.birth);
    at.pillars = r.Append(text.pillars);
    at.hiddenStems = r.Append(text.luck);
    at.tail = r.Append(text.palaces);
    r.Append(text.analysis);
    return at;
}

// Where the headings of one person's two chapters begin and end.
struct ReadingPlaces {
    int start, personalityEnd, marriage, marriageEnd;
};

// A chapter and the line that closes it (resource texts 906 and 909).
void WriteChapter(ReportBuilder& r, const Chapter& chapter, int closingText, int& start, int& headingEnd) {
    start = r.Append(chapter.heading);
    headingEnd = r.End();
    r.Append(chapter.body);
    r.Append(std::string("※") + ReadingText(closingText) + "※\r\n\r\n");
}

ReadingPlaces WriteReadings(ReportBuilder& r, const Chart& chart, int person) {
    BirthData birth = chart.birth;
    birth.person = static_cast<uint8_t>(person);
    const ReadingContext context{chart.data, birth, chart.moments.lunarDate.day};
    ReadingPlaces at;
    WriteChapter(r, PersonalityChapter(context), 906, at.start, at.personalityEnd);
    WriteChapter(r, MarriageChapter(context), 909, at.marriage, at.marriageEnd);
    return at;
}

}  // namespace

std::expected<Couple, CoupleFailure> ChartCouple(const BirthData& a, const BirthData& b, const ChartSettings& settings,
                                                const places::CityChoice& abroadPlaces) {
    Couple couple;
    const BirthData* births[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        auto chart = BuildChart(*births[k], settings, abroadPlaces);
        if (!chart) return std::unexpected(CoupleFailure{k, std::move(chart.error())});
        couple.charts[k] = std::move(*chart);
    }
    return couple;
}

ChartPicture PictureOf(const Couple& couple, float index) {
    ChartPicture picture;
    picture.valid = true;
    for (int k = 0; k < 2; ++k) {
        const ChartData& c = couple.charts[k].data;
        picture.sexWord[k] = couple.charts[k].birth.male ? "乾造" : "坤造";
        const int pillars[4] = {c.yearPillar, c.monthPillar, c.dayPillar, c.hourPillar};
        for (int i = 0; i < 4; ++i) picture.pillars[k][i] = sym::PillarName(pillars[i]);
    }
    // Shown truncated toward zero: 87.9 is 87.
    picture.marriageIndex = static_cast<int>(index);
    return picture;
}

CoupleReport ReportOfCouple(const Couple& couple, const ChartSettings& settings, const std::string& endInfo) {
    const Chart& a = couple.charts[0];
    const Chart& b = couple.charts[1];
    ReportBuilder r;
    const ChartPlaces chartA = WriteChart(r, "甲命八字：", TextOfChart(a, settings));
    const ChartPlaces chartB = WriteChart(r, "乙命八字：", TextOfChart(b, settings));

    const couple::Comparison comparison = couple::CompareCharts(a.data, a.birth.male != 0, b.data, b.birth.male != 0,
                                                                settings.indexBonus);
    const int compared = r.Append("婚姻配对分析：");
    const int comparedHeadingEnd = r.End();
    r.Append("\r\n        ");
    const int index = r.Append(Format("婚配指数：%d分", static_cast<int>(comparison.index)));
    const int indexEnd = r.End();
    r.Append("\r\n");
    r.Append(comparison.lines);
    const int separator = r.Append(kSeparatorLine);

    const ReadingPlaces readingsA = WriteReadings(r, a, 0);
    const ReadingPlaces readingsB = WriteReadings(r, b, 1);
    const int closing = r.Append("※软件开发商:澄岚周易软件※\r\n");
    r.Append("☆以上批语仅供参考，须知人生命运妙在阴阳五行的无穷变化☆");
    r.Append(endInfo);

    const int headingLength = 5;  // "甲命八字："
    const StyleSpan heading = Looks(C::Blue, 0, true);
    r.Style(chartA.heading, chartA.heading + headingLength, heading);
    r.Style(chartA.pillars, chartA.hiddenStems, Looks(C::Red));
    // The smaller type runs on over the first character of the next heading,
    // which the heading's own size covers again.
    r.Style(chartA.tail, chartB.heading + 1, Looks(C::Default, -1));
    r.Style(chartB.heading, compared, Looks(C::Green));
    r.Style(chartB.heading, chartB.heading + headingLength, heading);
    r.Style(chartB.pillars, chartB.hiddenStems, Looks(C::Blue));
    r.Style(chartB.tail, compared, Looks(C::Default, -1));
    r.Style(compared, separator, Looks(C::Blue, -1));
    r.Style(compared, comparedHeadingEnd, heading);
    r.Style(index, indexEnd, Looks(C::Red, 4, true));
    r.Style(readingsA.start, readingsB.start, Looks(C::Black, -1));
    r.Style(readingsA.start, readingsA.personalityEnd, Looks(C::Black, -1, true));
    r.Style(readingsA.marriage, readingsA.marriageEnd, Looks(C::Black, -1, true));
    r.Style(readingsB.start, closing, Looks(C::Green, -1));
    r.Style(readingsB.start, readingsB.personalityEnd, Looks(C::Green, -1, true));
    r.Style(readingsB.marriage, readingsB.marriageEnd, Looks(C::Green, -1, true));

    CoupleReport report;
    report.text = r.TakeText();
    report.spans = r.TakeSpans();
    report.picture = PictureOf(couple, comparison.index);
    report.index = comparison.index;
    return report;
}
