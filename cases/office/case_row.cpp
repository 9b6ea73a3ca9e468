/*
 * Maps a CaseRecord to and from the text values of a row of the office cases table. The columns
 * come from one table of person columns, repeated under the prefixes a_ and b_ after category and
 * note, so the column names, their SQL definitions, CaseValues and CaseFromTexts share one order.
 * Texts pass through gbk::ReadField and gbk::WriteField, and numbers are written as decimal text
 * and parsed back with std::from_chars. CaseValues appends two search names made from the persons'
 * names; CaseColumns lists them, while RecordColumns and CaseFromTexts leave them out.
 */
#include "cases/office/case_row.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include <pqxx/field>

#include "cases/simplified_name.h"
#include "engine/base/gbk_codec.h"

namespace office {

namespace {

// The columns of one person, after the prefix "a_" or "b_", with their types.
struct PersonColumn {
    const char* name;
    const char* type;
};
// PersonFromTexts reads fields by these same positions, so a column added here must be added there
// at the same place.
constexpr PersonColumn kPersonColumns[] = {
    {"name", "text"},     {"year", "smallint"},     {"month", "smallint"},    {"day", "smallint"},
    {"hour", "smallint"}, {"minute", "smallint"},   {"lunar", "smallint"},    {"leap", "smallint"},
    {"male", "smallint"}, {"province", "smallint"}, {"city", "smallint"},     {"longitude", "real"},
    {"latitude", "real"}, {"place", "text"},
};
// Fourteen columns per person.
constexpr int kPersonColumnCount = sizeof kPersonColumns / sizeof kPersonColumns[0];

std::string Number(int value) { return std::to_string(value); }

// Nine significant digits bring a float back bit for bit.
std::string Number(float value) {
    char text[32];
    // Widened to double for %g; e.g. 116.4f is written as 116.400002.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void AddPerson(const CasePerson& p, std::vector<std::string>& values) {
    // Values follow kPersonColumns' order; the uint8_t and int16_t fields promote to int and take
    // the int overload.
    values.insert(values.end(), {gbk::ReadField(p.name), Number(p.year), Number(p.month), Number(p.day),
                                 Number(p.hour), Number(p.minute), Number(p.lunar), Number(p.leap),
                                 Number(p.male), Number(p.province), Number(p.city), Number(p.longitude),
                                 Number(p.latitude), gbk::ReadField(p.place)});
}

template <class Number>
Number Parsed(std::string_view text) {
    // Text that does not parse, or is out of range, leaves the value at zero, since from_chars
    // then does not write it; "" gives 0 and "12x" gives 12.
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

CasePerson PersonFromTexts(const std::string_view* f) {
    CasePerson p{};
    gbk::WriteField(p.name, f[0]);
    p.year = Parsed<int16_t>(f[1]);
    p.month = Parsed<int16_t>(f[2]);
    p.day = Parsed<int16_t>(f[3]);
    p.hour = Parsed<int16_t>(f[4]);
    p.minute = Parsed<int16_t>(f[5]);
    // A value above 255 wraps when cast, e.g. 256 becomes 0.
    p.lunar = static_cast<uint8_t>(Parsed<int>(f[6]));
    p.leap = static_cast<uint8_t>(Parsed<int>(f[7]));
    p.male = static_cast<uint8_t>(Parsed<int>(f[8]));
    p.province = Parsed<int16_t>(f[9]);
    p.city = Parsed<int16_t>(f[10]);
    p.longitude = Parsed<float>(f[11]);
    p.latitude = Parsed<float>(f[12]);
    gbk::WriteField(p.place, f[13]);
    return p;
}

// Without types this gives "category, note, a_name, a_year, …, b_place, a_search_name,
// b_search_name"; with types each column carries its SQL type and NOT NULL for
// CaseColumnDefinitions.
std::string JoinColumns(bool withTypes, bool withSearchNames = true) {
    std::string out = withTypes ? "category text NOT NULL, note text NOT NULL" : "category, note";
    for (const char* side : {"a_", "b_"}) {
        for (const PersonColumn& c : kPersonColumns) {
            out += std::string(", ") + side + c.name;
            if (withTypes) out += std::string(" ") + c.type + " NOT NULL";
        }
    }
    if (!withSearchNames) return out;
    return out + (withTypes ? ", a_search_name text NOT NULL, b_search_name text NOT NULL"
                            : ", a_search_name, b_search_name");
}

}  // namespace

const std::string& CaseColumns() {
    // Built once, on the first call, and kept for the rest of the run.
    static const std::string columns = JoinColumns(false);
    return columns;
}

// The record's own columns are category, note and the two persons: 2 + 2 × 14 = 30.
static_assert(kRecordColumnCount == 2 + 2 * kPersonColumnCount);

const std::string& RecordColumns() {
    // The same list without the search names, matching the fields CaseFromRow reads.
    static const std::string columns = JoinColumns(false, false);
    return columns;
}

std::string SearchName(std::string_view gbkName) { return gbk::ToUtf8(SimplifiedGbkName(gbkName)); }

// Placeholders(2, 3) gives "$2, $3, $4"; a count of 0 gives an empty string.
std::string Placeholders(int first, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += (k ? ", $" : "$") + std::to_string(first + k);
    return out;
}

std::string CaseColumnDefinitions() { return JoinColumns(true); }

std::vector<std::string> CaseValues(const CaseRecord& record) {
    std::vector<std::string> values{gbk::ReadField(record.category), gbk::ReadField(record.note)};
    AddPerson(record.a, values);
    AddPerson(record.b, values);
    // The name field may fill its whole size with no terminator, so strnlen bounds it by the
    // field's size.
    for (const CasePerson* p : {&record.a, &record.b})
        values.push_back(SearchName({p->name, strnlen(p->name, sizeof p->name)}));
    return values;
}

CaseRecord CaseFromTexts(const std::string_view* fields) {
    CaseRecord record;
    // Zeroing first leaves every byte that WriteField and the person copies do not set at zero.
    std::memset(&record, 0, sizeof record);
    gbk::WriteField(record.category, fields[0]);
    gbk::WriteField(record.note, fields[1]);
    record.a = PersonFromTexts(fields + 2);
    // b's fields start after category, note and a's 14, at fields[16].
    record.b = PersonFromTexts(fields + 2 + kPersonColumnCount);
    return record;
}

CaseRecord CaseFromRow(const pqxx::row& row, int first) {
    // `first` is the row index of the category column, and the 30 record fields follow it; the
    // views point into the row's data, which CaseFromTexts copies before returning.
    std::string_view fields[kRecordColumnCount];
    for (int k = 0; k < kRecordColumnCount; ++k) fields[k] = {row[first + k].c_str(), row[first + k].size()};
    return CaseFromTexts(fields);
}

}  // namespace office
