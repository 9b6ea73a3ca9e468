// Report files: the saved case reports (bazi_f/<n>.rtf), and the RTF or
// plain-text files that the user saves and loads from the report view.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/file_util.h"
#include "richtext/plain_text.h"
#include "richtext/rich_document.h"

namespace richtext {

// Far beyond any report the program writes (a full report is about 100 KB,
// a few hundred KB after much editing); a larger file is refused with a
// message rather than laid out in the report view for minutes.
inline constexpr std::size_t kMaxReportFileBytes = 2u << 20;

// Reads an RTF file, or else a plain text file whose lines become
// paragraphs in textFormat. False when the file cannot be read, is no plain
// file (a FIFO, a device: never waited on), is a link that `links` refuses
// (a case's own report), or is too large; ReportFileProblem says which.
bool LoadReportFile(const std::string& path, RichDocument& doc, const CharFormat& textFormat = {},
                    fileutil::Links links = fileutil::Links::Follow);
// The same for a report's bytes already read (a case's report kept in a database).
void ReadReport(const std::string& bytes, RichDocument& doc, const CharFormat& textFormat = {});
// Why LoadReportFile refused the file ("<path> 太大（…）"); empty when it
// is missing or could not be read for another reason.
std::string ReportFileProblem(const std::string& path, fileutil::Links links = fileutil::Links::Follow);

// Both replace the file atomically: a failed write leaves the old file whole.
// A case's own report (links Refuse) never writes through a link.
bool SaveReportRtf(const std::string& path, const RichDocument& doc, fileutil::Links links = fileutil::Links::Follow);
// Plain text in GBK, or in UTF-8 where GBK cannot hold the text.
bool SaveReportText(const std::string& path, const RichDocument& doc, TextEncoding encoding = TextEncoding::Gbk);

}  // namespace richtext
