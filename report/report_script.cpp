/*
 * Puts the computed report and the chart picture into the display script. Hans returns them
 * untouched. Otherwise each span edge becomes a cut for script::PieceConversion, and each span is
 * moved through its Map. TypedNames gives the names to pass as kept texts.
 */
#include "report/report_script.h"

#include "engine/base/gbk_codec.h"

ScriptedReport ReportInScript(std::string_view report, const std::vector<StyleSpan>& spans, script::Script script,
                              const std::vector<std::string>& kept) {
    if (script == script::Script::Hans) return {std::string(report), spans};
    std::vector<int> cuts;
    for (const StyleSpan& s : spans) {
        cuts.push_back(s.start);
        cuts.push_back(s.start + s.length);
    }
    const script::PieceConversion converted(report, script, cuts, kept);
    ScriptedReport out{converted.Text(), spans};
    for (StyleSpan& s : out.spans) {
        // The end is taken from the original start and length before start is overwritten. The
        // length is then the mapped end minus the mapped start.
        const int end = converted.Map(s.start + s.length);
        s.start = converted.Map(s.start);
        s.length = end - s.start;
    }
    return out;
}

ChartPicture PictureInScript(ChartPicture picture, script::Script script) {
    for (int k = 0; k < 2; ++k) {
        picture.sexWord[k] = script::Convert(picture.sexWord[k], script);
        for (std::string& pillar : picture.pillars[k]) pillar = script::Convert(pillar, script);
    }
    return picture;
}

std::vector<std::string> TypedNames(const BirthData& a, const BirthData& b) {
    return {gbk::ReadField(a.name), gbk::ReadField(b.name)};
}
