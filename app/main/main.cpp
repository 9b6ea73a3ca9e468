// Marivo: a desktop program for four-pillar marriage matching.
#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>

#include "app/main/TFrmMain.h"
#include "widgets/script/display_script.h"
#include "widgets/fonts.h"
#include "widgets/messages/message_box.h"
#include "widgets/script/qt_translation.h"
#include "app/main/pdf_command.h"
#include "engine/base/data_folder.h"

namespace {

// Whether the arguments ask only for --help or --version, which are
// answered without a display.
bool AsksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "--help-all" || arg == "--version" || arg == "-v") return true;
    }
    return false;
}

// The name and version that --help, --version and the window's 关于 show.
void Describe() {
    QCoreApplication::setApplicationName(kAppTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(MARIVO_VERSION));
}

// The window's own options: --help and --version.
void ParseCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Marivo（%1）：八字合婚。").arg(kAppTitle));
    parser.addHelpOption();
    parser.addVersionOption();
    // Taken before the window starts (see pdf_command.h); listed here for --help.
    parser.addOption({QStringLiteral("pdf"),
                      QStringLiteral("与 --a SPEC --b SPEC [--dir PROGRAM_FOLDER] 一起：不开窗口，把两人的合婚命稿"
                                     "写成 PDF 文件后退出（SPEC 写法同 marivo-cli couple）"),
                      QStringLiteral("OUT.pdf")});
    parser.process(app);
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForPdf(argc, argv)) return RunPdfCommand(argc, argv);
    if (AsksForInformation(argc, argv)) {
        QCoreApplication core(argc, argv);
        Describe();
        ParseCommandLine(core);  // prints and exits
    }
    UseChineseLocale();  // before the application reads the system locale
    QApplication app(argc, argv);
    Describe();
    QApplication::setDesktopFileName(QStringLiteral(MARIVO_APP_ID));
    InstallFontSubstitutes();
    InstallQtChineseTranslation();  // without it Qt's buttons and dialogs stay English
    InstallDisplayScriptFilter(app);  // every window in the display script as it is shown
    ParseCommandLine(app);

    // Installed, the user's files live in the per-user data folder; when it
    // cannot be made the window still runs, and each failed save says so.
    std::string error;
    const std::string folder = datafolder::RunFolder(error);
    TFrmMain window(folder);
    window.show();
    if (!error.empty()) Messages().Notice(&window, QString::fromStdString(error), QStringLiteral("错误"), MessageIcon::Error);
    return QApplication::exec();
}
