/*
 * Reads the chart settings from section "set" of dat/bzinit.ini, along with the closing text and
 * the places abroad. ChartSettingsOf turns an INI document into one ChartSettings value.
 * ChartSettingsFile caches that value and reloads it only when the file's modification time or
 * size changes.
 */
#include "engine/chart/chart_settings.h"

#include <algorithm>

#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/zones/abroad_places.h"

namespace {

constexpr const char* kSection = "set";

// The lines of a text file (GBK on disk), each followed by "\r\n". A final
// line end does not start another line.
std::string LinesOfFile(const std::string& path) {
    std::string bytes;
    // A missing or unreadable file yields an empty text.
    if (!fileutil::ReadAll(path, bytes)) return {};
    std::string text = gbk::ToUtf8(bytes);
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        // A "\r" before "\n" is dropped, so files with CRLF and files with LF line ends both give
        // single "\r\n" ends.
        std::size_t lineEnd = end > pos && text[end - 1] == '\r' ? end - 1 : end;
        out.append(text, pos, lineEnd - pos);
        out += "\r\n";
        // After the final "\n", pos reaches text.size(), so no extra empty line is added.
        pos = end + 1;
    }
    return out;
}

}  // namespace

ChartSettings ChartSettingsOf(const IniDocument& ini) {
    ChartSettings s;
    s.lateZiKeepsDay = ini.ReadBool(kSection, "zishi", false);
    s.specialPatterns = ini.ReadBool(kSection, "biange", true);
    // Only the value 1 turns this on; 2 or any other value leaves it off.
    s.lifePalaceByTerm = ini.ReadInteger(kSection, "mgong", 0) == 1;
    s.appendEndInfo = ini.ReadBool(kSection, "endinfo", false);
    s.stemsOverBranches = ini.ReadInteger(kSection, "pai", 0) != 0;
    // Only 1 (true solar time) and 2 (local mean time) move the clock.
    const int basis = ini.ReadInteger(kSection, "idate", 0);
    s.timeBasis = basis == 1 ? TimeBasis::TrueSolar : basis == 2 ? TimeBasis::LocalMean : TimeBasis::Entered;
    s.promptSave = ini.ReadBool(kSection, "save", false);
    // Out-of-range values are clamped: 800 becomes 500, -5 becomes 0.
    s.leftIndent = std::clamp(ini.ReadInteger(kSection, "leftpos", 0), 0, 500);
    s.indexBonus = ini.ReadBool(kSection, "bscore", false);
    s.localClock = ini.ReadBool(kSection, "localclock", true);
    return s;
}

ChartSettingsFile::ChartSettingsFile(const std::string& programFolder)
    : path_(fileutil::Join(programFolder, "dat/bzinit.ini")) {}

const ChartSettings& ChartSettingsFile::Read() {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path_, ec);
    // If the timestamp could not be read, the size is taken as 0 and the error stays set.
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path_, ec);
    // The file is reloaded on the first call, whenever the file cannot be examined, and whenever
    // its time or size differs from the last load.
    if (!read_ || ec || time != time_ || size != size_) {
        settings_ = ChartSettingsOf(IniDocument::Load(path_));
        // read_ stays false when the file could not be examined, so a missing file is looked for
        // again at every call.
        read_ = !ec;
        time_ = time;
        size_ = size;
    }
    return settings_;
}

std::string EndInfoLines(const std::string& programFolder, const ChartSettings& settings) {
    return settings.appendEndInfo ? LinesOfFile(fileutil::Join(programFolder, "dat/EndInfo.txt")) : std::string();
}

const places::CityChoice& AbroadPlacesFor(const std::string& programFolder, const BirthData& a, const BirthData& b) {
    // A static empty list keeps the returned reference valid after the function returns.
    static const places::CityChoice kNone;
    if (a.province != places::kAbroadProvince && b.province != places::kAbroadProvince) return kNone;
    return abroad::AbroadCitiesOfFile(places::PlaceFilePath(programFolder));
}
