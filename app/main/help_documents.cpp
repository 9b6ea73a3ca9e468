#include "app/main/help_documents.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "widgets/script/display_script.h"
#include "engine/base/data_folder.h"
#include "app/main/HelpViewer.h"

namespace {

// dat/<name><extension> when that file exists, else empty.
QString ExistingFile(const std::string& programFolder, const QString& name, const char* extension) {
    const QString path =
        QString::fromStdString(datafolder::ShippedFile(programFolder, "dat/" + name.toStdString() + extension));
    return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

QString HelpDocumentPath(const std::string& programFolder, const QString& name) {
    const QString compiled = ExistingFile(programFolder, name, ".chm");
    return compiled.isEmpty() ? ExistingFile(programFolder, name, ".html") : compiled;
}

bool OpenHelpDocument(const std::string& programFolder, const QString& name) {
    const QString path = HelpDocumentPath(programFolder, name);
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ShowHelpDocument(const std::string& programFolder, const QString& name, QWidget* owner) {
    // In 繁體 the shipped page is shown by the program itself, which
    // converts it; the desktop's viewer would show it in 简体.
    const QString page = ExistingFile(programFolder, name, ".html");
    if (DisplayScript() != script::Script::Hans && !page.isEmpty()) {
        HelpViewer::Open(page, owner);
        return;
    }
    if (OpenHelpDocument(programFolder, name)) return;
    if (!page.isEmpty()) HelpViewer::Open(page, owner);
}
