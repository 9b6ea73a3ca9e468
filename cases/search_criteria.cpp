/*
 * Tests a stored case's raw bytes against search conditions: the category first, then each
 * person's name, sex, year and province, a case passing when either person passes all of them. The
 * constructor simplifies the sought name once, and each stored name is simplified at test time, so
 * both compare as simplified GBK. "Contains" tries matches only at character starts, found by GBK
 * lead bytes.
 */
#include "cases/search_criteria.h"

#include <cstring>
#include <string_view>

#include "cases/store/case_record.h"
#include "cases/store/little_endian.h"
#include "cases/simplified_name.h"

namespace {

// The text of a fixed NUL-terminated field, as bytes.
std::string_view FieldText(const char* field, std::size_t size) {
    return std::string_view(field, strnlen(field, size));
}

// A byte from 0x81 to 0xFE begins a two-byte GBK character; any other byte is a character of its
// own.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b != 0xFF; }

// Whether the needle occurs in the text starting at a character boundary.
bool ContainsAtCharacter(std::string_view text, std::string_view needle) {
    // An empty needle matches at once, at i = 0, so an empty wanted text passes any stored text.
    for (std::size_t i = 0; i + needle.size() <= text.size();) {
        if (text.compare(i, needle.size(), needle) == 0) return true;
        i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    }
    return false;
}

bool TextPasses(uint8_t mode, std::string_view wanted, std::string_view stored) {
    switch (mode) {
        case 0: return true;
        case 2: return stored == wanted;
        // Mode 1, and any nonzero mode other than 2, means contains.
        default: return ContainsAtCharacter(stored, wanted);
    }
}

}  // namespace

CaseSearch::CaseSearch(const SearchCriteria& criteria)
    : criteria_(criteria),
      name_(criteria.nameMode ? SimplifiedGbkName(FieldText(criteria.name, sizeof criteria.name)) : std::string()) {}

bool CaseSearch::PersonMatches(const char* raw, const caselayout::PersonFields& person) const {
    const SearchCriteria& c = criteria_;
    const auto* numbers = reinterpret_cast<const unsigned char*>(raw) + person.numbers;
    if (c.nameMode &&
        !TextPasses(c.nameMode, name_, SimplifiedGbkName(FieldText(raw + person.name, caselayout::kNameSize))))
        return false;
    if (c.sexOn && numbers[caselayout::kMale] != c.sex) return false;
    if (c.yearsOn) {
        int16_t year = le::GetI16(numbers + caselayout::kYear);
        // Both ends are inclusive: yearFrom = yearTo = 1900 accepts only 1900.
        if (year < c.yearFrom || year > c.yearTo) return false;
    }
    return c.province == -1 || le::GetI16(numbers + caselayout::kProvince) == c.province;
}

bool CaseSearch::Matches(const unsigned char* bytes) const {
    const SearchCriteria& c = criteria_;
    const auto* raw = reinterpret_cast<const char*>(bytes);
    if (!TextPasses(c.categoryMode, FieldText(c.category, sizeof c.category),
                    FieldText(raw + caselayout::kCategory, sizeof CaseRecord::category)))
        return false;
    // Person B is tested only when person A fails.
    return PersonMatches(raw, caselayout::kPersonA) || PersonMatches(raw, caselayout::kPersonB);
}
