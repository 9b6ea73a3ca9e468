/*
 * Saves and imports the report view's text. SaveReport turns the view's QTextDocument into the
 * richtext model and writes it as RTF or as plain text. SaveReportAs asks for a name and a filter,
 * offers UTF-8 when GBK cannot hold the text, saves, and then remembers the folder. ImportReport
 * loads an existing .rtf or .txt file into the view through LoadReportFileInto. It then has the
 * view shown in the display script and marks the document modified.
 */
#include "app/report/report_files.h"

#include <QFileDialog>
#include <QTextDocument>
#include <QTextEdit>

#include "engine/base/gbk_codec.h"
#include "widgets/script/display_script.h"
#include "widgets/messages/message_box.h"
#include "app/report/files/report_save_place.h"
#include "app/report/ReportView.h"
#include "app/report/report_view_files.h"
#include "widgets/messages/save_file_dialog.h"
#include "widgets/messages/write_failure.h"
#include "richtext/qt/text_document_conversion.h"
#include "richtext/report_file.h"

bool SaveReport(const QTextEdit& view, const QString& path, ReportFileKind kind) {
    // The view's text is taken as it stands, in the display script, not the simplified source.
    const richtext::RichDocument document = richtext::DocumentFromTextDocument(*view.document());
    switch (kind) {
    // The path goes to the richtext writers as a std::string made by QString::toStdString, which
    // is UTF-8.
    case ReportFileKind::Rtf: return richtext::SaveReportRtf(path.toStdString(), document);
    case ReportFileKind::Utf8Text: return richtext::SaveReportText(path.toStdString(), document, richtext::TextEncoding::Utf8);
    // Text breaks out to the call below, which passes no encoding and so uses SaveReportText's
    // default.
    case ReportFileKind::Text: break;
    }
    return richtext::SaveReportText(path.toStdString(), document);
}

void ImportReport(ReportView& view, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("导入命稿"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("All.rtf (*.rtf)"), QStringLiteral("All.txt (*.txt)")});
    // A cancelled dialog, or one that returns no file, ends here with the view unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::string path = dialog.selectedFiles().first().toStdString();
    if (!LoadReportFileInto(view, path)) {
        // A file no report can be (a FIFO, a device, one far too large) is named.
        const std::string problem = richtext::ReportFileProblem(path);
        Messages().Notice(parent,
                          problem.empty() ? QStringLiteral("导入文件出错,请重试一次")
                                          : Typed(QString::fromStdString(problem)) + QStringLiteral("，没有导入。"),
                          QStringLiteral("重试一次"), MessageIcon::None);
        return;
    }
    // Only a successful load reaches the display conversion and the modified flag.
    view.ShowInScript();
    // The view holds another text now: a change the user made.
    view.document()->setModified(true);
}

void SaveReportAs(const QTextEdit& view, const ReportContext& context, QWidget* parent) {
    const QString suggested = ReportSaveFolder(context.settingsFile) + u'/' +
                              SuggestedReportName(context.cover().names, QStringLiteral(".rtf"));
    const ChosenFile file = ChooseSaveFile(
        parent, QStringLiteral("另存为"),
        {{QStringLiteral("Rtf格式"), QStringLiteral(".rtf")}, {QStringLiteral("Txt格式"), QStringLiteral(".txt")}},
        suggested);
    if (file.path.isEmpty()) return;
    // Filter 0 is the first filter, "Rtf格式". Any other index, here the .txt filter, means GBK text
    // for now.
    ReportFileKind kind = file.filter == 0 ? ReportFileKind::Rtf : ReportFileKind::Text;
    // RTF holds every character; GBK text not (a character of 繁體 beyond
    // GBK, of another language): never "?" in its place.
    if (kind == ReportFileKind::Text) {
        // Unstorable returns the characters GBK cannot hold; an empty string means the whole text
        // fits.
        const std::string unstorable = gbk::Unstorable(view.toPlainText().toStdString());
        if (!unstorable.empty()) {
            // Declining cancels the save completely, and nothing is written. Agreeing switches the
            // kind to UTF-8 text.
            if (!Messages().Ask(parent,
                                QStringLiteral("命稿中有GBK无法保存的字符“%1”，要改存为UTF-8文本吗？")
                                    .arg(Typed(QString::fromStdString(unstorable))),
                                QStringLiteral("另存为"), MessageIcon::Warning))
                return;
            kind = ReportFileKind::Utf8Text;
        }
    }
    // The folder is remembered and success shown only when Written passes the save's result
    // through as true.
    if (!Written(parent, SaveReport(view, file.path, kind), file.path)) return;
    RememberReportSaveFolder(context.settingsFile, file.path);
    Messages().Plain(parent, QStringLiteral("已保存！"));
}
