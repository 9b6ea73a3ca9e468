/*
 * Builds and checks a self-contained copy of a case library in a target folder. WriteCopy first
 * creates bazi_f/, puts down the unfinished marker and deletes any old record. It then copies the
 * data files and the plain reports, keeping each one's size and CRC, forces everything onto the
 * disk, writes the record from Serialize, and removes the marker last. Parse reads that record
 * back and accepts it only when its counts agree with its file lines. ListReports, ReportNumber
 * and ReportName choose which reports are copied and how they are named.
 */
#include "cases/store/library_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "cases/store/file_copy.h"
#include "engine/base/file_util.h"

namespace fs = std::filesystem;

namespace libraryfolder {
namespace {

constexpr const char* kFirstLine = "marivo case library 1";

// Always eight lowercase hex digits, zero-padded (0x1a2b gives "00001a2b"), which is the exact
// form Parse demands.
std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// Copies one file into the target under its name, noting it in the record.
bool CopyInto(const std::string& from, const std::string& target, const std::string& name, bool durable,
              Contents& contents) {
    // The CRC is filled in by the copy, and the size is read afterwards from the target, so the
    // record describes the bytes that actually landed.
    Entry entry{name, 0, 0};
    if (!filecopy::CopyReplacing(from, fileutil::Join(target, name), durable, &entry.crc)) return false;
    std::error_code ec;
    entry.size = fs::file_size(fileutil::Join(target, name), ec);
    // Without a size the record could not be trusted, so this counts as a failed copy.
    if (ec) return false;
    contents.files.push_back(entry);
    return true;
}

}  // namespace

std::string Serialize(const Contents& contents) {
    std::string text = std::string(kFirstLine) + "\n";
    text += "data " + std::to_string(contents.dataFiles) + "\n";
    text += "reports " + std::to_string(contents.reports) + "\n";
    // One line per file, "name size crc". The names WriteCopy uses contain no blanks, so Parse can
    // split them back into words.
    for (const Entry& e : contents.files) text += e.name + " " + std::to_string(e.size) + " " + Hex(e.crc) + "\n";
    return text;
}

bool Parse(const std::string& text, Contents& contents) {
    std::istringstream in(text);
    std::string line, word;
    if (!std::getline(in, line) || line != kFirstLine) return false;
    // Cleared only after the first line matches, so entries never add to those of an earlier
    // parse.
    contents = Contents{};
    if (!(in >> word >> contents.dataFiles) || word != "data") return false;
    if (!(in >> word >> contents.reports) || word != "reports") return false;
    Entry e;
    std::string crc;
    // The loop stops at the first token that cannot be read. in.eof() below then tells a clean end
    // of text from a malformed line.
    while (in >> e.name >> e.size >> crc) {
        if (crc.size() != 8 || crc.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
        e.crc = static_cast<uint32_t>(std::stoul(crc, nullptr, 16));
        contents.files.push_back(e);
    }
    const auto reports = std::count_if(contents.files.begin(), contents.files.end(),
                                       [](const Entry& f) { return f.name.starts_with("bazi_f/"); });
    // For example, "data 2" and "reports 1" need exactly three file lines, one of them under
    // bazi_f/. A record without a data file fails.
    return in.eof() && contents.dataFiles >= 1 && reports == contents.reports &&
           static_cast<int>(contents.files.size()) == contents.dataFiles + contents.reports;
}

long long ReportNumber(const std::string& name) {
    constexpr std::string_view kSuffix = ".rtf";
    if (!name.ends_with(kSuffix)) return -1;
    const std::string digits = name.substr(0, name.size() - kSuffix.size());
    // At most 12 digits, so stoll cannot overflow. A leading zero is refused so each number has a
    // single name: "0.rtf" gives 0, but "07.rtf" gives −1.
    if (digits.empty() || digits.size() > 12 || (digits.size() > 1 && digits[0] == '0') ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoll(digits);
}

std::string ReportName(long long number) { return std::to_string(number) + ".rtf"; }

std::string KindName(const std::string& path) {
    switch (fileutil::KindAt(path)) {
        case fileutil::FileKind::Link: return "符号链接";
        case fileutil::FileKind::Folder: return "文件夹";
        case fileutil::FileKind::Device: return "设备";
        case fileutil::FileKind::Missing: return "不存在";
        case fileutil::FileKind::Regular: return "普通文件";
        case fileutil::FileKind::Special: break;
    }
    // Reached for Special and for any kind the switch does not name.
    return "特殊文件";
}

ReportEntries ListReports(const std::string& folder) {
    ReportEntries found;
    std::error_code ec;
    // An error while iterating ends the listing quietly, with whatever was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long long number = ReportNumber(name);
        if (number < 0) continue;
        // The path is rebuilt from the number. Because leading zeros were refused, it is the same
        // name as the entry's.
        const std::string path = fileutil::Join(folder, ReportName(number));
        if (fileutil::KindAt(path) == fileutil::FileKind::Regular)
            found.plain.push_back(number);
        else
            found.other.push_back("bazi_f/" + name + "（" + KindName(path) + "）");
    }
    // Numeric order, so the reports are copied as 1, 2, 10 and not as 1, 10, 2.
    std::sort(found.plain.begin(), found.plain.end());
    std::sort(found.other.begin(), found.other.end());
    return found;
}

CopyResult WriteCopy(const std::vector<std::string>& dataFiles, const std::string& reportFolder,
                     const std::string& target, const StopCheck& stopped) {
    CopyResult result;
    std::error_code ec;
    const std::string reports = fileutil::Join(target, "bazi_f/");
    // The error is ignored here; the is_directory test below catches a folder that could not be
    // made.
    fs::create_directories(reports, ec);
    const std::string marker = fileutil::Join(target, kUnfinishedFile);
    // The marker reaches the disk before any file of the copy does.
    if (!fs::is_directory(reports, ec) ||
        !fileutil::WriteAtomically(marker, std::to_string(getpid()) + "\n", fileutil::Links::Refuse) ||
        !filecopy::RemoveFile(fileutil::Join(target, kContentsFile))) {
        // A stale record is removed before any new file goes in, so it can never sit beside files
        // it does not describe.
        result.ok = false;
        return result;
    }
    Contents contents;
    for (std::size_t k = 0; k < dataFiles.size(); ++k) {
        // A stop leaves the marker in place and reports stopped with zero counts.
        if (stopped && stopped()) return {false, true, 0, 0};
        // Data file k becomes bazi<k>.dat and is forced onto the disk one by one. A failure
        // returns ok false and stopped false.
        if (!CopyInto(dataFiles[k], target, "bazi" + std::to_string(k) + ".dat", true, contents)) return {false};
    }
    contents.dataFiles = static_cast<int>(dataFiles.size());
    for (const long long number : ListReports(reportFolder).plain) {
        if (stopped && stopped()) return {false, true, 0, 0};
        const std::string name = ReportName(number);
        if (!CopyInto(fileutil::Join(reportFolder, name), target, "bazi_f/" + name, false, contents)) return {false};
    }
    // Every entry after the data files is a report.
    contents.reports = static_cast<int>(contents.files.size()) - contents.dataFiles;
    // The reports were left to the system while copying: forced now, at once.
    if (!fileutil::SyncFileSystem(reports) || !fileutil::SyncFolder(target) ||
        !fileutil::WriteAtomically(fileutil::Join(target, kContentsFile), Serialize(contents), fileutil::Links::Refuse))
        return {false};
    // The last step: from here on the folder is a whole library.
    if (!filecopy::RemoveFile(marker) || !fileutil::SyncFolder(target)) return {false};
    // ok is true only when all of the steps above have succeeded.
    return {true, false, contents.dataFiles, contents.reports};
}

}  // namespace libraryfolder
