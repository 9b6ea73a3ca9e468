/*
 * Shows a save dialog whose filters each stand for one extension, and returns the path that will
 * really be written. The extension is appended or swapped for the chosen filter's, and an existing
 * file is asked about through Messages() before it is replaced.
 */
#include "widgets/script/display_script.h"
#include "widgets/messages/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "widgets/messages/message_box.h"

QString WithExtension(const QString& chosen, const QString& extension) {
    return chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen : chosen + extension;
}

namespace {

// The name with another filter's extension swapped for `extension`, else
// with `extension` appended unless it is there.
QString ForFilter(const QString& name, const QList<SaveFilter>& filters, const QString& extension) {
    // With filters .rtf and .pdf and extension .pdf, "命稿.RTF" becomes "命稿.pdf", and "命稿" gets
    // ".pdf" appended.
    for (const SaveFilter& other : filters)
        if (other.extension != extension && name.endsWith(other.extension, Qt::CaseInsensitive))
            return name.left(name.size() - other.extension.size()) + extension;
    return WithExtension(name, extension);
}

}  // namespace

ChosenFile ChooseSaveFile(QWidget* parent, const QString& title, const QList<SaveFilter>& filters,
                          const QString& suggested) {
    QStringList nameFilters;
    // Entries read like "Rtf格式 (*.rtf)" and follow the order of filters, so an index into this
    // list is also an index into filters.
    for (const SaveFilter& filter : filters)
        nameFilters << filter.caption + QStringLiteral(" (*") + filter.extension + u')';
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog would ask about the name typed, not about the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(0));
    if (!suggested.isEmpty()) {
        dialog.setDirectory(QFileInfo(suggested).absolutePath());
        dialog.selectFile(QFileInfo(suggested).fileName());
        // Another kind chosen: the suggested name takes its extension.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            // A filter text that is not in the list (index -1) leaves the typed name alone.
            const qsizetype index = nameFilters.indexOf(filter);
            const QStringList typed = dialog.selectedFiles();
            if (index >= 0 && !typed.isEmpty())
                dialog.selectFile(ForFilter(QFileInfo(typed.first()).fileName(), filters, filters[index].extension));
        });
    }
    // A default ChosenFile, whose path is empty, tells the caller that the user cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

    ChosenFile chosen;
    // A selected filter that is not found in the list counts as the first.
    chosen.filter = std::max(0, static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())));
    chosen.path = ForFilter(dialog.selectedFiles().first(), filters, filters[chosen.filter].extension);
    const QFileInfo file(chosen.path);
    // No is the default button, so pressing Enter keeps the existing file.
    if (file.exists() &&
        !Messages().Ask(parent, Typed(file.fileName()) + QStringLiteral(" 已存在。\r\n要替换它吗？"),
                        QStringLiteral("确认另存为"), MessageIcon::Warning, false))
        return {};
    return chosen;
}
