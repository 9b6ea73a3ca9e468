// The name a saved couple goes by in the library, the case tree and the
// window title: both persons' names joined by a dash, "张伟—李娜", or the
// one name that was entered.
#pragma once

#include <string>

#include "cases/store/case_record.h"

// "甲—乙" in UTF-8; 甲's name alone when 乙's is empty, and the reverse.
std::string CoupleName(const BirthData& a, const BirthData& b);
inline std::string CoupleName(const CaseRecord& record) { return CoupleName(record.a, record.b); }
