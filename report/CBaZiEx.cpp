/*
 * Keeps the settings read on the last computation and the couple charted from them, so that
 * RecomputeWithSettings can rerun the report without reading the file again. Both a computation
 * and a recomputation send their finished report through Show.
 */
#include "report/CBaZiEx.h"

#include "engine/chart/chart.h"
#include "engine/places/place_list.h"

CBaZiEx::CBaZiEx(std::string programFolder)
    : programFolder_(std::move(programFolder)), settingsFile_(programFolder_) {}

bool CBaZiEx::ComputeCouple(const BirthData& a, const BirthData& b) {
    // Cleared before anything else, so a failed computation also stops RecomputeWithSettings from
    // working on the earlier couple.
    haveCouple_ = false;
    settings_ = settingsFile_.Read();
    auto couple = ChartCouple(a, b, settings_, AbroadPlacesFor(programFolder_, a, b));
    if (!couple) {
        errorText = FailureText(couple.error().chart);
        failedPerson_ = couple.error().person;
        return false;
    }
    errorText.clear();
    couple_ = std::move(*couple);
    haveCouple_ = true;
    Show(ReportOfCouple(couple_, settings_, EndInfoLines(programFolder_, settings_)));
    return true;
}

void CBaZiEx::RecomputeWithSettings(const UsefulGodSettings& a, const UsefulGodSettings& b) {
    if (!haveCouple_) return;
    couple_.charts[0] = WithUsefulGods(std::move(couple_.charts[0]), a);
    couple_.charts[1] = WithUsefulGods(std::move(couple_.charts[1]), b);
    Show(ReportOfCouple(couple_, settings_, EndInfoLines(programFolder_, settings_)));
}

void CBaZiEx::Show(CoupleReport made) {
    index_ = made.index;
    picture = std::move(made.picture);
    report = std::move(made.text);
    // With showReport set, the text and its spans are moved into the view fields and `report` is
    // left empty.
    if (!showReport) return;
    viewText = std::move(report);
    viewSpans = std::move(made.spans);
    viewLeftIndent = settings_.leftIndent;
    report.clear();
}

void CBaZiEx::ReadUsefulGodSettings(UsefulGodSettings& a, UsefulGodSettings& b) const {
    a = UsefulGodsOf(couple_.charts[0].data);
    b = UsefulGodsOf(couple_.charts[1].data);
}

// Keeps the low 8 bits of each pillar value of the second chart, in year, month, day, hour order.
void CBaZiEx::LastPillars(uint8_t out[4]) const {
    const ChartData& c = couple_.charts[1].data;
    out[0] = static_cast<uint8_t>(c.yearPillar & 0xFF);
    out[1] = static_cast<uint8_t>(c.monthPillar & 0xFF);
    out[2] = static_cast<uint8_t>(c.dayPillar & 0xFF);
    out[3] = static_cast<uint8_t>(c.hourPillar & 0xFF);
}
