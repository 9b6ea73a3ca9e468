/*
 * Loads and saves report documents. Loading reads the whole file, up to kMaxReportFileBytes, tries
 * RTF and falls back to decoded plain text. Both savers go through fileutil::WriteAtomically.
 */
#include "richtext/report_file.h"

#include "engine/base/file_util.h"
#include "richtext/plain_text.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"

namespace richtext {

bool LoadReportFile(const std::string& path, RichDocument& doc, const CharFormat& textFormat, fileutil::Links links) {
    // Emptied first, so a file that cannot be read leaves an empty document.
    doc = RichDocument{};
    std::string bytes;
    if (!fileutil::ReadAll(path, bytes, links, kMaxReportFileBytes)) return false;
    ReadReport(bytes, doc, textFormat);
    return true;
}

void ReadReport(const std::string& bytes, RichDocument& doc, const CharFormat& textFormat) {
    doc = RichDocument{};
    // Bytes ReadRtf rejects are taken as plain text, so reading already-loaded bytes always yields
    // a document.
    if (!ReadRtf(bytes, doc)) doc = DocumentFromText(DecodeTextFile(bytes), textFormat);
}

std::string ReportFileProblem(const std::string& path, fileutil::Links links) {
    return fileutil::ReadProblem(path, links, kMaxReportFileBytes);
}

bool SaveReportRtf(const std::string& path, const RichDocument& doc, fileutil::Links links) {
    return fileutil::WriteAtomically(path, WriteRtf(doc), links);
}

bool SaveReportText(const std::string& path, const RichDocument& doc, TextEncoding encoding) {
    return fileutil::WriteAtomically(path, EncodeTextFile(PlainText(doc, "\r\n"), encoding));
}

}  // namespace richtext
