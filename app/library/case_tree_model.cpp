/*
 * Implements the case tree model with three levels, told apart by each index's internal id: 0 is
 * the root, 1 is any category, and a case carries the address of its category's Group, so parent()
 * reaches the category without a search. Categories are held by unique_ptr, so a Group's address
 * stays fixed while the vector changes, and Renumber keeps each Group's row equal to its position.
 * Case labels are read lazily through the CaseReader, in blocks around the row asked for, and
 * cached in looks_ by record number. The editing methods change categories_ and looks_ between
 * Qt's begin/end notifications, so views stay in step.
 */
#include "app/library/case_tree_model.h"

#include <algorithm>

#include "app/library/case_tree.h"
#include "cases/MDataBase.h"
#include "cases/category_list.h"
#include "widgets/script/display_script.h"

// A category node: its name and its cases' record numbers, and its position
// among the root's children, which its case nodes need to find their parent.
struct CaseTreeModel::Group {
    QString name;
    std::vector<int32_t> numbers;
    // Must equal this Group's index in categories_; its case nodes use it to find their parent,
    // and Renumber restores it after a change.
    int row = 0;
};

namespace {

// The internal id of a node tells its level: the root's and the categories'
// are these two, a case's is the address of its Group.
constexpr quintptr kRootId = 0;
// A Group's heap address is never 0 or 1, so the three kinds of id cannot clash.
constexpr quintptr kCategoryId = 1;

// Labels read at once around the row the view asks for: about a screenful
// above it and a few below, enough for the view to measure the column's width.
constexpr int kLooksBefore = 64;
// Example: row 100 of a 1000-case category reads rows 36 to 291 (from = 100 − 64, to = min(1000,
// 292) exclusive).
constexpr int kLooksAfter = 192;
// Beyond this many cached labels the cache starts anew.
constexpr std::size_t kLooksKept = 8192;

}  // namespace

CaseTreeModel::CaseLook CaseTreeModel::LookOfRecord(const CaseRecord& record, int number) {
    // The picture follows 甲命's sex: any nonzero male value shows the male icon.
    return {CaseLabel(record, number), record.a.male != 0};
}

CaseReader StoreReader(const MDataBase& store) {
    // The store is captured by reference, so it must outlive the reader and every model using it.
    return [&store](const std::vector<int>& numbers, const auto& each) { store.ReadCases(numbers, each); };
}

CaseTreeModel::CaseTreeModel(CaseReader reader, QObject* parent)
    : QAbstractItemModel(parent),
      read_(std::move(reader)),
      icons_{TreeImageIcon(kImageFemale), TreeImageIcon(kImageMale), TreeImageIcon(kImageCategory),
             TreeImageIcon(kImageRoot)} {}

CaseTreeModel::~CaseTreeModel() = default;

QModelIndex CaseTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex rejects rows beyond rowCount and any column other than 0.
    if (!hasIndex(row, column, parent)) return {};
    switch (Level(parent)) {
    case -1: return createIndex(row, column, kRootId);
    case 0: return createIndex(row, column, kCategoryId);
    // A case's id is its category's Group address, taken from the parent's row.
    default: return createIndex(row, column, reinterpret_cast<quintptr>(categories_[parent.row()].get()));
    }
}

QModelIndex CaseTreeModel::parent(const QModelIndex& child) const {
    switch (Level(child)) {
    case 1: return Root();
    // The case's id is its Group, whose row names the category node.
    case 2: return Category(GroupOf(child)->row);
    default: return {};
    }
}

int CaseTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0) return 0;
    switch (Level(parent)) {
    // The invisible top has exactly one child, the root.
    case -1: return 1;
    case 0: return CategoryCount();
    case 1: return static_cast<int>(categories_[parent.row()]->numbers.size());
    default: return 0;
    }
}

int CaseTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool CaseTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant CaseTreeModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::DecorationRole) return {};
    const bool text = role == Qt::DisplayRole;
    switch (Level(index)) {
    case 0: return text ? QVariant(DisplayText(rootName_)) : QVariant(icons_[kImageRoot]);
    case 1: return text ? QVariant(categories_[index.row()]->name) : QVariant(icons_[kImageCategory]);
    case 2: {
        // Asking for a case's text or icon may read it and its neighbours through the reader.
        const CaseLook& look = LookOf(*GroupOf(index), index.row());
        return text ? QVariant(look.label) : QVariant(icons_[look.male ? kImageMale : kImageFemale]);
    }
    default: return {};
    }
}

Qt::ItemFlags CaseTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A case never has children: the view then never looks for them.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Level(index) == 2 ? flags | Qt::ItemNeverHasChildren : flags;
}

void CaseTreeModel::SetRootName(const QString& name) {
    rootName_ = name;
    emit dataChanged(Root(), Root());
}

void CaseTreeModel::Relabel() {
    // With the cache empty, every case visible on the next repaint reads its label again, now in
    // the new script.
    looks_.clear();
    emit dataChanged(Root(), Root());
    // Each category gets one signal covering all its cases rather than one signal per case.
    for (int c = 0; c < CategoryCount(); ++c) {
        const QModelIndex category = Category(c);
        if (const int cases = rowCount(category); cases > 0)
            emit dataChanged(index(0, 0, category), index(cases - 1, 0, category));
    }
}

void CaseTreeModel::Show(CaseGroups groups) {
    beginResetModel();
    categories_.clear();
    looks_.clear();
    for (CaseGroup& group : groups)
        categories_.push_back(std::make_unique<Group>(
            Group{QString::fromStdString(group.category), std::move(group.numbers), 0}));
    Renumber();
    endResetModel();
}

int CaseTreeModel::Level(const QModelIndex& node) const {
    if (!node.isValid()) return -1;
    switch (node.internalId()) {
    case kRootId: return 0;
    case kCategoryId: return 1;
    default: return 2;
    }
}

int CaseTreeModel::CaseNumber(const QModelIndex& node) const {
    return Level(node) == 2 ? GroupOf(node)->numbers[node.row()] : -1;
}

QModelIndex CaseTreeModel::Root() const { return createIndex(0, 0, kRootId); }

int CaseTreeModel::CategoryCount() const { return static_cast<int>(categories_.size()); }

QModelIndex CaseTreeModel::Category(int position) const {
    return position >= 0 && position < CategoryCount() ? createIndex(position, 0, kCategoryId) : QModelIndex();
}

QModelIndex CaseTreeModel::FindCategory(const QString& name) const {
    // Both names are compared as std::string by SameCategoryName; the first match in tree order
    // wins.
    const std::string wanted = name.toStdString();
    for (const auto& category : categories_)
        if (SameCategoryName(category->name.toStdString(), wanted)) return Category(category->row);
    return {};
}

QModelIndex CaseTreeModel::AddCategory(const QString& name) {
    // A name that SameCategoryName finds already present returns the existing node and inserts
    // nothing.
    if (QModelIndex found = FindCategory(name); found.isValid()) return found;
    const int row = CategoryCount();
    beginInsertRows(Root(), row, row);
    categories_.push_back(std::make_unique<Group>(Group{name, {}, row}));
    endInsertRows();
    return Category(row);
}

void CaseTreeModel::RenameCategory(const QModelIndex& category, const QString& name) {
    GroupOf(category)->name = name;
    emit dataChanged(category, category, {Qt::DisplayRole});
}

const std::vector<int32_t>& CaseTreeModel::CasesOf(const QModelIndex& category) const {
    return GroupOf(category)->numbers;
}

QModelIndex CaseTreeModel::AddCase(const QModelIndex& category, const CaseRecord& record, int number) {
    Group& into = *GroupOf(category);
    const int row = static_cast<int>(into.numbers.size());
    beginInsertRows(category, row, row);
    into.numbers.push_back(number);
    // The label is cached at once, so the view never has to read the store for this new case.
    looks_[number] = LookOfRecord(record, number);
    endInsertRows();
    return index(row, 0, category);
}

void CaseTreeModel::SetCase(int number, const CaseRecord& record) {
    // The cache is updated before any signal, so views that re-read data get the new label.
    looks_[number] = LookOfRecord(record, number);
    for (const auto& category : categories_) {
        const std::vector<int32_t>& numbers = category->numbers;
        // The same record number may appear more than once in the tree; each node showing it is
        // signalled.
        for (auto it = std::find(numbers.begin(), numbers.end(), number); it != numbers.end();
             it = std::find(it + 1, numbers.end(), number)) {
            const QModelIndex node = index(static_cast<int>(it - numbers.begin()), 0, Category(category->row));
            emit dataChanged(node, node);
        }
    }
}

QModelIndex CaseTreeModel::FindCase(int number) const {
    for (const auto& category : categories_) {
        const std::vector<int32_t>& numbers = category->numbers;
        if (auto it = std::find(numbers.begin(), numbers.end(), number); it != numbers.end())
            return index(static_cast<int>(it - numbers.begin()), 0, Category(category->row));
    }
    return {};
}

void CaseTreeModel::Remove(const QModelIndex& node) {
    const int row = node.row();
    if (Level(node) == 2) {
        std::vector<int32_t>& numbers = GroupOf(node)->numbers;
        beginRemoveRows(node.parent(), row, row);
        // The removed number's cached look stays in looks_ until the cache is next cleared.
        numbers.erase(numbers.begin() + row);
        endRemoveRows();
    } else if (Level(node) == 1) {
        beginRemoveRows(Root(), row, row);
        categories_.erase(categories_.begin() + row);
        // Renumbering happens inside the removal, so the categories that moved up report their new
        // rows to their case nodes.
        Renumber();
        endRemoveRows();
    }
}

CaseTreeModel::Group* CaseTreeModel::GroupOf(const QModelIndex& node) const {
    // A category's id is 1 rather than an address, so its Group is found by row.
    if (Level(node) == 1) return categories_[node.row()].get();
    return reinterpret_cast<Group*>(node.internalId());
}

const CaseTreeModel::CaseLook& CaseTreeModel::LookOf(const Group& category, int row) const {
    const int32_t number = category.numbers[row];
    if (auto it = looks_.find(number); it != looks_.end()) return it->second;
    ReadLooks(category, row);
    // A case that can no longer be read (its library replaced by another
    // program meanwhile) shows its number alone.
    return looks_.try_emplace(number, CaseLook{QStringLiteral("|%1").arg(number), false}).first->second;
}

void CaseTreeModel::ReadLooks(const Group& category, int row) const {
    // The whole cache is dropped once it holds more than kLooksKept entries; this happens before
    // the read, so the new block survives.
    if (looks_.size() > kLooksKept) looks_.clear();
    const int from = std::max(0, row - kLooksBefore);
    const int to = std::min(static_cast<int>(category.numbers.size()), row + kLooksAfter);
    std::vector<int> wanted;
    for (int r = from; r < to; ++r)
        if (!looks_.contains(category.numbers[r])) wanted.push_back(category.numbers[r]);
    read_(wanted, [this](int number, const CaseRecord& record) {
        looks_[number] = LookOfRecord(record, number);
    });
}

void CaseTreeModel::Renumber() {
    for (std::size_t i = 0; i < categories_.size(); ++i) categories_[i]->row = static_cast<int>(i);
}
