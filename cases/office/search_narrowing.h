// A case search as the office database runs it: the conditions the server
// can test itself, so that it sends only the cases that may pass. As in the
// file library's search (CaseSearch), the category is the case's, the other
// conditions a person's: 甲命 or 乙命 must pass all of them. The library
// tests every condition again with CaseSearch on what arrives, so that both
// kinds of library find the same cases.
#pragma once

#include <string>
#include <vector>

#include "cases/search_criteria.h"

namespace office {

// " AND …" to append to a WHERE clause of the case table, empty when the
// criteria test nothing; the values go to the end of `params` and the
// clause names them $n by their places there.
std::string Narrowing(const SearchCriteria& criteria, std::vector<std::string>& params);

}  // namespace office
