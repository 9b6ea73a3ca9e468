/*
 * Gathers the categories of live cases, dropping names whose CategoryKey was already seen. It then
 * appends to the settings' category list each name that SameCategoryName matches against no listed
 * entry.
 */
#include "cases/stored_categories.h"

#include <algorithm>
#include <unordered_set>

#include "cases/MDataBase.h"
#include "cases/category_list.h"
#include "engine/base/gbk_codec.h"

std::vector<std::string> StoredCategories(const MDataBase& store) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    store.ReadAllSlots([&](int, const CaseRecord& record) {
        if (record.deleted) return;
        std::string name = gbk::ReadField(record.category);
        if (seen.insert(CategoryKey(name)).second) names.push_back(std::move(name));
    });
    return names;
}

bool ListCategories(IniFile& ini, const std::vector<std::string>& names) {
    std::vector<std::string> list = ReadCategoryList(ini, "");
    const std::size_t before = list.size();
    for (const std::string& name : names)
        if (std::ranges::none_of(list, [&](const std::string& listed) { return SameCategoryName(listed, name); }))
            list.push_back(name);
    // When nothing was appended the file is not rewritten and the result is true.
    return list.size() == before || RewriteCategoryList(ini, list);
}
