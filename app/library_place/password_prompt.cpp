/*
 * Asks for an office server's password in a modal dialog. AskPassword builds the prompt, runs it,
 * and reads the field only after exec returns while the prompt still exists, giving the typed text
 * on OK and std::nullopt on cancel. Nothing typed is stored by this code.
 */
#include "app/library_place/password_prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/library_place/place_texts.h"
#include "widgets/dialog_controls.h"
#include "widgets/script/display_script.h"

PasswordPrompt::PasswordPrompt(const QString& server, const QString& user, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowTitle(QStringLiteral("连接办公室服务器"));
    auto* question = new QLabel(QStringLiteral("%1\n用户 %2 的密码：").arg(Typed(server), Typed(user)), this);
    EdtPassword = Named(new QLineEdit(this), "EdtPassword");
    // The typed characters are masked.
    EdtPassword->setEchoMode(QLineEdit::Password);
    EdtPassword->setMinimumWidth(260);
    auto* hint = Named(new QLabel(QStringLiteral("密码只在本次运行中记住，不写入任何文件。") + kPgpassHint, this),
                       "LblHint");
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    // Being the default, OK answers Enter in the password field.
    Named(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), "BtnOk")->setDefault(true);
    Named(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), "BtnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(EdtPassword);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    // The cap on width makes the word-wrapped hint take more lines instead of widening the dialog.
    setMaximumWidth(420);
}

// Unlike the place's fields, the password is not trimmed: spaces count as typed.
std::string PasswordPrompt::Password() const { return EdtPassword->text().toStdString(); }

std::optional<std::string> AskPassword(QWidget* parent, const QString& server, const QString& user) {
    PasswordPrompt prompt(server, user, parent);
    if (prompt.exec() != QDialog::Accepted) return std::nullopt;
    // An accepted empty field gives an empty string, not std::nullopt.
    return prompt.Password();
}
