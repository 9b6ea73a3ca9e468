/*
 * Builds the report view's right-click menu. AddItem creates each named action and connects its
 * trigger to a lambda that captures the view. The file and print items also capture a copy of the
 * context. Before each showing, the aboutToShow handler re-enables items from the view's current
 * state. Undo follows the undo stack, the selection-bound items follow the selection, and paste
 * follows the clipboard and the view's canPaste. A custom context-menu request from the view opens
 * the menu at the click.
 */
#include "app/report/report_popup.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include "app/report/ReportView.h"
#include <functional>

#include "widgets/menu_items.h"
#include "app/report/report_appearance.h"
#include "app/report/report_files.h"
#include "app/report/printed/report_printing.h"
#include "widgets/paste_guard.h"

namespace {

QAction* AddItem(QMenu* menu, const char* name, const char* text, std::function<void()> action) {
    QAction* item = AddMenuItem(menu, name, text);
    // The menu is the connection's context object, so the connection ends when the menu is
    // destroyed.
    QObject::connect(item, &QAction::triggered, menu, std::move(action));
    return item;
}

}  // namespace

QMenu* BuildReportPopup(ReportView& view, const ReportContext& context) {
    // The menu is a child of the view, so the view owns it. The raw view pointer captured below
    // lives at least as long as the menu's actions.
    auto* menu = new QMenu(&view);
    menu->setObjectName(QStringLiteral("PopupRdtsend"));
    ReportView* v = &view;
    QAction* undo = AddItem(menu, "TmUndo", "撤销(&U)", [v] { v->undo(); });
    menu->addSeparator();
    QAction* copy = AddItem(menu, "TmCopy", "复制(&C)", [v] { v->copy(); });
    QAction* paste = AddItem(menu, "TmPaste", "粘贴(&V)", [v] { v->paste(); });
    QAction* cut = AddItem(menu, "TmCut", "剪切(&T)", [v] { v->cut(); });
    QAction* remove = AddItem(menu, "TmDelete", "删除(&D)", [v] { v->textCursor().removeSelectedText(); });
    AddItem(menu, "TmSelectAll", "全选(&L)", [v] { v->selectAll(); });
    menu->addSeparator();
    QAction* restyle = AddItem(menu, "TmSetText", "设置选中文本(&F)", [v] { RestyleSelection(*v, v->window()); });
    menu->addSeparator();
    AddItem(menu, "TmLoadReport", "导入命稿(&I)", [v] { ImportReport(*v, v->window()); });
    // context is captured by value, so each item keeps its own copy as it was when the menu was
    // built.
    QAction* saveAs = AddItem(menu, "TmSaveAs", "另存为(&A)", [v, context] { SaveReportAs(*v, context, v->window()); });
    QAction* print = AddItem(menu, "TmPrint", "打印(&P)", [v, context] { PrintReport(*v, context, v->window()); });
    AddItem(menu, "TmExportPdf", "导出PDF(&E)", [v, context] { ExportReportPdf(*v, context, v->window()); });
    SetStandardKeys(saveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    SetStandardKeys(print, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));

    // [=] copies the action pointers and v into the handler. Enabling is recomputed at every
    // opening rather than tracked between openings.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [=] {
        const bool selection = v->textCursor().hasSelection();
        undo->setEnabled(v->document()->isUndoAvailable());
        for (QAction* item : {copy, cut, remove, restyle}) item->setEnabled(selection);
        // Paste needs both data on the clipboard and a view that accepts it.
        paste->setEnabled(ClipboardHasData() && v->canPaste());
    });
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, menu,
                     [menu, v](const QPoint& position) { menu->exec(v->viewport()->mapToGlobal(position)); });
    return menu;
}
