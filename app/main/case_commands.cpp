// The main window's case commands: saving the couple on screen, viewing a
// saved case with its stored report, "新建", and editing, moving and
// deleting a case of the tree.
#include <QTreeView>
#include <cstring>
#include <optional>

#include "widgets/script/display_script.h"
#include "widgets/birth/BirthPanel.h"
#include "app/main/TFrmMain.h"
#include "app/library/case_tree.h"
#include "app/library/case_tree_model.h"
#include "cases/case_groups.h"
#include "cases/couple_name.h"
#include "cases/library/file_case_library.h"
#include "cases/session/library_listing.h"
#include "widgets/long_work.h"
#include "widgets/messages/message_box.h"
#include "widgets/messages/write_failure.h"
#include "app/report/ReportView.h"
#include "app/report/report_view_files.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "app/case_dialogs/TFrmInfo.h"
#include "app/main/ChartPictureWidget.h"
#include "report/CBaZiEx.h"
#include "engine/base/gbk_codec.h"
#include "richtext/report_file.h"

namespace {

const QString kHint = QStringLiteral("提示");

QString CoupleText(const CaseRecord& record) { return QString::fromStdString(CoupleName(record)); }

// The buttons of the question after a save over a case another desk changed.
enum ConflictChoice { kSaveAsNew, kReopen, kKeep };

}  // namespace

void TFrmMain::FillTree(const std::vector<int>& numbers) {
    // Cancelled, the tree keeps the cases it showed before.
    if (std::optional<CaseGroups> groups = GroupCases(numbers)) ShowCaseGroups(*Tree, std::move(*groups));
}

std::optional<CaseGroups> TFrmMain::GroupCases(const std::vector<int>& numbers) {
    return GroupCases([&](const GroupingProgress& progress) { return GroupListedCases(*library_, numbers, progress); });
}

std::optional<CaseGroups> TFrmMain::GroupCases(const Grouping& grouping) {
    // Grouped in a worker; the tree then shows the groups at once and reads
    // the labels of the cases as they come into view.
    LibraryResult<std::optional<CaseGroups>> groups;
    {
        LongWork work(this, QStringLiteral("正在列出命例……"), LongWork::Cancel::Offered);
        work.RunInWorker([&] { groups = grouping([&](long long, long long) { return !work.Cancelled(); }); });
        if (work.Cancelled()) return std::nullopt;
    }
    if (!groups) {
        ShowLibraryFailure(this, groups.error());
        return std::nullopt;
    }
    return *groups;
}

int TFrmMain::SelectedCaseNumber() const { return treeModel_->CaseNumber(SelectedNode(*Tree)); }

std::optional<int> TFrmMain::ChosenCase() {
    const int number = SelectedCaseNumber();
    if (number >= 0) return number;
    Messages().Plain(this, QStringLiteral("请先选择一个命例！"));
    return std::nullopt;
}

bool TFrmMain::CaseOnScreen(int number) const { return session_->Saved() && session_->Number() == number; }

void TFrmMain::OfferSaveEdited() {
    if (session_->Saved() && Redtbazi->document()->isModified() &&
        Messages().Ask(this, QStringLiteral("当前命例文本已改变，要保存吗？"), kHint, MessageIcon::Warning))
        SaveCase();
}

void TFrmMain::SaveCase() {
    if (session_->Saved())
        SaveOverSavedCase();
    else if (chartReady)
        SaveNewCase();
    else
        Messages().Notice(this, QStringLiteral("请先排一个正确的盘后再保存"), kHint, MessageIcon::Information);
}

void TFrmMain::SaveOverSavedCase() {
    if (!Messages().Ask(this, QStringLiteral("要修改“%1”这条记录吗？").arg(Typed(CoupleText(session_->Case()))), kHint,
                        MessageIcon::Information))
        return;
    const LibraryResult<void> saved = session_->SaveOver(CaseReportBytes(*Redtbazi));
    if (!saved && saved.error().error == LibraryError::ChangedElsewhere) return ResolveConflict();
    // A save that failed keeps everything on screen, still to be saved.
    if (!saved) return ShowLibraryFailure(this, saved.error());
    ShowSavedCase();
    Redtbazi->document()->setModified(false);
    Messages().Plain(this, QStringLiteral("已保存编辑后的命例。"));
}

void TFrmMain::ShowSavedCase() {
    treeModel_->SetCase(session_->Number(), session_->Case());
    ShowCaseInTitle();
}

void TFrmMain::ResolveConflict() {
    const int choice = Messages().Choose(
        this,
        QString::fromStdString(FailureText({LibraryError::ChangedElsewhere, {}})) +
            QStringLiteral("。\r\n保存为新命例：把您的修改另存为一个新命例。\r\n重新打开：显示其他电脑保存的命例。"),
        kHint, MessageIcon::Warning, {QStringLiteral("保存为新命例"), QStringLiteral("重新打开"), QStringLiteral("取消")},
        kKeep);
    if (choice == kSaveAsNew) {
        const CaseRecord& mine = session_->Case();
        const LibraryResult<int> number = session_->SaveAsNew(gbk::ReadField(mine.category), gbk::ReadField(mine.note),
                                                              CaseReportBytes(*Redtbazi));
        if (!number) return ShowLibraryFailure(this, number.error());
        const QModelIndex category = treeModel_->AddCategory(QString::fromStdString(gbk::ReadField(mine.category)));
        treeModel_->AddCase(category, mine, *number);
        // The new case is the one on screen now: a later "存旧" saves over it.
        if (const LibraryResult<OpenedCase> opened = session_->Open(*number); !opened)
            return ShowLibraryFailure(this, opened.error());
        Redtbazi->document()->setModified(false);
        ShowCaseInTitle();
        Messages().Plain(this, QStringLiteral("已保存为新命例。"));
    } else if (choice == kReopen &&
               Messages().Ask(this, QStringLiteral("重新打开将放弃您对此命例的修改，要继续吗？"), kHint,
                              MessageIcon::Warning, false)) {
        Redtbazi->document()->setModified(false);  // given up: nothing left to offer to save
        ViewSavedCase(session_->Number());
    }
}

void TFrmMain::SaveNewCase() {
    TFrmFenLei dialog(*settings_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const LibraryResult<int> number = session_->SaveAsNew(dialog.Category(), dialog.Note(), CaseReportBytes(*Redtbazi));
    if (!number) return ShowLibraryFailure(this, number.error());
    const QModelIndex category =
        treeModel_->AddCategory(QString::fromStdString(gbk::ReadField(session_->Case().category)));
    treeModel_->AddCase(category, session_->Case(), *number);
    Tree->expand(category);
}

void TFrmMain::TmViewCaseClick() {
    if (const std::optional<int> number = ChosenCase()) ViewSavedCase(*number);
}

void TFrmMain::ViewSavedCase(int number) {
    OfferSaveEdited();
    const LibraryResult<OpenedCase> opened = session_->Open(number);
    if (!opened) return ShowLibraryFailure(this, opened.error());
    chartReady = false;
    panelA_->ShowPerson(opened->record.a);
    if (!panelA_->ReadPanel(inputA)) return;
    panelB_->ShowPerson(opened->record.b);
    if (!panelB_->ReadPanel(inputB)) return;

    // The picture and the pillars always come from a fresh computation; the
    // report text is the stored one when there is one.
    const StoredReport stored = LoadSavedReport(opened->report);
    engine_->showReport = stored == StoredReport::Shown ? 0 : 1;
    if (!engine_->ComputeCouple(inputA, inputB)) {
        Messages().Notice(this, QString::fromStdString(engine_->errorText), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    ShowEngineResult();
    // A case stored without a report keeps the one computed now.
    if (stored == StoredReport::None)
        if (const LibraryResult<void> saved = session_->SaveOver(CaseReportBytes(*Redtbazi)); !saved)
            ShowLibraryFailure(this, saved.error());
    engine_->LastPillars(lastPillars);
    Redtbazi->document()->setModified(false);
    chartReady = true;
    ShowSaveButtonAs(true);
}

TFrmMain::StoredReport TFrmMain::LoadSavedReport(const std::string& report) {
    // Emptied first, so that no other case's report stays on screen when the
    // computation fails.
    Redtbazi->clear();
    const int number = session_->Number();
    const std::string file = ReportFileOnDisk(number);
    // Why, when the file is no report at all (a link, a FIFO, far too large).
    const std::string problem = file.empty() ? std::string() : richtext::ReportFileProblem(file, fileutil::Links::Refuse);
    if (problem.empty()) {
        if (report.empty()) return StoredReport::None;
        ShowReportBytes(*Redtbazi, report);
        Redtbazi->ShowInScript(CoupleNames());
        Redtbazi->document()->setModified(false);  // the stored text, unedited
        return StoredReport::Shown;
    }
    Messages().Notice(this,
                      QStringLiteral("无法读取命稿文件") + Typed(QStringLiteral("bazi_f/%1.rtf").arg(number)) +
                          QStringLiteral("（%1）").arg(Typed(QString::fromStdString(problem))) +
                          QStringLiteral("，显示的是重新排出的命稿。"),
                      kHint, MessageIcon::Warning);
    return StoredReport::Unreadable;
}

std::string TFrmMain::ReportFileOnDisk(int number) const {
    auto* files = dynamic_cast<FileCaseLibrary*>(library_.get());
    return files ? files->Store().ReportFile(number) : std::string();
}

void TFrmMain::BtoNewClick() {
    OfferSaveEdited();
    LeaveSavedCase();
}

void TFrmMain::LeaveSavedCase() {
    Redtbazi->clear();
    ImgBaZi->SetPicture({});
    session_->Leave();
    Redtbazi->document()->setModified(false);
    chartReady = false;
    ShowSaveButtonAs(false);
}

void TFrmMain::TmEditCaseClick() {
    const std::optional<int> number = ChosenCase();
    if (!number) return;
    const LibraryResult<OpenedCase> stored = library_->Read(*number);
    if (!stored) return ShowLibraryFailure(this, stored.error());
    TFrmInfo dialog(programFolder_, stored->record, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog changes both persons and the note; a later "存旧" keeps them.
    const CaseRecord& edited = dialog.Record();
    const LibraryResult<CaseRecord> changed = session_->ChangeCase(*number, [&edited](CaseRecord& record) {
        record.a = edited.a;
        record.b = edited.b;
        std::memcpy(record.note, edited.note, sizeof edited.note);
    });
    if (!changed) return ShowLibraryFailure(this, changed.error());
    if (CaseOnScreen(*number)) ShowCaseInTitle();
    if (treeModel_->FindCase(*number).isValid()) {
        treeModel_->SetCase(*number, *changed);
        Messages().Notice(this, QStringLiteral("完成修改"), QStringLiteral("完成"), MessageIcon::Information);
    }
}

void TFrmMain::MoveCaseTo(int categoryPosition, const QString& category) {
    const QModelIndex node = SelectedNode(*Tree);
    const int number = SelectedCaseNumber();
    const QModelIndex target = treeModel_->Category(categoryPosition);
    if (number < 0 || !target.isValid()) return;
    const LibraryResult<CaseRecord> moved = session_->ChangeCase(
        number, [&category](CaseRecord& record) { gbk::WriteField(record.category, category.toStdString()); });
    if (!moved) return ShowLibraryFailure(this, moved.error());
    treeModel_->Remove(node);
    treeModel_->AddCase(target, *moved, number);
}

void TFrmMain::TmDeleteCaseClick() {
    const std::optional<int> number = ChosenCase();
    if (!number) return;
    const QModelIndex node = SelectedNode(*Tree);
    const QString name = node.data().toString().section(u' ', 0, 0);  // the couple's names
    if (!Messages().Ask(this, QStringLiteral("确定要删除“") + Typed(name) + QStringLiteral("”这个命例吗？"),
                        QStringLiteral("注意"), MessageIcon::Warning, false))
        return;
    const bool onScreen = CaseOnScreen(*number);
    if (onScreen && !Messages().Ask(this, QStringLiteral("确定要删除当前正在查看的命例吗？"), kHint,
                                    MessageIcon::Warning))
        return;
    // What is deleted is kept for "撤销删除", its report with it.
    const LibraryResult<void> deleted = session_->Delete({*number});
    if (!deleted) return ShowLibraryFailure(this, deleted.error());
    ShowUndoDelete();
    RemoveCaseNode(node);
    if (onScreen) LeaveSavedCase();
}

void TFrmMain::RemoveCaseNode(const QModelIndex& node) {
    const QPersistentModelIndex category = node.parent();
    treeModel_->Remove(node);
    // A category is shown for its cases: one left empty goes with its last case.
    if (category.isValid() && treeModel_->CasesOf(category).empty()) treeModel_->Remove(category);
}

void TFrmMain::ShowUndoDelete() { undoDelete_->setEnabled(session_->CanUndoDelete()); }

// The library was replaced or cleared: the deleted cases belonged to the old one.
void TFrmMain::ForgetDeleted() {
    session_->ForgetDeletes();
    ShowUndoDelete();
}

void TFrmMain::TmUndoDeleteClick() {
    if (!session_->CanUndoDelete()) return;
    const LibraryResult<std::vector<RestoredCase>> restored = session_->UndoDelete();
    ShowUndoDelete();
    if (!restored) return ShowLibraryFailure(this, restored.error());
    QModelIndex last;
    for (const RestoredCase& back : *restored) {
        const QModelIndex category =
            treeModel_->AddCategory(QString::fromStdString(gbk::ReadField(back.record.category)));
        last = treeModel_->AddCase(category, back.record, back.number);
    }
    if (!last.isValid()) return;
    Tree->expand(last.parent());
    Tree->setCurrentIndex(last);
    Tree->scrollTo(last);
}
