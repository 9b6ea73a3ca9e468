// The report view: the text edit that shows a couple's report and keeps what
// the program last put into it.
//
// What the program puts into the view (a computed report, a saved case's
// report, a loaded file) is kept in simplified characters; the view shows it
// converted piece by piece (each run of one format, in each paragraph,
// alone), the names the user typed as typed, and shows it anew at a switch of
// the display script. A report the user has edited since is converted where
// it stands. The case's report file is written from the simplified form, so
// files on disk stay simplified; "另存为", printing and the PDF take the
// report as shown.
#pragma once

#include <QStringList>
#include <QTextEdit>
#include <memory>

namespace script {
enum class Script;
}

class ReportView : public QTextEdit {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    // After the program wrote into the view in simplified characters; the
    // kept names are shown as typed.
    void ShowInScript(const QStringList& kept = {});

    // After a switch of the display script.
    void Reconvert();

    // The report on screen in simplified characters.
    std::unique_ptr<QTextDocument> Simplified() const;

private:
    // The view still shows the program's text, unedited.
    bool Unedited() const;
    // Shows the kept simplified text in the display script.
    void ShowKept();

    // What the program last put into the view, in simplified characters,
    // and what the view showed of it then.
    std::unique_ptr<QTextDocument> simplified_;
    QStringList kept_;
    script::Script script_;  // the script it was shown in
    int revision_ = -1;
    QString shown_;
};
