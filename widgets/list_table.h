// The read-only, sortable lists of result rows that tool windows show
// (择偶排行, 婚期择吉).
#pragma once

class QTableWidget;

// Rows chosen whole and one at a time, no editing, no row numbers, every
// column as wide as its contents (spare width stays empty), sortable by a
// click on a column's header.
void ShapeAsSortableList(QTableWidget& table);
