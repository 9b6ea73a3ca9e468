/*
 * Moves the report between the view and files through richtext's document model. Writing converts
 * the view's simplified form to RTF bytes and writes them atomically. Loading reads a file or
 * bytes into the model, with plain text taking the view's font, and then fills the view's
 * document.
 */
#include "app/report/report_view_files.h"

#include <QTextDocument>
#include <QTextEdit>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/report/ReportView.h"
#include "richtext/qt/text_document_conversion.h"
#include "richtext/report_file.h"
#include "richtext/rtf_writer.h"

namespace {

// Plain text takes the view's font.
richtext::CharFormat PlainFormat(const QTextEdit& view) {
    richtext::CharFormat plain;
    plain.fontFamily = view.font().family().toStdString();
    // pointSizeF() is -1 for a font sized in pixels, and no size is given then. For example, 10.5
    // pt gives 21 half-points.
    if (view.font().pointSizeF() > 0) plain.halfPoints = static_cast<int>(std::lround(view.font().pointSizeF() * 2));
    return plain;
}

}  // namespace

bool WriteReportFile(const ReportView& view, const std::string& path) {
    std::error_code ec;
    // Errors here go into ec and are not returned. Only the write's result is.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return fileutil::WriteAtomically(path, CaseReportBytes(view), fileutil::Links::Refuse);
}

std::string CaseReportBytes(const ReportView& view) {
    // view.Simplified() supplies the simplified form, so the bytes do not depend on the display
    // script.
    return richtext::WriteRtf(richtext::DocumentFromTextDocument(*view.Simplified()));
}

bool LoadReportFileInto(QTextEdit& view, const std::string& path, fileutil::Links links) {
    richtext::RichDocument doc;
    // On failure the view's document is not touched.
    if (!richtext::LoadReportFile(path, doc, PlainFormat(view), links)) return false;
    richtext::FillTextDocument(doc, *view.document());
    return true;
}

void ShowReportBytes(QTextEdit& view, const std::string& bytes) {
    richtext::RichDocument doc;
    richtext::ReadReport(bytes, doc, PlainFormat(view));
    richtext::FillTextDocument(doc, *view.document());
}
