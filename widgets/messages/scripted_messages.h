// Message boxes for tests: every notice and question is recorded (in
// simplified characters, the marks of the user's parts taken away), and
// each question takes the next prepared answer (No when none is left).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "widgets/messages/message_box.h"

struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    bool question = false;
    bool defaultYes = true;
};

class ScriptedMessages : public MessageBoxes {
public:
    ScriptedMessages() : override_(*this) {}

    void Notice(QWidget*, const QString& text, const QString& caption, MessageIcon icon) override {
        shown.append({Unmarked(text), caption, icon, false, true});
    }
    bool Ask(QWidget*, const QString& text, const QString& caption, MessageIcon icon, bool defaultYes) override {
        shown.append({Unmarked(text), caption, icon, true, defaultYes});
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    // Takes the next prepared choice (`escape` when none is left); the
    // buttons offered are kept in `buttons`.
    int Choose(QWidget*, const QString& text, const QString& caption, MessageIcon icon, const QStringList& offered,
               int escape) override {
        shown.append({Unmarked(text), caption, icon, true, true});
        buttons = offered;
        return choices.isEmpty() ? escape : choices.takeFirst();
    }

    // The texts of the messages shown, in order.
    QStringList Texts() const {
        QStringList texts;
        for (const ShownMessage& m : shown) texts << m.text;
        return texts;
    }

    QList<ShownMessage> shown;
    QList<bool> answers;
    QList<int> choices;
    QStringList buttons;

private:
    static QString Unmarked(QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); }

    MessageBoxesOverride override_;
};
