// Where a report is saved and under what name. The first save of a run
// opens in the user's documents folder (else the home folder); later ones
// in the folder last saved to, which the settings file keeps (key `savedir`
// of section `minggao`) so that every window of the run shares it. Never in
// the program's data folder, never without a name.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The suggested file name: "张伟_李娜_合婚报告.pdf" from the names as typed,
// every character a file name cannot hold (/ \ : * ? " < > | and control
// characters) replaced with "_"; "合婚报告.pdf" without names.
QString SuggestedReportName(const QStringList& names, const QString& extension);

// The folder for the next save dialog.
QString ReportSaveFolder(const std::string& settingsFile);

// Keeps the folder of a file just saved, for the dialogs that follow.
void RememberReportSaveFolder(const std::string& settingsFile, const QString& savedFile);
