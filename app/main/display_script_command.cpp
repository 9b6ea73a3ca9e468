// The display script in the main window: the group "简体中文" /
// "繁體中文（台灣）" / "繁體中文（香港）" in "选项(&O)", each item always in
// its own script, the choice kept in the settings file; and what the window
// shows anew at a switch: the report, the chart picture, the case tree's
// labels.
#include <QActionGroup>
#include <QMenu>

#include "app/library/case_tree_model.h"
#include "app/main/ChartPictureWidget.h"
#include "app/main/TFrmMain.h"
#include "app/report/ReportView.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "engine/script/script_setting.h"
#include "widgets/script/display_script.h"
#include "widgets/menu_items.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/write_failure.h"

namespace {

struct ScriptItem {
    const char* name;
    const char* text;
    script::Script script;
};

constexpr ScriptItem kScriptItems[] = {
    {"TmHans", "简体中文(&J)", script::Script::Hans},
    {"TmHantTw", "繁體中文（台灣）(&T)", script::Script::HantTw},
    {"TmHantHk", "繁體中文（香港）(&H)", script::Script::HantHk},
};

}  // namespace

void TFrmMain::BuildScriptMenu(QMenu* options) {
    options->addSeparator();
    auto* group = new QActionGroup(options);
    for (const ScriptItem& item : kScriptItems) {
        QAction* action = AddMenuItem(options, item.name, item.text);
        action->setCheckable(true);
        action->setChecked(item.script == DisplayScript());
        group->addAction(action);
        KeepAsTyped(action);
        connect(action, &QAction::triggered, this, [this, s = item.script] { ChooseScript(s); });
    }
    connect(&ScriptSignals(), &DisplayScriptSignals::changed, this, &TFrmMain::ShowInScript);
}

void TFrmMain::ChooseScript(script::Script chosen) {
    QString error;
    if (!SetDisplayScript(chosen, &error))
        Messages().Notice(this, error, QStringLiteral("错误"), MessageIcon::Error);
    else if (settings_)
        Written(this, script::StoreScript(*settings_, chosen), QString::fromStdString(settings_->FileName()));
    // The checked item is the script in use, also when the switch failed.
    for (const ScriptItem& item : kScriptItems)
        if (auto* action = findChild<QAction*>(QString::fromLatin1(item.name)))
            action->setChecked(item.script == DisplayScript());
}

void TFrmMain::ShowInScript() {
    Redtbazi->Reconvert();
    ImgBaZi->update();
    treeModel_->Relabel();
}

QStringList TFrmMain::CoupleNames() const {
    const CaseRecord& couple = session_->Case();
    return {QString::fromStdString(gbk::ReadField(couple.a.name)), QString::fromStdString(gbk::ReadField(couple.b.name))};
}
