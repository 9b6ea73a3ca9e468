// Helpers of the chart engine tests: a temporary program folder with its
// settings file, birth records, and charts built by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/calendar/CYiDate.h"
#include "engine/chart/chart.h"
#include "engine/chart/chart_text.h"
#include "report/couple_report.h"
#include "engine/chart/chart_steps.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/symbols/symbols.h"
#include "tests/common/pillar_number.h"
#include "tests/common/temp_folder.h"
#include "tests/engine/birth_records.h"

// A program folder of its own for each test, with dat/bzinit.ini holding
// the given lines of section "set" (GBK on disk, as the program writes it).
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_.Path("dat")); }

    std::string Folder() const { return folder_.Root().string() + "/"; }

    // Writes dat/bzinit.ini with these "key=value" lines under [set].
    void Settings(const std::string& lines) const { WriteDat("bzinit.ini", "[set]\r\n" + lines); }
    void WriteDat(const std::string& name, const std::string& utf8) const {
        ASSERT_TRUE(fileutil::WriteAtomically(folder_.Path("dat/" + name), gbk::FromUtf8(utf8)));
    }

private:
    TempFolder folder_;
};

inline std::string Pillars(const ChartData& c) {
    return sym::PillarName(c.yearPillar) + sym::PillarName(c.monthPillar) + sym::PillarName(c.dayPillar) +
           sym::PillarName(c.hourPillar);
}

// A chart built by hand: the four pillars of a man or a woman born at the
// given clock time, with its stars and relations marked.
inline ChartData MarkedChart(const char* year, const char* month, const char* day, const char* hour, bool male,
                             CalDate clock = {2000, 6, 15, 12, 0}) {
    ChartData c{};
    const char* names[4] = {year, month, day, hour};
    int16_t* pillars[4] = {&c.yearPillar, &c.monthPillar, &c.dayPillar, &c.hourPillar};
    for (int i = 0; i < 4; ++i) {
        *pillars[i] = static_cast<int16_t>(PillarNumber(names[i]));
        c.nayin[i] = sym::kNayinElements[sym::NayinPair(*pillars[i])];
    }
    MarkStars(c, male, clock, CYiDate().DateToJulianDay(clock), clock);
    return c;
}

// A couple computed by the chart and report functions with the settings of
// a program folder, as the command line computes it.
class CoupleRun {
public:
    explicit CoupleRun(std::string folder) : folder_(std::move(folder)) {}

    // When set, wins over the settings file's "localclock".
    std::optional<bool> localClockOverride;

    bool ComputeCouple(const BirthData& a, const BirthData& b) {
        inputs_[0] = a;
        inputs_[1] = b;
        settings_ = ChartSettingsFile(folder_).Read();
        if (localClockOverride) settings_.localClock = *localClockOverride;
        auto couple = ChartCouple(a, b, settings_, AbroadPlacesFor(folder_, a, b));
        if (!couple) {
            errorText = FailureText(couple.error().chart);
            return false;
        }
        couple_ = std::move(*couple);
        made_ = ReportOfCouple(couple_, settings_, EndInfoLines(folder_, settings_));
        report = made_.text;
        return true;
    }

    std::string report;
    std::string errorText;
    const ChartData& Chart(int person) const { return couple_.charts[person].data; }
    const BirthMoments& Moments(int person) const { return couple_.charts[person].moments; }
    const BirthData& Input(int person) const { return inputs_[person]; }
    float MarriageIndex() const { return made_.index; }
    const CoupleReport& Made() const { return made_; }
    const Couple& Charts() const { return couple_; }
    const ChartSettings& Settings() const { return settings_; }

private:
    std::string folder_;
    BirthData inputs_[2]{};
    ChartSettings settings_;
    Couple couple_;
    CoupleReport made_;
};

// The head of one chart's text in the report: its heading, birth data,
// pillars, luck pillars, 胎元, 命宫 and 年命, before the analysis.
inline std::string ChartHeader(const Chart& chart, int person, const ChartSettings& settings = {}) {
    const ChartText t = TextOfChart(chart, settings);
    return std::string(person == 0 ? "甲命八字：" : "乙命八字：") + "\r\n" + t.birth + t.pillars + t.luck + t.palaces;
}
