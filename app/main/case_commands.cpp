// The main window's case commands: saving the couple on screen, viewing a
// saved case with its stored report, "新建", and editing, moving and
// deleting a case of the tree.
#include <QTextEdit>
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
#include "widgets/long_work.h"
#include "widgets/messages/message_box.h"
#include "app/report/report_script.h"
#include "app/report/report_view_files.h"
#include "widgets/messages/write_failure.h"
#include "app/case_dialogs/TFrmFenLei.h"
#include "app/case_dialogs/TFrmInfo.h"
#include "app/main/ChartPictureWidget.h"
#include "cases/store/file_copy.h"
#include "cases/store/store_layout.h"
#include "report/CBaZiEx.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "richtext/report_file.h"

namespace {

const QString kHint = QStringLiteral("提示");

// The files named in a failure message, relative to the program folder.
QString ReportFileName(int number) { return QStringLiteral("bazi_f/%1.rtf").arg(number); }

QString CoupleText(const CaseRecord& record) { return QString::fromStdString(CoupleName(record)); }

}  // namespace

void TFrmMain::FillTree(const std::vector<int>& numbers) {
    // Cancelled, the tree keeps the cases it showed before.
    if (std::optional<CaseGroups> groups = GroupCases(numbers)) ShowCaseGroups(*Tree, std::move(*groups));
}

std::optional<CaseGroups> TFrmMain::GroupCases(const std::vector<int>& numbers) {
    // Grouped in a worker; the tree then shows the groups at once and reads
    // the labels of the cases as they come into view.
    std::optional<CaseGroups> groups;
    LongWork work(this, QStringLiteral("正在列出命例……"), LongWork::Cancel::Offered);
    work.RunInWorker([&] {
        groups = GroupByCategory(store_, numbers, [&](long long, long long) { return !work.Cancelled(); });
    });
    if (work.Cancelled()) return std::nullopt;
    return groups;
}

int TFrmMain::SelectedCaseNumber() const { return treeModel_->CaseNumber(SelectedNode(*Tree)); }

CaseRecord* TFrmMain::CaseOnScreen(int number) {
    return savedCaseMode && savedCaseNumber == number ? &currentCase : nullptr;
}

void TFrmMain::OfferSaveEdited() {
    if (savedCaseMode && Redtbazi->document()->isModified() &&
        Messages().Ask(this, QStringLiteral("当前命例文本已改变，要保存吗？"), kHint, MessageIcon::Warning))
        SaveCase();
}

void TFrmMain::SaveCase() {
    if (savedCaseMode)
        SaveOverSavedCase();
    else if (chartReady)
        SaveNewCase();
    else
        Messages().Notice(this, QStringLiteral("请先排一个正确的盘后再保存"), kHint, MessageIcon::Information);
}

void TFrmMain::SaveOverSavedCase() {
    if (!Messages().Ask(this, QStringLiteral("要修改“%1”这条记录吗？").arg(Typed(CoupleText(currentCase))), kHint,
                        MessageIcon::Information))
        return;
    // The record first: a library replaced by another program is not written into.
    if (!StoreWritten(this, store_.WriteCase(savedCaseNumber, currentCase)))
        return;
    treeModel_->SetCase(savedCaseNumber, currentCase);
    ShowCaseInTitle();
    if (!WriteReportFile(*Redtbazi, savedCaseFile)) {
        ReportNotWritten(this, ReportFileName(savedCaseNumber));
        return;
    }
    Redtbazi->document()->setModified(false);
    Messages().Plain(this, QStringLiteral("已保存编辑后的命例。"));
}

void TFrmMain::SaveNewCase() {
    TFrmFenLei dialog(*settings_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    gbk::WriteField(currentCase.category, dialog.Category());
    gbk::WriteField(currentCase.note, dialog.Note());
    const StoreResult<int> added = store_.AddCase(currentCase);
    if (!StoreWritten(this, added)) return;
    const int number = *added;
    // The case is stored: its node is added even when its report could not be.
    if (!WriteReportFile(*Redtbazi, store_.ReportFile(number))) ReportNotWritten(this, ReportFileName(number));
    const QModelIndex category =
        treeModel_->AddCategory(QString::fromStdString(gbk::ReadField(currentCase.category)));
    treeModel_->AddCase(category, currentCase, number);
    Tree->expand(category);
}

void TFrmMain::TmViewCaseClick() {
    const int number = SelectedCaseNumber();
    if (number < 0) {
        Messages().Plain(this, QStringLiteral("请先选择一个命例！"));
        return;
    }
    ViewSavedCase(number);
}

void TFrmMain::ViewSavedCase(int number) {
    CaseRecord record;
    if (!store_.ReadCase(number, record)) return;
    OfferSaveEdited();
    currentCase = record;
    chartReady = false;
    panelA_->ShowPerson(record.a);
    if (!panelA_->ReadPanel(inputA)) return;
    panelB_->ShowPerson(record.b);
    if (!panelB_->ReadPanel(inputB)) return;
    savedCaseMode = true;
    savedCaseNumber = number;
    savedCaseFile = store_.ReportFile(number);

    // The picture and the pillars always come from a fresh computation; the
    // report text is the stored one when there is one.
    const bool stored = LoadSavedReport();
    engine_->showReport = stored ? 0 : 1;
    if (!engine_->ComputeCouple(inputA, inputB)) {
        Messages().Notice(this, QString::fromStdString(engine_->errorText), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    ShowEngineResult();
    // A report file that could not be read is left for the user to rescue.
    if (!stored && !fileutil::Exists(savedCaseFile))
        Written(this, WriteReportFile(*Redtbazi, savedCaseFile), ReportFileName(number));
    engine_->LastPillars(lastPillars);
    Redtbazi->document()->setModified(false);
    chartReady = true;
    ShowSaveButtonAs(true);
}

bool TFrmMain::LoadSavedReport() {
    // Emptied first, so that no other case's report stays on screen when the
    // computation fails.
    Redtbazi->clear();
    if (!fileutil::Exists(savedCaseFile)) return false;
    if (LoadReportFileInto(*Redtbazi, savedCaseFile, fileutil::Links::Refuse)) {
        ShowReportInScript(*Redtbazi, CoupleNames());
        Redtbazi->document()->setModified(false);  // the stored text, unedited
        return true;
    }
    // Why, when the file is no report at all (a link, a FIFO, far too large).
    const std::string problem = richtext::ReportFileProblem(savedCaseFile, fileutil::Links::Refuse);
    Messages().Notice(this,
                      QStringLiteral("无法读取命稿文件") + Typed(ReportFileName(savedCaseNumber)) +
                          (problem.empty() ? QString() : QStringLiteral("（%1）").arg(Typed(QString::fromStdString(problem)))) +
                          QStringLiteral("，显示的是重新排出的命稿。"),
                      kHint, MessageIcon::Warning);
    return false;
}

void TFrmMain::BtoNewClick() {
    OfferSaveEdited();
    LeaveSavedCase();
}

void TFrmMain::LeaveSavedCase() {
    Redtbazi->clear();
    ImgBaZi->SetPicture({});
    savedCaseMode = false;
    Redtbazi->document()->setModified(false);
    chartReady = false;
    ShowSaveButtonAs(false);
}

void TFrmMain::TmEditCaseClick() {
    const int number = SelectedCaseNumber();
    if (number < 0) {
        Messages().Plain(this, QStringLiteral("请先选择一个命例！"));
        return;
    }
    CaseRecord record;
    if (!store_.ReadCase(number, record)) return;
    TFrmInfo dialog(programFolder_, record, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const CaseRecord& edited = dialog.Record();
    if (!StoreWritten(this, store_.WriteCase(number, edited))) return;
    // The dialog changes both persons and the note; a later "存旧" keeps them.
    if (CaseRecord* onScreen = CaseOnScreen(number)) {
        onScreen->a = edited.a;
        onScreen->b = edited.b;
        std::memcpy(onScreen->note, edited.note, sizeof edited.note);
        ShowCaseInTitle();
    }
    if (treeModel_->FindCase(number).isValid()) {
        treeModel_->SetCase(number, edited);
        Messages().Notice(this, QStringLiteral("完成修改"), QStringLiteral("完成"), MessageIcon::Information);
    }
}

void TFrmMain::MoveCaseTo(int categoryPosition, const QString& category) {
    const QModelIndex node = SelectedNode(*Tree);
    const int number = SelectedCaseNumber();
    const QModelIndex target = treeModel_->Category(categoryPosition);
    CaseRecord record;
    if (number < 0 || !target.isValid() || !store_.ReadCase(number, record)) return;
    gbk::WriteField(record.category, category.toStdString());
    if (!StoreWritten(this, store_.WriteCase(number, record))) return;
    if (CaseRecord* onScreen = CaseOnScreen(number))
        std::memcpy(onScreen->category, record.category, sizeof record.category);
    treeModel_->Remove(node);
    treeModel_->AddCase(target, record, number);
}

void TFrmMain::TmDeleteCaseClick() {
    const int number = SelectedCaseNumber();
    if (number < 0) {
        Messages().Plain(this, QStringLiteral("请先选择一个命例！"));
        return;
    }
    const QModelIndex node = SelectedNode(*Tree);
    const QString name = node.data().toString().section(u' ', 0, 0);  // the couple's names
    if (!Messages().Ask(this, QStringLiteral("确定要删除“") + Typed(name) + QStringLiteral("”这个命例吗？"),
                        QStringLiteral("注意"), MessageIcon::Warning, false))
        return;
    const bool onScreen = CaseOnScreen(number) != nullptr;
    if (onScreen && !Messages().Ask(this, QStringLiteral("确定要删除当前正在查看的命例吗？"), kHint,
                                    MessageIcon::Warning))
        return;
    // What is deleted is kept for "撤销删除", its report with it.
    DeletedCase kept{number, {}, std::nullopt};
    store_.ReadCase(number, kept.record);
    const std::string reportFile = onScreen ? savedCaseFile : store_.ReportFile(number);
    if (std::string bytes; fileutil::ReadAll(reportFile, bytes)) kept.report = std::move(bytes);
    if (!StoreWritten(this, store_.DeleteCase(number))) return;
    RememberDeleted({std::move(kept)});
    filecopy::RemoveFile(reportFile);
    RemoveCaseNode(node);
    // The slot is gone: a later save must not write into it.
    if (onScreen) LeaveSavedCase();
}

void TFrmMain::RemoveCaseNode(const QModelIndex& node) {
    const QPersistentModelIndex category = node.parent();
    treeModel_->Remove(node);
    // A category is shown for its cases: one left empty goes with its last case.
    if (category.isValid() && treeModel_->CasesOf(category).empty()) treeModel_->Remove(category);
}

void TFrmMain::RememberDeleted(DeletedGroup group) {
    deleted_.Remember(std::move(group));
    undoDelete_->setEnabled(!deleted_.Empty());
}

// The library was replaced or cleared: the deleted cases belonged to the old one.
void TFrmMain::ForgetDeleted() {
    deleted_.Clear();
    undoDelete_->setEnabled(false);
}

void TFrmMain::TmUndoDeleteClick() {
    if (deleted_.Empty()) return;
    const StoreResult<std::vector<RestoredCase>> restored = RestoreDeleted(store_, deleted_.TakeLast());
    undoDelete_->setEnabled(!deleted_.Empty());
    if (!StoreWritten(this, restored)) return;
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
