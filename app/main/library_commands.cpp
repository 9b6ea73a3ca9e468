// The main window's whole-library commands: another library to work on
// (UseLibrary), the cases other desks changed, and in the menu "文件(&F)"
// "导入历史记录", "导出历史记录" and "清除历史记录" of the program folder's
// file library. Clearing and importing destroy the library on disk: a copy
// of it is taken first (see cases/store_backup.h), and the window then shows
// the new library in place: the tree reloaded and the category list naming
// its categories.
#include <QDir>
#include <QFileDialog>
#include <QTextEdit>
#include <QTreeView>
#include <algorithm>
#include <ctime>

#include "widgets/script/display_script.h"
#include "app/main/TFrmMain.h"
#include "app/main/library_check_texts.h"
#include "app/library/case_tree.h"
#include "app/library/case_tree_model.h"
#include "cases/library/file_case_library.h"
#include "engine/base/gbk_codec.h"
#include "cases/store_backup.h"
#include "cases/stored_categories.h"
#include "widgets/messages/write_failure.h"
#include "widgets/long_work.h"
#include "widgets/messages/message_box.h"

namespace {

const QString kWarning = QStringLiteral("注意了");

// A folder, as the user named it: never converted.
QString Path(const std::string& path) { return Typed(QString::fromStdString(path)); }

QString LibraryInUse(const std::string& holder) {
    return QStringLiteral("历史记录正由%1修改，请稍后再试。").arg(Path(holder));
}

// The line that tells where the library is copied before it goes.
QString BackupLine(const QString& lead, const std::string& backupFolder) {
    return backupFolder.empty() ? QString() : QStringLiteral("\r\n") + lead + Path(backupFolder);
}

}  // namespace

void TFrmMain::UseLibrary(std::unique_ptr<CaseLibrary> library) {
    // The couple on screen, report and picture, stays: it can be saved into
    // the new library as a new case.
    session_->UseLibrary(*library);
    library_ = std::move(library);
    ShowUndoDelete();
    ShowSaveButtonAs(false);
    ShowLibraryName();
    FillFirstCases();
}

void TFrmMain::ShowLibraryName() {
    treeModel_->SetRootName(QString::fromStdString(library_->Name()));
    ShowCaseInTitle();
}

void TFrmMain::OtherDesksChanged(const std::vector<int>& numbers) {
    // Another desk's import, or notices missed while the server was away:
    // any case may have changed, so the tree is read anew.
    if (std::ranges::find(numbers, kWholeLibraryChanged) != numbers.end()) {
        FillFirstCases();
        session_->OthersChanged({session_->Number()});
        ShowCaseInTitle();
        return;
    }
    for (int number : numbers) {
        const QPersistentModelIndex node = treeModel_->FindCase(number);
        const LibraryResult<OpenedCase> now = library_->Read(number);
        // A server out of reach: the tree stays as it is until the next change.
        if (!now && now.error().error != LibraryError::Missing) continue;
        const QString category = now ? QString::fromStdString(gbk::ReadField(now->record.category)) : QString();
        if (node.isValid() && now && treeModel_->FindCategory(category) == node.parent()) {
            treeModel_->SetCase(number, now->record);
            continue;
        }
        // Deleted or moved to another category: the node goes, and a moved or
        // new case comes under its category.
        if (node.isValid()) RemoveCaseNode(node);
        if (now) treeModel_->AddCase(treeModel_->AddCategory(category), now->record, number);
    }
    session_->OthersChanged(numbers);
    ShowCaseInTitle();
}

std::string TFrmMain::PlanBackup() const {
    return librarybackup::HasLibraryFiles(programFolder_)
               ? librarybackup::NewBackupFolder(programFolder_, std::time(nullptr))
               : std::string();
}

bool TFrmMain::BackUp(const std::string& folder) {
    if (folder.empty()) return true;
    bool backedUp = false;
    {
        LongWork work(this, QStringLiteral("正在备份历史记录……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { backedUp = librarybackup::BackUpLibrary(programFolder_, folder); });
    }
    if (backedUp) return true;
    Messages().Notice(this,
                      QStringLiteral("无法把现有的历史记录备份到") + Path(folder) +
                          QStringLiteral("，历史记录没有改动。"),
                      QStringLiteral("错误"), MessageIcon::Error);
    return false;
}

void TFrmMain::ReloadAfterLibraryChange(const QString& notice, const std::string& backupFolder) {
    // Nothing on screen belongs to the new library.
    LeaveSavedCase();
    ForgetDeleted();
    if (const StoreResult<void> opened = store_.Open(programFolder_, 0); !opened)
        ShowLibraryFailure(this, {LibraryError::Unopenable, programFolder_});
    // The file library open on it starts anew on the new files.
    if (dynamic_cast<FileCaseLibrary*>(library_.get())) {
        std::unique_ptr<CaseLibrary> reopened = OpenFileLibrary();
        session_->UseLibrary(*reopened);
        library_ = std::move(reopened);
    }
    bool listed = true;
    {
        LongWork work(this, QStringLiteral("正在读取历史记录……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { listed = ListCategories(*settings_, StoredCategories(store_)); });
    }
    ShowFirstCases();
    Messages().Plain(this, notice + BackupLine(QStringLiteral("原有的历史记录已备份到"), backupFolder));
    Written(this, listed, kSettingsFileName);
}

void TFrmMain::TmImportClick() {
    const std::string backup = PlanBackup();
    if (!Messages().Ask(this,
                        QStringLiteral("执行此操作将覆盖现有的历史记录，要继续吗？") +
                            BackupLine(QStringLiteral("现有的历史记录将先备份到"), backup),
                        kWarning, MessageIcon::Warning, false))
        return;
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("导入历史记录"),
                                                      QStringLiteral("bazi0.dat"), QStringLiteral("all.dat (*.dat)"));
    if (path.isEmpty()) return;
    // Clearing the store first would delete a source inside it.
    const ImportCheck check = store_.InspectImportSource(path.toStdString());
    switch (check.status) {
    case TransferStatus::OwnStore:
        Messages().Notice(this,
                          QStringLiteral("所选文件是本软件正在使用的历史记录，不能从它导入。\r\n"
                                         "请选择导出到其他目录的bazi0.dat。"),
                          QStringLiteral("提示"), MessageIcon::Warning);
        return;
    case TransferStatus::NoStore:
        Messages().Notice(this, QStringLiteral("所选文件不是历史记录文件，无法导入。"), QStringLiteral("提示"),
                          MessageIcon::Warning);
        return;
    case TransferStatus::Unfinished:
        Messages().Notice(this, ImportSourceProblem(check), QStringLiteral("提示"), MessageIcon::Warning);
        return;
    case TransferStatus::Partial:
        if (!Messages().Ask(this, ImportSourceProblem(check) + QStringLiteral("\r\n要不带它们导入吗？"), kWarning,
                            MessageIcon::Warning, false))
            return;
        break;
    default: break;
    }
    OfferSaveEdited();
    if (!BackUp(backup)) return;
    // The import replaces the library only once the new one is complete.
    // Never stopped half-way: an import either replaces the library or leaves it.
    TransferResult result;
    {
        LongWork work(this, QStringLiteral("正在导入历史记录……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] {
            result = store_.ImportFrom(path.toStdString(), check.status == TransferStatus::Partial);
        });
    }
    if (result.status == TransferStatus::Busy) {
        Messages().Notice(this, LibraryInUse(result.busyWith), QStringLiteral("提示"), MessageIcon::Warning);
        return;
    }
    if (result.status != TransferStatus::Done) {
        Messages().Notice(this, QStringLiteral("导入时有文件未能复制，历史记录没有改动。"), QStringLiteral("错误"),
                          MessageIcon::Error);
        return;
    }
    ReloadAfterLibraryChange(QStringLiteral("成功导入！") + LeftOutLine(check), backup);
}

void TFrmMain::TmExportClick() {
    QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("导出历史记录"));
    if (folder.isEmpty()) return;
    if (!folder.endsWith(u'/')) folder += u'/';
    // Into an empty folder the export can be taken back whole: it may be
    // cancelled there, and nowhere else.
    const bool emptyFolder = QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    TransferResult result;
    {
        LongWork work(this, QStringLiteral("正在导出历史记录……"),
                      emptyFolder ? LongWork::Cancel::Offered : LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { result = store_.ExportTo(folder.toStdString(), [&work] { return work.Cancelled(); }); });
    }
    switch (result.status) {
    case TransferStatus::Done:
        Messages().Plain(this, QStringLiteral("成功导出，已保存到") + Typed(folder) + QStringLiteral("目录下"));
        break;
    case TransferStatus::OwnStore:
        Messages().Notice(this, QStringLiteral("不能导出到本软件自己的历史记录目录，请另选一个目录。"),
                          QStringLiteral("提示"), MessageIcon::Warning);
        break;
    case TransferStatus::NoStore:
        Messages().Plain(this, QStringLiteral("没有记录，无从导出。"));
        break;
    case TransferStatus::Failed:
        Messages().Notice(this, QStringLiteral("导出时有文件未能复制到") + Typed(folder) + QStringLiteral("。"),
                          QStringLiteral("错误"), MessageIcon::Error);
        break;
    case TransferStatus::Busy:
        Messages().Notice(this, LibraryInUse(result.busyWith), QStringLiteral("提示"), MessageIcon::Warning);
        break;
    case TransferStatus::Stopped: break;  // cancelled: the folder is empty again
    case TransferStatus::Unfinished:      // only an import's source is judged so
    case TransferStatus::Partial: break;
    }
}

void TFrmMain::TmClearClick() {
    const std::string backup = PlanBackup();
    if (!Messages().Ask(this,
                        QStringLiteral("这将清除所有历史记录，要继续吗？") +
                            BackupLine(QStringLiteral("现有的历史记录将先备份到"), backup),
                        kWarning, MessageIcon::Warning, false) ||
        !Messages().Ask(this, QStringLiteral("确定要清除吗？"), kWarning, MessageIcon::Warning, false))
        return;
    OfferSaveEdited();
    if (!BackUp(backup)) return;
    StoreResult<void> cleared;
    {
        LongWork work(this, QStringLiteral("正在清除历史记录……"), LongWork::Cancel::NotOffered);
        work.RunInWorker([&] { cleared = store_.DeleteAll(); });
    }
    if (!cleared && cleared.error().failure == StoreFailure::Busy) {
        Messages().Notice(this, LibraryInUse(cleared.error().detail), QStringLiteral("提示"), MessageIcon::Warning);
        return;
    }
    ReloadAfterLibraryChange(cleared ? QStringLiteral("清除完成。")
                                     : QStringLiteral("清除时有文件未能删除，请检查历史记录。"),
                             backup);
}
