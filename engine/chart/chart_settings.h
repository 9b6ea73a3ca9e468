// What the chart and its report read from the program folder: the settings
// (section "set" of dat/bzinit.ini) as one value, the closing text and the
// places abroad. They are read at the edge — the window's
// engine object, the command line, the batch report, the ranking — and
// handed to the chart and report functions, which never open a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/ini_file.h"
#include "engine/places/place_list.h"
#include "engine/symbols/records.h"

// The moment the day and the hour pillars are read from.
enum class TimeBasis : uint8_t {
    Entered = 0,    // the entered time (standard time, or the zone's time abroad)
    TrueSolar = 1,  // true solar time of the birthplace's longitude
    LocalMean = 2,  // local mean time of that longitude
};

struct ChartSettings {
    bool lateZiKeepsDay = false;      // "zishi": 23:00–23:59 stays on its day (the hour is the next day's 子)
    bool specialPatterns = true;      // "biange": a special pattern replaces the five gods
    bool lifePalaceByTerm = false;    // "mgong" 1: 命宫 counted from the 中气 month
    bool appendEndInfo = false;       // "endinfo": dat/EndInfo.txt closes the report
    bool stemsOverBranches = false;   // "pai" 1: stems on one line, branches on the next
    TimeBasis timeBasis = TimeBasis::Entered;  // "idate"
    bool promptSave = false;          // "save": store the case after every computation
    int leftIndent = 0;               // "leftpos": first-line indent of the report view, 0 … 500
    bool indexBonus = false;          // "bscore": 婚配指数高分制
    bool localClock = true;           // "localclock": the entered time is the birthplace's clock time

    bool operator==(const ChartSettings&) const = default;
};

ChartSettings ChartSettingsOf(const IniDocument& ini);

// The settings file of a program folder, read again only when it changed
// (its modification time or size): a change made by the options dialogs is
// seen at the next computation.
class ChartSettingsFile {
public:
    explicit ChartSettingsFile(const std::string& programFolder);
    const ChartSettings& Read();

private:
    std::string path_;
    bool read_ = false;
    std::filesystem::file_time_type time_{};
    std::uintmax_t size_ = 0;
    ChartSettings settings_;
};

// The closing text dat/EndInfo.txt, every line followed by "\r\n"; empty
// when the setting is off or the file is missing.
std::string EndInfoLines(const std::string& programFolder, const ChartSettings& settings);

// The places abroad of the program folder's place file, which a birth
// abroad is charted by; an empty list when neither birth lies abroad (the
// file is then not looked at).
const places::CityChoice& AbroadPlacesFor(const std::string& programFolder, const BirthData& a, const BirthData& b);
