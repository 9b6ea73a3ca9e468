// The office library's search gives what the file library's search gives for
// the same cases and conditions.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cases/MDataBase.h"
#include "cases/search_criteria.h"
#include "office_server.h"
#include "tests/common/temp_folder.h"

using namespace officetest;

namespace {

// One search entry: what labels a failing comparison, and set fills a default-constructed
// SearchCriteria with that entry's conditions.
struct SearchCase {
    const char* what;
    std::function<void(SearchCriteria&)> set;
};

// Writes the name into the criteria's fixed field through gbk::WriteField and sets its mode; in
// the table, mode 1 goes with the "contains" entries and mode 2 with the whole-name entries.
void Name(SearchCriteria& c, const char* name, uint8_t mode) {
    gbk::WriteField(c.name, name);
    c.nameMode = mode;
}

void Category(SearchCriteria& c, const char* category, uint8_t mode) {
    gbk::WriteField(c.category, category);
    c.categoryMode = mode;
}

// The test only demands that both libraries agree, so an entry tests something through the people
// added below, such as 張三 beside 张三 for the 繁體 entries, and 50%_张 beside 5x%_张 and 50%x张 for the
// LIKE entries.
const SearchCase kSearches[] = {
    {"no condition", [](SearchCriteria&) {}},
    {"name contains, 繁體 finds 简体", [](SearchCriteria& c) { Name(c, "張", 1); }},
    {"whole name", [](SearchCriteria& c) { Name(c, "张三", 2); }},
    {"乙命's name", [](SearchCriteria& c) { Name(c, "乙", 2); }},
    {"one person must pass name and sex together",
     [](SearchCriteria& c) {
         // Each record from MakeCase holds the named person and a second person 乙 of the other
         // sex, so this entry separates both conditions holding for one person from them holding
         // across the pair.
         Name(c, "张三", 2);
         c.sexOn = 1, c.sex = 0;
     }},
    {"name never matches across characters", [](SearchCriteria& c) { Name(c, "\xb7\xe1", 1); }},
    {"category contains", [](SearchCriteria& c) { Category(c, "客", 1); }},
    {"whole category", [](SearchCriteria& c) { Category(c, "客户", 2); }},
    {"sex", [](SearchCriteria& c) { c.sexOn = 1, c.sex = 0; }},
    {"years", [](SearchCriteria& c) { c.yearsOn = 1, c.yearFrom = 1985, c.yearTo = 1990; }},
    {"province", [](SearchCriteria& c) { c.province = 7; }},
    {"two characters", [](SearchCriteria& c) { Name(c, "张三", 1); }},
    {"two characters inside a name", [](SearchCriteria& c) { Name(c, "三丰", 1); }},
    {"three characters, 繁體 finds 简体", [](SearchCriteria& c) { Name(c, "歐陽修", 1); }},
    {"LIKE's own characters are plain characters", [](SearchCriteria& c) { Name(c, "%_", 1); }},
    {"and so in a longer text", [](SearchCriteria& c) { Name(c, "0%_张", 1); }},
    {"a whole name of three characters", [](SearchCriteria& c) { Name(c, "欧阳修", 2); }},
    {"everything at once",
     [](SearchCriteria& c) {
         // Every condition is set at once, so the two libraries must also combine them in the same
         // way.
         Name(c, "张", 1);
         Category(c, "客户", 2);
         c.sexOn = 1, c.sex = 1, c.yearsOn = 1, c.yearFrom = 1980, c.yearTo = 2000, c.province = 3;
     }},
};

// Each person is added to both a file library and the office library in the same order, and number
// 4 is deleted on both sides, so every search also checks that a deleted case stays out of the
// results.
TEST_F(OfficeTest, SearchFindsWhatTheFileLibraryFinds) {
    TempFolder folder;
    MDataBase files;
    ASSERT_TRUE(files.Open(folder.Path("prog") + "/", 0));
    struct Person {
        const char* name;
        const char* category;
        bool male;
        int16_t year, province;
    };
    const Person people[] = {
        {"张三", "客户", true, 1988, 3},    {"張三", "老客户", true, 1990, 3}, {"张三丰", "客户", false, 1991, 7},
        {"李丰", "临时保存", true, 1985, 7}, {"王芳", "客户", false, 1984, 3}, {"张", "客户", true, 1999, 3},
        {"風雨", "客户甲", true, 1990, 3},  {"欧阳修", "客户", true, 1990, 3},  {"50%_张", "客户", true, 1990, 3},
        {"5x%_张", "客户", true, 1990, 3},  {"50%x张", "客户", true, 1990, 3},
    };
    for (const Person& p : people) {
        // Each person's category, sex, year and province override MakeCase's defaults; these are
        // the fields the searches look at.
        CaseRecord r = MakeCase(p.name, p.category, p.male, p.year, p.province);
        ASSERT_TRUE(files.AddCase(r));
        ASSERT_GE(library_.AddCase(r), 0) << library_.LastError();
    }
    ASSERT_TRUE(files.DeleteCase(4));
    ASSERT_EQ(library_.DeleteCases({4}), office::Outcome::Done);

    for (const SearchCase& s : kSearches) {
        // The criteria are fresh for each entry, so no condition carries from one entry into the
        // next.
        SearchCriteria criteria;
        s.set(criteria);
        std::vector<int> expected, found;
        files.FindCases(criteria, expected);
        // StreamCases returns its hit count and calls back once per hit with the case number. Both
        // the count and the order of the numbers must match FindCases.
        EXPECT_EQ(library_.StreamCases(criteria, [&](int n, const CaseRecord&) { found.push_back(n); }),
                  static_cast<int>(expected.size()))
            << s.what;
        EXPECT_EQ(found, expected) << s.what;
    }
}

}  // namespace
