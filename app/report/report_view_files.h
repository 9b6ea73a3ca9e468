// The report view and the saved report of a case (bazi_f/<n>.rtf): the view's
// text document written as RTF, and a report file loaded into the view,
// both through the toolkit-free document model of richtext/.
#pragma once

#include <string>

#include "engine/base/file_util.h"

class QTextEdit;
class ReportView;

// Writes the view's text as RTF in simplified characters, whatever the
// display script (files on disk stay simplified), replacing the file
// atomically (its folder is created when missing); false when it could not
// be written. A case's report is the library's own file: a link in its place
// is replaced, never written through.
bool WriteReportFile(const ReportView& view, const std::string& path);
// The same text as the bytes a case's report holds.
std::string CaseReportBytes(const ReportView& view);

// Replaces the view's text with the file's (RTF, else plain text in the
// view's font); false, leaving the view as it was, when it cannot be read
// (see richtext::ReportFileProblem for why). A case's own report is read
// with links Refuse.
bool LoadReportFileInto(QTextEdit& view, const std::string& path, fileutil::Links links = fileutil::Links::Follow);
// The same for a case's report already read.
void ShowReportBytes(QTextEdit& view, const std::string& bytes);
