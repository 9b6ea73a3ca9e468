// The windows in the display script (简体, or 繁體 as Taiwan or Hong Kong
// write it). The program's texts are written in simplified characters;
// they reach the screen converted:
// - every window is walked as it is shown, and every open window again at a
//   switch: window titles, labels, buttons, check and radio boxes, group
//   boxes, menus and their items, tabs, the items of lists, trees, tables
//   and fixed combo boxes, headers, tooltips, placeholder texts and
//   read-only memos. Each text keeps its simplified original, so a switch
//   back (or from Taiwan to Hong Kong) is exact;
// - text the user typed is never converted: editable line and text boxes
//   and editable combo boxes are left alone, and a widget marked with
//   KeepAsTyped (the case tree, the place lists) is skipped with all it
//   holds; a part of a program text that the user typed (a name in a
//   question) is wrapped in Typed();
// - a text that code sets after the window is shown goes through
//   ShowProgramText (or DisplayText, re-set on ScriptSignals().changed);
// - what windows paint themselves (the chart picture, the calendar's cells)
//   is painted through DisplayText and repainted at a switch.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "engine/script/display_script.h"

class QApplication;
class QWidget;

script::Script DisplayScript();

// Switches the program to `script`: Qt's own texts, every open window, and
// ScriptSignals().changed for the windows that draw their content. False,
// with the reason, when OpenCC's conversion cannot be loaded (nothing
// changes then).
bool SetDisplayScript(script::Script script, QString* error = nullptr);

// The program's simplified text in the display script; the parts wrapped
// in Typed() and the kept texts stay as they are.
QString DisplayText(const QString& simplified, const QStringList& kept = {});

// A part of a program text that the user typed (a name, a category, a
// folder): DisplayText leaves it as it is.
QString Typed(const QString& userText);

// Tells the windows with drawn or built content that the script changed.
class DisplayScriptSignals : public QObject {
    Q_OBJECT
signals:
    void changed();
};
DisplayScriptSignals& ScriptSignals();

// The program's texts of the widget and of every widget below it.
void ApplyDisplayScript(QWidget* root);

// Sets the main text of a label, a button or a read-only memo, which code
// changes after the window is shown, in the display script (kept texts as
// typed); a later switch converts it anew.
void ShowProgramText(QWidget* widget, const QString& simplified, const QStringList& kept = {});

// The texts of the widget (or action) and of everything it holds are the
// user's, or are shown as they are: never converted.
void KeepAsTyped(QObject* widgetOrAction);

// Walks every window as it is shown; installed once on the application.
void InstallDisplayScriptFilter(QApplication& app);
