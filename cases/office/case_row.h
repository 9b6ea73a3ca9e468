// A case as one row of the office database's case table: the fields of the
// case record as columns, the texts in UTF-8 (the record keeps them as the
// GBK bytes of the case files), the numbers as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pqxx/row>

#include "cases/store/case_record.h"

namespace office {

// The columns of a case's own fields, comma-separated, in the order of
// CaseValues: category, note, 甲命's and 乙命's fields, then both names in
// simplified characters, which the search compares.
const std::string& CaseColumns();
// CaseColumns without the two search names: what makes up the record.
const std::string& RecordColumns();
// The numbers of those columns and of CaseColumns().
constexpr int kRecordColumnCount = 2 + 2 * 14;
constexpr int CaseColumnCount() { return kRecordColumnCount + 2; }

// "$first, $first+1, …": the placeholders of `count` statement parameters.
std::string Placeholders(int first, int count);

// The column definitions for CREATE TABLE, in the same order.
std::string CaseColumnDefinitions();

// A name (GBK bytes) as the search column holds it: simplified, UTF-8.
std::string SearchName(std::string_view gbkName);

// The values of a record for those columns, as statement parameters.
std::vector<std::string> CaseValues(const CaseRecord& record);

// The record held by a row whose columns from `first` on are CaseColumns()
// or RecordColumns(); number and deleted flag are left 0.
CaseRecord CaseFromRow(const pqxx::row& row, int first);

// The record made of the texts of the RecordColumns(), in their order, as
// the server writes them (UTF-8, numbers in decimal).
CaseRecord CaseFromTexts(const std::string_view* fields);

}  // namespace office
