// The computed report and the chart picture in the display script. The
// engine writes them in simplified characters; the window and the command
// line show them in the script the user chose. The names the user typed
// stay as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/report_style.h"
#include "engine/script/display_script.h"
#include "engine/symbols/records.h"

struct ScriptedReport {
    std::string text;
    std::vector<StyleSpan> spans;
};

// The report converted piece by piece between the spans' edges and the
// line ends, so that every span covers the same words as before (a phrase
// may change its length) and the columns of the chart tables keep their
// place; the kept texts stay as they are.
ScriptedReport ReportInScript(std::string_view report, const std::vector<StyleSpan>& spans, script::Script script,
                              const std::vector<std::string>& kept);

// The picture's words and pillar names in the script.
ChartPicture PictureInScript(ChartPicture picture, script::Script script);

// The names of both persons, as the user typed them: the report keeps them.
std::vector<std::string> TypedNames(const BirthData& a, const BirthData& b);
