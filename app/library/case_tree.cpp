/*
 * Builds the main window's case tree: it paints the 16×16 node pictures, formats each case's
 * label, makes the QTreeView over a CaseTreeModel, and offers helpers that show a grouping, read
 * the selection and open or close nodes. TreeModel casts the view's model without a check, so the
 * other helpers work only on a tree made by NewCaseTree. CaseLabel is also what the model calls
 * when it reads records a block at a time.
 */
#include "app/library/case_tree.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeView>
#include <cstdio>

#include "app/library/case_tree_model.h"
#include "cases/couple_name.h"
#include "widgets/script/display_script.h"
#include "engine/base/gbk_codec.h"
#include "widgets/birth/BirthPanel.h"

namespace {

// A person: head and body in the colour of the sex.
void DrawPerson(QPainter& p, const QColor& colour, bool skirt) {
    // The head is a 6×6 circle at the top centre; the body below it is either a triangle hanging
    // from the neck point (skirt) or a rounded rectangle.
    p.setBrush(colour);
    p.drawEllipse(QRectF(5, 1, 6, 6));
    QPainterPath body;
    if (skirt) {
        body.moveTo(8, 7.5);
        body.lineTo(13, 15);
        body.lineTo(3, 15);
    } else {
        body.addRoundedRect(QRectF(4, 8, 8, 7), 2, 2);
    }
    p.drawPath(body);
}

void DrawFolder(QPainter& p) {
    p.setBrush(QColor(230, 180, 50));
    QPainterPath folder;
    // The outline rises to a tab on the left (1,3 to 6,3), then steps down to 5 for the body,
    // which fills the pixmap to 15,14.
    folder.moveTo(1, 3);
    folder.lineTo(6, 3);
    folder.lineTo(8, 5);
    folder.lineTo(15, 5);
    folder.lineTo(15, 14);
    folder.lineTo(1, 14);
    folder.closeSubpath();
    p.drawPath(folder);
}

void DrawBook(QPainter& p) {
    p.setBrush(QColor(150, 30, 30));
    p.drawRoundedRect(QRectF(2, 1, 12, 14), 1.5, 1.5);
    // Two light lines on the red cover stand for a title; only this picture replaces the shared
    // outline pen.
    p.setPen(QPen(QColor(240, 220, 160), 1.2));
    p.drawLine(QPointF(5, 5), QPointF(11, 5));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
}

}  // namespace

QIcon TreeImageIcon(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // This thin dark outline is shared by every picture.
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    switch (image) {
    case kImageFemale: DrawPerson(p, QColor(230, 90, 140), true); break;
    case kImageMale: DrawPerson(p, QColor(60, 110, 210), false); break;
    case kImageCategory: DrawFolder(p); break;
    // Any value other than female, male or category draws the book, kImageRoot among them.
    default: DrawBook(p); break;
    }
    return QIcon(pixmap);
}

QString CaseLabel(const CaseRecord& record, int number) {
    const CasePerson& a = record.a;
    QString label = QString::fromStdString(CoupleName(record));
    label += DisplayText(a.lunar ? (a.leap ? QStringLiteral("  农闰") : QStringLiteral("  农")) : QStringLiteral("  公"));
    // Formatted at once: the tree reads labels a block of cases at a time.
    char date[64];
    // 64 bytes are enough for four ints and three separators. Example: a leap lunar date 1990-5-3
    // stored as record 17 gives the names, then "  农闰", then "…-5-3|17", where the year is
    // whatever DisplayYear returns.
    std::snprintf(date, sizeof date, "%d-%d-%d|%d", DisplayYear(a.year), a.month, a.day, number);
    label += QLatin1StringView(date);
    return label;
}

QTreeView* NewCaseTree(const MDataBase& store, QWidget* parent) {
    return NewCaseTree(StoreReader(store), parent);
}

QTreeView* NewCaseTree(CaseReader reader, QWidget* parent) {
    auto* tree = new QTreeView(parent);
    tree->setModel(new CaseTreeModel(std::move(reader), tree));
    tree->setHeaderHidden(true);
    tree->setIndentation(19);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line: the view then never measures the rows of a
    // large category one by one.
    tree->setUniformRowHeights(true);
    return tree;
}

// The static_cast holds only for a view whose model NewCaseTree set.
CaseTreeModel& TreeModel(const QTreeView& tree) { return *static_cast<CaseTreeModel*>(tree.model()); }

void ShowCaseGroups(QTreeView& tree, CaseGroups groups) {
    CaseTreeModel& model = TreeModel(tree);
    model.Show(std::move(groups));
    tree.expand(model.Root());
}

// value(0) gives an invalid index when nothing is selected.
QModelIndex SelectedNode(const QTreeView& tree) { return tree.selectionModel()->selectedIndexes().value(0); }

void ExpandFully(QTreeView& tree, const QModelIndex& node, bool expand) {
    // Cases have no children: only the nodes above them are opened or closed.
    const CaseTreeModel& model = TreeModel(tree);
    const int level = model.Level(node);
    // Only the root and categories that have children are touched; from the root the recursion
    // reaches every category, and each category stops there.
    if ((level != 0 && level != 1) || model.rowCount(node) == 0) return;
    tree.setExpanded(node, expand);
    if (level == 0)
        for (int i = 0; i < model.CategoryCount(); ++i) ExpandFully(tree, model.Category(i), expand);
}
