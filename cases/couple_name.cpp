/*
 * Decodes both GBK names; the dash goes in only when both are non-empty.
 */
#include "cases/couple_name.h"

#include "engine/base/gbk_codec.h"

std::string CoupleName(const BirthData& a, const BirthData& b) {
    const std::string first = gbk::ReadField(a.name), second = gbk::ReadField(b.name);
    if (first.empty() || second.empty()) return first + second;
    return first + "—" + second;
}
