#include "cases/office/case_row.h"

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
constexpr PersonColumn kPersonColumns[] = {
    {"name", "text"},     {"year", "smallint"},     {"month", "smallint"},    {"day", "smallint"},
    {"hour", "smallint"}, {"minute", "smallint"},   {"lunar", "smallint"},    {"leap", "smallint"},
    {"male", "smallint"}, {"province", "smallint"}, {"city", "smallint"},     {"longitude", "real"},
    {"latitude", "real"}, {"place", "text"},
};
constexpr int kPersonColumnCount = sizeof kPersonColumns / sizeof kPersonColumns[0];

std::string Number(int value) { return std::to_string(value); }

// Nine significant digits bring a float back bit for bit.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

void AddPerson(const BirthData& p, std::vector<std::string>& values) {
    values.insert(values.end(), {gbk::ReadField(p.name), Number(p.year), Number(p.month), Number(p.day),
                                 Number(p.hour), Number(p.minute), Number(p.lunar), Number(p.leap),
                                 Number(p.male), Number(p.province), Number(p.city), Number(p.longitude),
                                 Number(p.latitude), gbk::ReadField(p.place)});
}

BirthData PersonFromRow(const pqxx::row& row, int k, int person) {
    BirthData p{};
    p.person = static_cast<uint8_t>(person);
    gbk::WriteField(p.name, caselayout::kNameSize, row[k].c_str());  // as a case file keeps it
    p.year = row[k + 1].as<int16_t>();
    p.month = row[k + 2].as<int16_t>();
    p.day = row[k + 3].as<int16_t>();
    p.hour = row[k + 4].as<int16_t>();
    p.minute = row[k + 5].as<int16_t>();
    p.lunar = static_cast<uint8_t>(row[k + 6].as<int>());
    p.leap = static_cast<uint8_t>(row[k + 7].as<int>());
    p.male = static_cast<uint8_t>(row[k + 8].as<int>());
    p.province = row[k + 9].as<int16_t>();
    p.city = row[k + 10].as<int16_t>();
    p.longitude = row[k + 11].as<float>();
    p.latitude = row[k + 12].as<float>();
    gbk::WriteField(p.place, row[k + 13].c_str());
    return p;
}

std::string JoinColumns(bool withTypes) {
    std::string out = withTypes ? "category text NOT NULL, note text NOT NULL" : "category, note";
    for (const char* side : {"a_", "b_"}) {
        for (const PersonColumn& c : kPersonColumns) {
            out += std::string(", ") + side + c.name;
            if (withTypes) out += std::string(" ") + c.type + " NOT NULL";
        }
    }
    return out + (withTypes ? ", a_search_name text NOT NULL, b_search_name text NOT NULL"
                            : ", a_search_name, b_search_name");
}

}  // namespace

const std::string& CaseColumns() {
    static const std::string columns = JoinColumns(false);
    return columns;
}

int CaseColumnCount() { return 2 + 2 * kPersonColumnCount + 2; }

std::string SearchName(std::string_view gbkName) { return gbk::ToUtf8(SimplifiedGbkName(gbkName)); }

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
    for (const BirthData* p : {&record.a, &record.b})
        values.push_back(SearchName({p->name, strnlen(p->name, sizeof p->name)}));
    return values;
}

CaseRecord CaseFromRow(const pqxx::row& row, int first) {
    CaseRecord record;
    std::memset(&record, 0, sizeof record);
    gbk::WriteField(record.category, row[first].c_str());
    gbk::WriteField(record.note, row[first + 1].c_str());
    record.a = PersonFromRow(row, first + 2, 0);
    record.b = PersonFromRow(row, first + 2 + kPersonColumnCount, 1);
    return record;
}

}  // namespace office
