#include "widgets/list_table.h"

#include <QHeaderView>
#include <QTableWidget>

void ShapeAsSortableList(QTableWidget& table) {
    table.verticalHeader()->hide();
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    // Every column as wide as its contents; spare width stays empty.
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setStretchLastSection(false);
    table.setSortingEnabled(true);
}
