// The library steps of the window that the command line has no command for,
// as a small program that a kill sweep can stop at any system call:
//   library_probe make FOLDER NAME COUNT   a library of COUNT cases with reports
//   library_probe open FOLDER              the window's start (finishes or drops
//                                          what a killed writer left)
//   library_probe clear FOLDER             "清除历史记录": backup, then clear
//   library_probe save FOLDER              "存新": a new case and its report
//   library_probe resave FOLDER N          "存旧": case N and its report again
//   library_probe state FOLDER             every live case with its report, one a line
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "cases/MDataBase.h"
#include "cases/store_backup.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "richtext/plain_text.h"
#include "richtext/report_file.h"

namespace {

CaseRecord NewCase(const std::string& name) {
    CaseRecord r{};
    gbk::WriteField(r.a.name, name);
    gbk::WriteField(r.category, "测试");
    r.a.year = 1990;
    r.a.month = 5;
    r.a.day = 3;
    r.a.male = 1;
    gbk::WriteField(r.b.name, "乙");
    r.b.year = 1992;
    r.b.month = 1;
    r.b.day = 1;
    return r;
}

bool SaveReport(const MDataBase& store, int number, const std::string& text) {
    return richtext::SaveReportRtf(store.ReportFile(number), richtext::DocumentFromText(text), fileutil::Links::Refuse);
}

int Make(MDataBase& store, const std::string& name, int count) {
    for (int n = 0; n < count; ++n) {
        CaseRecord r = NewCase(name + std::to_string(n));
        if (store.AddCase(r) != n || !SaveReport(store, n, name + " report " + std::to_string(n))) return 1;
    }
    return 0;
}

int State(const MDataBase& store) {
    std::vector<int> numbers;
    store.FindCases(SearchCriteria{}, numbers);
    for (int n : numbers) {
        CaseRecord r{};
        store.ReadCase(n, r);
        richtext::RichDocument doc;
        const bool read = richtext::LoadReportFile(store.ReportFile(n), doc, {}, fileutil::Links::Refuse);
        std::string text = read ? richtext::PlainText(doc) : "<no report>";
        for (char& c : text)
            if (c == '\n') c = ' ';
        std::printf("%d %s %s\n", n, gbk::ReadField(r.a.name).c_str(), text.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string command = argv[1], folder = fileutil::Join(argv[2], "");
    std::filesystem::create_directories(folder + "dat");
    MDataBase store;
    if (!store.Open(folder, 0)) return 1;
    if (command == "make" && argc == 5) return Make(store, argv[3], std::atoi(argv[4]));
    if (command == "open") return 0;
    if (command == "state") return State(store);
    if (command == "clear") {
        const std::string backup = librarybackup::NewBackupFolder(folder, std::time(nullptr));
        return librarybackup::BackUpLibrary(folder, backup) && store.DeleteAll() ? 0 : 1;
    }
    if (command == "save") {
        CaseRecord r = NewCase("新");
        const StoreResult<int> n = store.AddCase(r);
        return n && SaveReport(store, *n, "new report") ? 0 : 1;
    }
    if (command == "resave" && argc == 4) {
        const int n = std::atoi(argv[3]);
        CaseRecord r = NewCase("改");
        return store.WriteCase(n, r) && SaveReport(store, n, "edited report") ? 0 : 1;
    }
    return 2;
}
