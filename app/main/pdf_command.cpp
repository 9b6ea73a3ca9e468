/*
 * Builds the couple's report without a window and writes it as a PDF. main calls AsksForPdf before
 * any application object exists and, when --pdf is present, hands the whole command line to
 * RunPdfCommand. RunPdfCommand reads the options, finds the folder and parses both birth specs
 * against its place file. It then starts a QApplication, computes the couple and lays the report
 * out in a ReportView with the stored font and script. Last, it prints the view with a cover; the
 * exit status is 0 on success, 2 for bad arguments, specs or charts, and 1 when the script or the
 * file cannot be set or written.
 */
#include "app/main/pdf_command.h"

#include <QApplication>
#include <QDate>
#include <cstdio>
#include <cstring>
#include <string>

#include "widgets/fonts.h"
#include "widgets/messages/message_box.h"
#include "app/report/report_appearance.h"
#include "app/report/printed/report_printing.h"
#include "app/report/report_rendering.h"
#include "app/report/ReportView.h"
#include "engine/base/gbk_codec.h"
#include "engine/script/script_setting.h"
#include "widgets/script/display_script.h"
#include "engine/chart/chart.h"
#include "report/couple_report.h"
#include "engine/places/place_list.h"
#include "engine/chart/birth_spec.h"
#include "engine/base/data_folder.h"
#include "engine/base/file_util.h"
#include "engine/base/ini_file.h"

namespace {

// Printed through Fail with status 2 whenever ReadRequest refuses the arguments.
constexpr const char* kUsage = "用法：marivo --pdf OUT.pdf --a SPEC --b SPEC [--dir PROGRAM_FOLDER]";

// Returns the status it is given, so a caller can write return Fail(...) in one step.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "marivo: %s\n", message.c_str());
    return status;
}

struct PdfRequest {
    std::string output;
    std::string specs[2];
    std::string folder;
};

// The options in any order, each with its value; false on anything else.
bool ReadRequest(int argc, char** argv, PdfRequest& request) {
    // Options come in pairs, so i moves by two each pass; an option left without a value ends the
    // loop with false. A repeated option keeps its last value. Example: "--pdf x.pdf --a S" reads
    // two pairs, then fails at the end because --b is empty.
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (option == "--pdf") request.output = value;
        else if (option == "--a") request.specs[0] = value;
        else if (option == "--b") request.specs[1] = value;
        else if (option == "--dir") request.folder = value;
        else return false;
    }
    // --dir may be left out; the output and both specs may not.
    return !request.output.empty() && !request.specs[0].empty() && !request.specs[1].empty();
}

}  // namespace

bool AsksForPdf(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0) return true;
    return false;
}

int RunPdfCommand(int argc, char** argv) {
    PdfRequest request;
    if (!ReadRequest(argc, argv, request)) return Fail(2, kUsage);
    // Without --dir, the folder the window and marivo-cli use: installed,
    // the per-user folder with the places of the install copied into it.
    if (request.folder.empty()) {
        std::string error;
        request.folder = datafolder::RunFolder(error);
        // A folder error is only reported, and the command goes on with whatever folder RunFolder
        // returned.
        if (!error.empty()) std::fprintf(stderr, "marivo: %s\n", error.c_str());
    }
    BirthData persons[2];
    const IniDocument placeFile = IniDocument::Load(places::PlaceFilePath(request.folder));
    for (int k = 0; k < 2; ++k) {
        std::string error;
        if (!ParseSpec(request.specs[k], k, placeFile, persons[k], error))
            return Fail(2, std::string(k == 0 ? "--a: " : "--b: ") + error);
    }

    // No window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created only after QT_QPA_PLATFORM is set, because the platform plugin is chosen when the
    // application object is built.
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    InstallFontSubstitutes();

    // One settings read serves both the computation and the report, so the two cannot disagree.
    const ChartSettings chartSettings = ChartSettingsFile(request.folder).Read();
    const auto couple = ChartCouple(persons[0], persons[1], chartSettings,
                                    AbroadPlacesFor(request.folder, persons[0], persons[1]));
    if (!couple) return Fail(2, FailureText(couple.error().chart));
    const CoupleReport made = ReportOfCouple(*couple, chartSettings, EndInfoLines(request.folder, chartSettings));
    // The report view as the window would show it, with the stored font, in
    // the stored display script.
    const IniDocument settings = IniFile(fileutil::Join(request.folder, "dat/bzinit.ini")).Snapshot();
    QString error;
    if (!SetDisplayScript(script::StoredScript(settings), &error)) return Fail(1, error.toStdString());
    ReportView view;
    view.setFont(StoredReportFont(settings));
    ShowStyledReport(view, made.text, made.spans, chartSettings.leftIndent);
    view.ShowInScript({QString::fromStdString(gbk::ReadField(persons[0].name)),
                              QString::fromStdString(gbk::ReadField(persons[1].name))});
    // The path arrives as raw argv bytes in the local 8-bit encoding.
    const QString output = QString::fromLocal8Bit(request.output.c_str());
    const ReportCover cover = CoverOf(persons[0], persons[1], made.picture, QDate::currentDate());
    if (!WriteReportPdf(view, cover, output)) return Fail(1, "无法写入 " + request.output);
    return 0;
}
