// What the case tree shows, as a model over a case library: the root
// ("命例", or the library's name), one node per category and under each its
// cases. The model keeps only the record numbers grouped by category (4
// bytes a case, see cases/case_groups.h); the label and picture of a case
// are read through its CaseReader when the view first asks for them, a block of neighbouring cases at
// a time, and kept in a small cache. Neither the model nor the view holds
// anything else per case, so a tree of a million cases takes a few
// megabytes and is shown as soon as the cases are grouped.
//
// The store itself keeps nothing between operations; the window patches
// this model after each of its case commands (a case added, overwritten,
// moved or deleted, a category added, renamed or deleted), or shows a new
// grouping read from the store.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cases/case_groups.h"
#include "cases/store/case_record.h"

class MDataBase;

// Hands the live cases among the numbers to the visitor: where the labels come from.
using CaseReader = std::function<void(const std::vector<int>& numbers,
                                      const std::function<void(int number, const CaseRecord& record)>& each)>;
// The reader of the file library's store.
CaseReader StoreReader(const MDataBase& store);

class CaseTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit CaseTreeModel(CaseReader reader, QObject* parent = nullptr);
    ~CaseTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows these groups in place of the present nodes; the view keeps no
    // node selected or expanded.
    void Show(CaseGroups groups);

    // 0 for the root, 1 for a category, 2 for a case, −1 for no node.
    int Level(const QModelIndex& node) const;
    // The record number of a case node; −1 for any other node.
    int CaseNumber(const QModelIndex& node) const;

    QModelIndex Root() const;
    int CategoryCount() const;
    // The category node at that position among the root's children.
    QModelIndex Category(int position) const;
    // The category node of that name, letter case ignored; invalid when none.
    QModelIndex FindCategory(const QString& name) const;
    // That category node, added at the end of the root when missing.
    QModelIndex AddCategory(const QString& name);
    void RenameCategory(const QModelIndex& category, const QString& name);
    // The record numbers of the category's cases, in tree order.
    const std::vector<int32_t>& CasesOf(const QModelIndex& category) const;

    // Adds a case node for the record stored as `number` at the end of the
    // category.
    QModelIndex AddCase(const QModelIndex& category, const CaseRecord& record, int number);
    // Shows the record as the label and picture of its case nodes.
    void SetCase(int number, const CaseRecord& record);
    // The first case node of that record number in tree order; invalid when none.
    QModelIndex FindCase(int number) const;

    // Removes a case node, or a category node with its cases.
    void Remove(const QModelIndex& node);

    // What the root says: "命例" until the window names the library open.
    void SetRootName(const QString& name);

    // Reads every label anew: the root's and the calendar's words (公, 农,
    // 闰) are shown in the display script, which has changed.
    void Relabel();

private:
    struct Group;
    // What a case node shows.
    struct CaseLook {
        QString label;
        bool male;
    };

    static CaseLook LookOfRecord(const CaseRecord& record, int number);
    Group* GroupOf(const QModelIndex& node) const;
    const CaseLook& LookOf(const Group& category, int row) const;
    // Reads the looks of the cases around that row that are not cached yet.
    void ReadLooks(const Group& category, int row) const;
    void Renumber();

    CaseReader read_;
    QString rootName_ = QStringLiteral("命例");
    std::vector<std::unique_ptr<Group>> categories_;
    mutable std::unordered_map<int32_t, CaseLook> looks_;
    std::array<QIcon, 4> icons_;
};
