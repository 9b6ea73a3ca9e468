// The case tree of the main window: the root "命例", one node per category
// (in the order of their first case), and under each category its cases,
// labelled "张伟—李娜  农闰1990-5-3|17" — the couple's names (couple_name.h),
// the calendar of 甲命's date, that date as shown, and after the last "|" the
// record number.
// The view shows a CaseTreeModel (case_tree_model.h), which reads the labels
// from the store as they come into view.
#pragma once

#include <QIcon>
#include <QModelIndex>
#include <QString>

#include "cases/case_groups.h"
#include "app/library/case_tree_model.h"
#include "cases/store/case_record.h"

class MDataBase;
class QTreeView;
class QWidget;

// The pictures of the tree's nodes.
enum TreeImage { kImageFemale = 0, kImageMale = 1, kImageCategory = 2, kImageRoot = 3 };
QIcon TreeImageIcon(int image);

// The case label of a record stored as number n.
QString CaseLabel(const CaseRecord& record, int number);

// A tree view over a new model of the store, showing the root alone.
QTreeView* NewCaseTree(const MDataBase& store, QWidget* parent);
// The same over a model reading its labels through the reader.
QTreeView* NewCaseTree(CaseReader reader, QWidget* parent);
// The model of a tree made by NewCaseTree.
CaseTreeModel& TreeModel(const QTreeView& tree);

// Shows the groups (see GroupByCategory) as the tree, the root expanded one level.
void ShowCaseGroups(QTreeView& tree, CaseGroups groups);

// The selected node; invalid when none.
QModelIndex SelectedNode(const QTreeView& tree);
// Expands or collapses the node and every node below it.
void ExpandFully(QTreeView& tree, const QModelIndex& node, bool expand);
