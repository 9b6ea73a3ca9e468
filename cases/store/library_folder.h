// A whole case library copied into a folder of its own: an export, or the
// backup taken before a library is cleared or replaced. The folder holds
// bazi0.dat, bazi1.dat, … and bazi_f/<n>.rtf, laid out as a program's own
// library, and the record bazi_contents.txt of what it holds: the number of
// data files and reports and, for each file, its size and CRC-32.
//
// While it is being written the folder carries the marker bazi_unfinished;
// the record is written last, then the marker goes. So a copy cut off at any
// moment is told from a whole one: it carries the marker, or files that
// disagree with its record. A folder written by an earlier version has no
// record; whether it is whole can then only be judged from its cases.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace libraryfolder {

constexpr const char* kContentsFile = "bazi_contents.txt";
constexpr const char* kUnfinishedFile = "bazi_unfinished";

// One file of the folder, named relative to it ("bazi0.dat", "bazi_f/3.rtf").
struct Entry {
    std::string name;
    uint64_t size = 0;
    uint32_t crc = 0;
};

struct Contents {
    int dataFiles = 0;
    int reports = 0;
    std::vector<Entry> files;
};

std::string Serialize(const Contents& contents);
// False when the text is not such a record.
bool Parse(const std::string& text, Contents& contents);

// "<n>.rtf" for the name of a saved report, when it is one: digits without a
// leading zero, then ".rtf". −1 for any other name.
long long ReportNumber(const std::string& name);
std::string ReportName(long long number);

// Asked between two files of a long copy: true stops it there.
using StopCheck = std::function<bool()>;

struct CopyResult {
    bool ok = true;
    bool stopped = false;
    int dataFiles = 0;
    int reports = 0;
};

// Copies the data files (source paths, in file-number order) and the saved
// reports of a folder (plain files named <n>.rtf only; links and other
// entries are left out) into the target folder, created when missing, as
// described above: marker first, record last, every file and the folder
// forced onto the disk before the marker goes. On a failure the marker
// stays, so that the folder is never taken for a whole library.
CopyResult WriteCopy(const std::vector<std::string>& dataFiles, const std::string& reportFolder,
                     const std::string& target, const StopCheck& stopped = {});

// The names of the saved reports (<n>.rtf) directly in a folder, by kind:
// plain files, and entries of any other kind (links, folders, FIFOs, …).
struct ReportEntries {
    std::vector<long long> plain;
    std::vector<std::string> other;  // "bazi_f/5.rtf（文件夹）"
};
ReportEntries ListReports(const std::string& folder);

// "符号链接", "文件夹", "设备", "特殊文件": what a non-plain entry is.
std::string KindName(const std::string& path);

}  // namespace libraryfolder
