/*
 * Shows write failures and library failures as notices through Messages(), with each file name or
 * detail wrapped in Typed.
 */
#include "widgets/script/display_script.h"
#include "widgets/messages/write_failure.h"

#include "widgets/messages/message_box.h"

bool Written(QWidget* parent, bool ok, const QString& file) {
    // Nothing is shown on success, and the caller decides what to do from the returned value.
    if (!ok)
        Messages().Notice(parent, QStringLiteral("无法写入文件") + Typed(file) + QStringLiteral("，修改没有保存。"),
                          QStringLiteral("错误"), MessageIcon::Error);
    return ok;
}

void ShowLibraryFailure(QWidget* parent, const LibraryFailure& failure) {
    // FailureText builds the text and passes each detail through the lambda, so the details are
    // marked as typed too.
    const QString text = QString::fromStdString(FailureText(
        failure, [](const std::string& detail) { return Typed(QString::fromStdString(detail)).toStdString(); }));
    // Waiting is the remedy for a library in use: a hint, not an error.
    if (failure.error == LibraryError::Busy)
        Messages().Notice(parent, text, QStringLiteral("提示"), MessageIcon::Warning);
    else
        Messages().Notice(parent, text, QStringLiteral("错误"), MessageIcon::Error);
}

void ReportNotWritten(QWidget* parent, const QString& reportFile) {
    Messages().Notice(parent,
                      QStringLiteral("命例已保存，但无法写入报告文件") + Typed(reportFile) +
                          QStringLiteral("，报告文本没有保存。"),
                      QStringLiteral("错误"), MessageIcon::Error);
}
