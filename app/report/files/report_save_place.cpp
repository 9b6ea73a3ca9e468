/*
 * Chooses the folder and the file name that report save dialogs offer. savedThisRun, which
 * RememberReportSaveFolder sets, switches ReportSaveFolder from the documents folder to the folder
 * stored under savedir in the settings file. A stored folder is refused when it is empty, is not a
 * directory, or lies inside the program folder.
 */
#include "app/report/files/report_save_place.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/base/ini_file.h"
#include "widgets/script/display_script.h"

namespace {

// Whether a save was made in this run: until then the documents folder.
bool savedThisRun = false;

QString FileNamePart(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'_';
    return text.trimmed();
}

// The program folder: the settings file is its dat/bzinit.ini.
QString ProgramFolderOf(const std::string& settingsFile) {
    // For .../dat/bzinit.ini this gives .../dat/.., which Within cleans to the program folder.
    return QFileInfo(QString::fromStdString(settingsFile)).absoluteDir().absoluteFilePath(QStringLiteral(".."));
}

bool Within(const QString& folder, const QString& outer) {
    // The trailing slashes stop a sibling folder such as "/prog2" from matching "/prog", while
    // "/prog" itself still counts as within it.
    const QString inner = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/';
    return inner.startsWith(QDir::cleanPath(outer) + u'/');
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Qt reports no documents location or that folder does not
    // exist.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

QString SuggestedReportName(const QStringList& names, const QString& extension) {
    QStringList parts;
    for (const QString& name : names)
        if (const QString part = FileNamePart(name); !part.isEmpty() && part != u'.' && part != QStringLiteral(".."))
            parts << part;
    parts << DisplayText(QStringLiteral("合婚报告"));
    return parts.join(u'_') + extension;
}

QString ReportSaveFolder(const std::string& settingsFile) {
    if (!savedThisRun) return DocumentsFolder();
    const QString last =
        QString::fromStdString(IniFile(settingsFile).ReadString("minggao", "savedir", ""));
    if (last.isEmpty() || !QFileInfo(last).isDir() || Within(last, ProgramFolderOf(settingsFile)))
        return DocumentsFolder();
    return last;
}

void RememberReportSaveFolder(const std::string& settingsFile, const QString& savedFile) {
    savedThisRun = true;
    // Stores the absolute folder of the saved file, not the file itself.
    IniFile(settingsFile).WriteString("minggao", "savedir", QFileInfo(savedFile).absolutePath().toStdString());
}
