// The report view in the display script. What the program puts into the
// view (a computed report, a saved case's report, a loaded file) is kept in
// simplified characters; the view shows it converted piece by piece (each
// run of one format, in each paragraph, alone), the names the user typed as
// typed, and shows it anew at a switch. A report the user has edited since
// is converted where it stands. The case's report file is written from the
// simplified form, so files on disk stay simplified; "另存为", printing and
// the PDF take the report as shown.
#pragma once

#include <QStringList>
#include <memory>

class QTextDocument;
class QTextEdit;

// After the program wrote into the view in simplified characters.
void ShowReportInScript(QTextEdit& view, const QStringList& kept = {});

// After a switch of the display script.
void ReconvertReport(QTextEdit& view);

// The report on screen in simplified characters.
std::unique_ptr<QTextDocument> SimplifiedReport(const QTextEdit& view);
