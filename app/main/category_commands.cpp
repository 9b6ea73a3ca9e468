// The main window's category and listing commands of the case tree:
// "增加类别", "修改类名", "删除类别", "编辑类别文件", "查找", "显示全部命例",
// "展开" and "收缩".
#include <QInputDialog>
#include <QTreeView>
#include <algorithm>
#include <optional>

#include "widgets/script/display_script.h"
#include "app/main/TFrmMain.h"
#include "app/library/case_tree.h"
#include "app/library/case_tree_model.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/write_failure.h"
#include "app/case_dialogs/TFrmClassEdit.h"
#include "app/case_dialogs/TFrmSearch.h"
#include "widgets/gbk_input_limit.h"
#include "widgets/long_work.h"
#include "cases/category_list.h"
#include "cases/session/library_listing.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"

namespace {

// Six Chinese characters.
constexpr std::size_t kCategoryNameBytes = 12;

const QString kHint = QStringLiteral("提示");

}  // namespace

// Gives an empty string when the dialog is cancelled, when the name is blank or too wide, or when
// StorableInGbk refuses it, so callers stop on empty. Width counts GBK bytes against
// kCategoryNameBytes: six Chinese characters take 12 and pass, seven take 14 and are refused, and
// twelve ASCII letters also pass.
QString TFrmMain::AskCategoryName(const QString& title, const QString& prompt, const QString& initial) {
    bool ok = false;
    // Trimming comes before the checks, so a name of spaces only counts as empty.
    const QString name = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, initial, &ok).trimmed();
    if (!ok) return {};
    if (name.isEmpty() || gbk::Width(name.toStdString()) > kCategoryNameBytes) {
        Messages().Plain(this, QStringLiteral("类别名不能为空，并且最多可以有6个汉字！"));
        return {};
    }
    if (!StorableInGbk(this, {name})) return {};
    return name;
}

void TFrmMain::TmAddClassClick() {
    const QString name =
        AskCategoryName(QStringLiteral("新建类别"), QStringLiteral("请输入新建类别名："), QStringLiteral("新类别"));
    if (name.isEmpty()) return;
    // A duplicate name selects the existing category and stops, so neither the tree nor the
    // settings file changes.
    if (const QModelIndex existing = treeModel_->FindCategory(name); existing.isValid()) {
        Messages().Notice(this, QStringLiteral("已有这个类别了！"), kHint, MessageIcon::Warning);
        Tree->setCurrentIndex(existing);
        return;
    }
    // The tree gains the category before the settings file is written, and a failed write does not
    // take it back out.
    treeModel_->AddCategory(name);
    Written(this, AppendCategory(*settings_, name.toStdString()), kSettingsFileName);
}

// Only a category node (level 1) can be renamed.
void TFrmMain::TmRenameClassClick() {
    const QModelIndex node = SelectedNode(*Tree);
    if (treeModel_->Level(node) != 1) return;
    const QString oldName = node.data().toString();
    const QString name =
        AskCategoryName(QStringLiteral("修改类别名"), QStringLiteral("请输入新的类别名："), oldName);
    if (name.isEmpty()) return;
    // The category being renamed also matches here. Keeping its old name, say "朋友" unchanged,
    // finds this same node and shows the warning.
    if (const QModelIndex existing = treeModel_->FindCategory(name); existing.isValid()) {
        Messages().Notice(this, QStringLiteral("已有这个类别了，请另起一个名称！"), kHint, MessageIcon::Warning);
        Tree->setCurrentIndex(existing);
        return;
    }
    // This list belongs to the model. The worker reads it while LongWork runs, and the model is
    // renamed only afterwards.
    const std::vector<int>& cases = treeModel_->CasesOf(node);
    LibraryResult<void> moved;
    {
        LongWork work(this, QStringLiteral("正在修改类别名……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { moved = session_->SetCategory(cases, name.toStdString()); });
    }
    // After a failed move the settings file and the tree are still renamed.
    if (!moved) ShowLibraryFailure(this, moved.error());
    Written(this, RenameCategory(*settings_, oldName.toStdString(), name.toStdString()), kSettingsFileName);
    treeModel_->RenameCategory(node, name);
}

void TFrmMain::TmDeleteClassClick() {
    const QModelIndex node = SelectedNode(*Tree);
    if (treeModel_->Level(node) != 1) return;
    if (!Messages().Ask(this, QStringLiteral("确定要删除“") + Typed(node.data().toString()) + QStringLiteral("”这个类别吗？"),
                        QStringLiteral("注意"), MessageIcon::Warning))
        return;
    const std::vector<int>& cases = treeModel_->CasesOf(node);
    // Taken before Delete and Remove, while the node still lists its case numbers.
    const bool caseOnScreen = std::ranges::find(cases, session_->Number()) != cases.end();
    LibraryResult<void> deleted;  // kept for "撤销删除"
    {
        LongWork work(this, QStringLiteral("正在删除类别……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { deleted = session_->Delete(cases); });
    }
    // The undo item is refreshed before the result is checked, so this runs whether or not the
    // delete succeeded.
    ShowUndoDelete();
    if (!deleted) return ShowLibraryFailure(this, deleted.error());
    // The node leaves the tree only after the library delete succeeded.
    treeModel_->Remove(node);
    // As when the case on screen is deleted by itself.
    if (caseOnScreen) LeaveSavedCase();
}

void TFrmMain::TmEditClassFileClick() {
    TFrmClassEdit dialog(*settings_, this);
    dialog.exec();
}

void TFrmMain::TmFindClick() {
    TFrmSearch dialog(*library_, *settings_, programFolder_, searchCriteria, this);
    dialog.exec();
    // The tree is refilled only when the dialog reports a result to show.
    if (dialog.ShowResult()) FillTree(dialog.Result());
}

void TFrmMain::TmShowAllClick() {
    const LibraryResult<int> count = library_->Count();
    if (!count) return ShowLibraryFailure(this, count.error());
    // An empty library stops here with a message, and no grouping pass runs.
    if (*count == 0) {
        Messages().Plain(this, QStringLiteral("没有记录，无从查找。"));
        return;
    }
    // One pass over the library finds and groups every live case, as a
    // search without conditions followed by filling the tree would in two.
    std::optional<CaseGroups> groups =
        GroupCases([&](const GroupingProgress& progress) { return GroupAllCases(*library_, *count, progress); });
    // With no groups returned, the tree stays as it was.
    if (!groups) return;
    // Groups that exist but are empty leave the tree unchanged and show a notice.
    if (groups->empty())
        Messages().Notice(this, QStringLiteral("没有找到符合条件的命例。"), QStringLiteral("信息"),
                          MessageIcon::Information);
    else
        ShowCaseGroups(*Tree, std::move(*groups));
}

// The flag passed to ExpandFully picks the direction: true expands the selected node, false
// collapses it.
void TFrmMain::TmExpandClick() { ExpandFully(*Tree, SelectedNode(*Tree), true); }

void TFrmMain::TmCollapseClick() { ExpandFully(*Tree, SelectedNode(*Tree), false); }
