// The chart engine as the main window and its option dialogs talk to it: it
// reads the settings file when it changed, charts the couple, writes the
// report with its looks and keeps the last couple for a recomputation with
// the user's useful gods. The work is done by the pure functions it calls
// (BuildChart, ChartCouple, ReportOfCouple); the command line, the batch
// report and the ranking call those directly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/chart/chart_settings.h"
#include "report/couple_report.h"
#include "report/report_style.h"

class CBaZiEx {
public:
    // programFolder: the folder of the program, where dat/bzinit.ini,
    // dat/dili.ini and dat/EndInfo.txt are found.
    explicit CBaZiEx(std::string programFolder);

    // 甲命 first, 乙命 second; the records are left as they are. On false
    // `errorText` holds the reason.
    bool ComputeCouple(const BirthData& a, const BirthData& b);
    // Re-analysis of both charts with the user's useful-god settings; only
    // after a successful ComputeCouple (the settings are not read again).
    void RecomputeWithSettings(const UsefulGodSettings& a, const UsefulGodSettings& b);
    void ReadUsefulGodSettings(UsefulGodSettings& a, UsefulGodSettings& b) const;
    // The pillars of 乙命's chart.
    void LastPillars(uint8_t out[4]) const;
    bool PromptSaveSetting() const { return settings_.promptSave; }

    // What the window shows after a computation: `report`, moved into
    // `viewText` with its spans when `showReport` is set (the window then
    // shows it) and left in `report` when not (the window shows a stored
    // report instead); the picture is filled always.
    std::string errorText;
    std::string report;
    uint8_t showReport = 1;
    std::string viewText;
    std::vector<StyleSpan> viewSpans;
    int viewLeftIndent = 0;
    ChartPicture picture;

    // After a failed ComputeCouple: whose birth (0 甲命, 1 乙命) the
    // errorText is about.
    int FailedPerson() const { return failedPerson_; }

    // Both charts of the last successful ComputeCouple and their index.
    const Couple& LastCouple() const { return couple_; }
    float MarriageIndex() const { return index_; }

private:
    void Show(CoupleReport made);

    std::string programFolder_;
    ChartSettingsFile settingsFile_;
    ChartSettings settings_;
    Couple couple_;
    float index_ = 0;
    int failedPerson_ = 0;
    bool haveCouple_ = false;
};
