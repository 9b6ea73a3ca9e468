// The conditions of a case search. The main window keeps one for the whole
// run, so the search dialog shows the last conditions again; at start every
// condition is off and the province is −1 (any). A saved case is a couple:
// the name, sex, years and province are a person's conditions, and a case
// is found when 甲命 or 乙命 passes all of them.
#pragma once

#include <cstdint>
#include <string>

namespace caselayout {
struct PersonFields;
}

struct SearchCriteria {
    char name[12] = {};       // GBK, NUL-terminated
    char category[14] = {};   // GBK, NUL-terminated
    uint8_t sex = 0;          // 1 male, 0 female
    int16_t yearFrom = 0;     // astronomical, inclusive
    int16_t yearTo = 0;       // astronomical, inclusive
    int16_t province = -1;    // province index, −1 for any
    uint8_t nameMode = 0;     // 0 off, 1 contains, 2 whole match
    uint8_t categoryMode = 0; // 0 off, 1 contains, 2 whole match
    uint8_t sexOn = 0;        // 1: test the sex
    uint8_t yearsOn = 0;      // 1: test the year range
};

// A search of the stored cases by these conditions. Names are compared in
// simplified characters, so that a name typed in 繁體 finds the same name
// typed in 简体 and the reverse (simplified_name.h).
class CaseSearch {
public:
    explicit CaseSearch(const SearchCriteria& criteria);

    // Whether the 1256 bytes of a stored case pass every active condition.
    // The deleted flag is not looked at. Names and categories are compared
    // as GBK bytes; "contains" matches only where a whole character begins,
    // so a search never finds the second byte of one character joined to
    // the first of the next, nor an ASCII letter inside a Chinese character.
    bool Matches(const unsigned char* caseBytes) const;

private:
    bool PersonMatches(const char* caseBytes, const caselayout::PersonFields& person) const;

    SearchCriteria criteria_;
    std::string name_;  // the name looked for, in simplified characters (GBK)
};
