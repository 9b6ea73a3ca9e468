// A node of a tree view as the window tests look at it: its text, its
// children, and whether the view shows it expanded, read through the view's
// model as a person reads them off the screen.
#pragma once

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTreeView>

class TreeNode {
public:
    TreeNode(QTreeView* view, const QModelIndex& index) : view_(view), index_(index) {}

    QString text() const { return index_.data().toString(); }
    int childCount() const { return view_->model()->rowCount(index_); }
    TreeNode child(int i) const { return {view_, view_->model()->index(i, 0, index_)}; }
    bool isExpanded() const { return view_->isExpanded(index_); }
    void setExpanded(bool expanded) const { view_->setExpanded(index_, expanded); }
    const QModelIndex& index() const { return index_; }
    bool operator==(const TreeNode& other) const { return index_ == other.index_; }

private:
    QTreeView* view_;
    QModelIndex index_;
};

// The tree's top-level node (the root "命例" of the case tree).
inline TreeNode RootOf(QTreeView* view) { return {view, view->model()->index(0, 0)}; }

// The texts of a node's children.
inline QStringList Texts(const TreeNode& node) {
    QStringList texts;
    for (int i = 0; i < node.childCount(); ++i) texts << node.child(i).text();
    return texts;
}

// The selected nodes.
inline QList<TreeNode> SelectedNodes(QTreeView* view) {
    QList<TreeNode> nodes;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) nodes.append({view, index});
    return nodes;
}
