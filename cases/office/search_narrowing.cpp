#include "cases/office/search_narrowing.h"

#include <cstring>

#include "cases/office/case_row.h"
#include "engine/base/gbk_codec.h"

namespace office {

namespace {

// The text as a LIKE pattern matches it: its own %, _ and \ taken literally.
std::string LikeLiteral(const std::string& text) {
    std::string literal;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal;
}

// Whether a name searched for is one or two characters (UTF-8) without a
// space: a whole word of marivo.name_grams, whose index finds it.
bool ShortName(const std::string& text) {
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters >= 1 && characters <= 2 && text.find(' ') == std::string::npos;
}

// The test of a text column and the value of its parameter: "=" for a whole
// match; for "contains" LIKE, which the trigram indexes of the names serve
// (see office_schema.cpp), a short name looked for among the name's
// characters and pairs of characters.
struct TextTest {
    std::string sql;    // with "@" where the placeholder goes
    std::string value;
};

TextTest TestOf(const std::string& column, uint8_t mode, const std::string& text, bool nameColumn) {
    if (mode == 2) return {column + " = @", text};
    if (nameColumn && ShortName(text)) return {"marivo.name_grams(" + column + ") LIKE @", "% " + LikeLiteral(text) + " %"};
    return {column + " LIKE @", "%" + LikeLiteral(text) + "%"};
}

std::string WithPlaceholder(std::string sql, const std::string& placeholder) {
    return sql.replace(sql.find('@'), 1, placeholder);
}

}  // namespace

std::string Narrowing(const SearchCriteria& c, std::vector<std::string>& params) {
    auto add = [&](std::string value) {
        params.push_back(std::move(value));
        return "$" + std::to_string(params.size());
    };
    std::string where;
    if (c.categoryMode) {
        const TextTest category = TestOf("category", c.categoryMode, gbk::ReadField(c.category), false);
        where += " AND " + WithPlaceholder(category.sql, add(category.value));
    }
    const std::string searched = c.nameMode ? SearchName({c.name, strnlen(c.name, sizeof c.name)}) : "";
    auto nameTest = [&](const std::string& side) { return TestOf(side + "search_name", c.nameMode, searched, true); };
    const std::string name = c.nameMode ? add(nameTest("a_").value) : "";
    const std::string sex = c.sexOn ? add(std::to_string(c.sex)) : "";
    const std::string from = c.yearsOn ? add(std::to_string(c.yearFrom)) : "";
    const std::string to = c.yearsOn ? add(std::to_string(c.yearTo)) : "";
    const std::string province = c.province != -1 ? add(std::to_string(c.province)) : "";
    auto person = [&](const std::string& side) {
        std::string test = "TRUE";
        if (c.nameMode) test += " AND " + WithPlaceholder(nameTest(side).sql, name);
        if (c.sexOn) test += " AND " + side + "male = " + sex;
        if (c.yearsOn) test += " AND " + side + "year BETWEEN " + from + " AND " + to;
        if (c.province != -1) test += " AND " + side + "province = " + province;
        return "(" + test + ")";
    };
    if (c.nameMode || c.sexOn || c.yearsOn || c.province != -1) where += " AND (" + person("a_") + " OR " + person("b_") + ")";
    return where;
}

}  // namespace office
