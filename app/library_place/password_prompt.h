// The prompt for an office server's password, shown when the server wants
// one that neither ~/.pgpass nor this run gave. What is typed stays in
// memory (see RunPasswords); it is never written anywhere.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    // server: the library as the user knows it; user: the login name.
    PasswordPrompt(const QString& server, const QString& user, QWidget* parent = nullptr);

    std::string Password() const;

private:
    QLineEdit* EdtPassword;
};

// The password typed; std::nullopt when the user cancelled.
std::optional<std::string> AskPassword(QWidget* parent, const QString& server, const QString& user);
