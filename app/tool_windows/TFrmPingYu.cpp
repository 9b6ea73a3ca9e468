/*
 * Shows the comment text of one category at a time: the category names on the left and, in a
 * read-only box on the right, that category's text read from the comment file in the program
 * folder. The list is filled only when that file exists. Selecting the first row then shows its
 * text at once through the row-changed signal. Each later change of row reloads the file and shows
 * the text of the category at that row's index in comments::kCategories.
 */
#include "app/tool_windows/TFrmPingYu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "widgets/script/display_script.h"
#include "widgets/modeless_window.h"
#include "engine/base/file_util.h"
#include "engine/base/ini_file.h"
#include "tools/comment_library.h"

TFrmPingYu* TFrmPingYu::Open(const std::string& programFolder, QWidget* owner) {
    // The lambda captures programFolder by reference, which holds only while Open is still
    // running.
    return OpenModeless<TFrmPingYu>(owner, [&] { return new TFrmPingYu(programFolder, owner); });
}

TFrmPingYu::TFrmPingYu(const std::string& programFolder, QWidget* parent)
    : QDialog(parent), commentFile_(comments::CommentFilePath(programFolder)) {
    setObjectName(QStringLiteral("FrmPingYu"));
    setWindowTitle(QStringLiteral("八字断语"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    lstsel = new QListWidget(this);
    lstsel->setObjectName(QStringLiteral("lstsel"));
    lstsel->setFixedWidth(110);
    Memlst = new QPlainTextEdit(this);
    Memlst->setObjectName(QStringLiteral("Memlst"));
    Memlst->setReadOnly(true);
    Memlst->setMinimumSize(460, 360);
    // Chosen by click or by the arrow keys.
    connect(lstsel, &QListWidget::currentRowChanged, this, &TFrmPingYu::lstselClick);

    auto* categories = new QVBoxLayout;
    categories->addWidget(new QLabel(QStringLiteral("分类"), this));
    categories->addWidget(lstsel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(categories);
    layout->addWidget(Memlst, 1);

    // Without the file the list stays empty and the text box blank, so lstselClick never finds a
    // row to show.
    if (!fileutil::Exists(commentFile_)) return;
    for (std::string_view category : comments::kCategories)
        lstsel->addItem(QString::fromUtf8(category.data(), category.size()));
    // The row moves from -1 to 0 here, which emits currentRowChanged and shows the first category.
    lstsel->setCurrentRow(0);
}

void TFrmPingYu::lstselClick() {
    // By row: the shown names are in the display script, the file's sections are not.
    const int row = lstsel->currentRow();
    // Row -1 (no current item) and any row past kCategories are ignored.
    if (row < 0 || row >= static_cast<int>(std::size(comments::kCategories))) return;
    // The file is read again on every change of row, so edits made to it show at the next choice.
    const IniDocument file = IniDocument::Load(commentFile_);
    ShowProgramText(Memlst, QString::fromStdString(comments::CategoryText(file, std::string(comments::kCategories[row]))));
}
