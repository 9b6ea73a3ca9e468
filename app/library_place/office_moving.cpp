/*
 * Import and export take one path. Each asks for a file or a folder, builds the texts for every
 * ending, then calls Move, which opens the server's library, runs the transfer in a worker behind
 * a progress dialog and reports by the transfer's status. The import first checks its source with
 * SourceAccepted and asks before replacing the server's contents.
 */
#include "app/library_place/office_moving.h"

#include <QFileDialog>
#include <functional>

#include "app/library_place/library_opening.h"
#include "cases/MDataBase.h"
#include "cases/library/office_case_library.h"
#include "cases/office/office_transfer.h"
#include "widgets/long_work.h"
#include "widgets/messages/message_box.h"
#include "widgets/script/display_script.h"

namespace {

const QString kHint = QStringLiteral("提示");

QString Path(const QString& path) { return Typed(path); }

// The server's library opened for the move (asking for its password as any
// opening does); nullptr, after saying why, when it cannot be reached.
std::unique_ptr<OfficeCaseLibrary> OpenOffice(QWidget* parent, LibraryPlace place, RunPasswords& passwords) {
    // place is a copy; forcing Office opens the server even when the dialog's radio shows 本机.
    place.kind = LibraryKind::Office;
    auto opened = OpenPlace(parent, place, {}, passwords);
    // The cast relies on an Office place always opening as an OfficeCaseLibrary; release passes
    // ownership to the new pointer.
    if (opened) return std::unique_ptr<OfficeCaseLibrary>(static_cast<OfficeCaseLibrary*>(opened->release()));
    Messages().Notice(parent, QString::fromStdString(FailureText(opened.error())), QStringLiteral("错误"),
                      MessageIcon::Error);
    return nullptr;
}

// What a move says while it works and when it ends.
struct MoveTexts {
    QString working;
    // Given how many cases and reports were moved.
    std::function<QString(int cases, int reports)> done;
    QString stopped;
    QString failed;  // the server's or the files' words follow
};

using Transfer = std::function<office::OfficeTransfer(office::OfficeLibrary&, const filecopy::StopCheck&,
                                                        const office::TransferProgress&)>;

// Runs the move on the server's library behind a progress dialog with 取消,
// and says how it ended.
void Move(QWidget* parent, const LibraryPlace& place, RunPasswords& passwords, const MoveTexts& texts,
          const Transfer& transfer) {
    const auto opened = OpenOffice(parent, place, passwords);
    // OpenOffice has already said why.
    if (!opened) return;
    office::OfficeLibrary& library = opened->Office();
    office::OfficeTransfer result;
    {
        // The block closes the progress dialog before any ending message is shown.
        LongWork work(parent, texts.working, LongWork::Cancel::Offered);
        work.RunInWorker([&] {
            // The stop check and progress callbacks reach work by reference, and work lives for
            // the whole block.
            result = transfer(library, [&work] { return work.Cancelled(); },
                              [&work](int done, int total) { work.Progress(done, total); });
        });
    }
    switch (result.status) {
    case TransferStatus::Done: Messages().Plain(parent, texts.done(result.cases, result.reports)); return;
    case TransferStatus::Stopped: Messages().Notice(parent, texts.stopped, kHint, MessageIcon::Information); return;
    // Every status other than Done and Stopped counts as a failure and adds the library's own last
    // error.
    default:
        Messages().Notice(parent, texts.failed + QStringLiteral("\r\n") + QString::fromStdString(library.LastError()),
                          QStringLiteral("错误"), MessageIcon::Error);
    }
}

// Whether the source can be taken, asking when its reports are incomplete;
// allowMissingReports is set then.
bool SourceAccepted(QWidget* parent, const std::string& path, bool& allowMissingReports) {
    const ImportCheck check = office::InspectFileLibrary(path);
    // Cleared first, so every path but Partial leaves it false.
    allowMissingReports = false;
    switch (check.status) {
    case TransferStatus::Done: return true;
    case TransferStatus::Partial:
        allowMissingReports = true;
        return Messages().Ask(parent,
                              QStringLiteral("所选的历史记录缺少%1个命例的命稿，要不带它们导入吗？")
                                  .arg(check.missing.size()),
                              QStringLiteral("注意了"), MessageIcon::Warning, false);
    case TransferStatus::Unfinished:
        Messages().Notice(parent, QStringLiteral("所选的历史记录不完整（导出时被中断或文件已改动），无法导入。"), kHint,
                          MessageIcon::Warning);
        return false;
    default:
        Messages().Notice(parent, QStringLiteral("所选文件不是历史记录文件，无法导入。"), kHint, MessageIcon::Warning);
        return false;
    }
}

}  // namespace

void ImportIntoOffice(QWidget* parent, const LibraryPlace& place, RunPasswords& passwords) {
    const QString server = Typed(QString::fromStdString(PlaceName(place)));
    // Starts on the name bazi0.dat and lists only .dat files.
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("导入到办公室服务器"),
                                                      QStringLiteral("bazi0.dat"), QStringLiteral("all.dat (*.dat)"));
    if (path.isEmpty()) return;
    bool allowMissingReports = false;
    if (!SourceAccepted(parent, path.toStdString(), allowMissingReports)) return;
    // The replacement is confirmed only once the source is known to be usable.
    if (!Messages().Ask(parent,
                        QStringLiteral("执行此操作将用%1替换%2上的全部命例、命稿和类别，要继续吗？").arg(Path(path), server),
                        QStringLiteral("注意了"), MessageIcon::Warning, false))
        return;
    const MoveTexts texts{
        QStringLiteral("正在导入到办公室服务器……"),
        [&server](int cases, int reports) {
            return QStringLiteral("成功导入%1个命例（%2份命稿）到").arg(cases).arg(reports) + server + QStringLiteral("。");
        },
        QStringLiteral("导入已取消，") + server + QStringLiteral("上的命例库没有改动。"),
        QStringLiteral("导入失败，") + server + QStringLiteral("上的命例库没有改动。")};
    // path and allowMissingReports are captured by reference, which holds because Move runs the
    // transfer before this function returns.
    Move(parent, place, passwords, texts, [&](office::OfficeLibrary& library, const auto& stopped, const auto& progress) {
        return office::ImportFileLibrary(library, path.toStdString(), stopped, allowMissingReports, progress);
    });
}

void ExportFromOffice(QWidget* parent, const LibraryPlace& place, RunPasswords& passwords) {
    QString folder = QFileDialog::getExistingDirectory(parent, QStringLiteral("导出办公室服务器的命例库"));
    if (folder.isEmpty()) return;
    // With the slash added, both the shown path and the folder handed to the export end in "/".
    if (!folder.endsWith(u'/')) folder += u'/';
    const QString shown = Path(folder);
    const MoveTexts texts{
        QStringLiteral("正在导出办公室服务器的命例库……"),
        [&shown](int cases, int reports) {
            return QStringLiteral("成功导出%1个命例（%2份命稿）到").arg(cases).arg(reports) + shown;
        },
        QStringLiteral("导出已取消，已写入") + shown + QStringLiteral("的文件已删除。"),
        QStringLiteral("导出到") + shown + QStringLiteral("失败。")};
    Move(parent, place, passwords, texts, [&](office::OfficeLibrary& library, const auto& stopped, const auto& progress) {
        return office::ExportFileLibrary(library, folder.toStdString(), stopped, progress);
    });
}
