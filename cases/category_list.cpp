/*
 * Reads and edits the category list through a snapshot of the IniFile. Each edit reads the whole
 * document, changes keys in that copy, and saves it back under the file's name in one write. Names
 * are compared with only A–Z folded, so every other byte, including those of Chinese characters,
 * must match exactly. The count key is clamped before any loop walks the keys.
 */
#include "cases/category_list.h"

#include <algorithm>

namespace {

constexpr std::string_view kSection = "classes";
constexpr std::string_view kCount = "count";

// Only bytes from 'A' to 'Z' change. Bytes with the high bit set fall outside that range whether
// char is signed or not, so GBK characters pass through as they are.
char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int CountOf(const IniDocument& doc) {
    // A missing count reads as 0. An out-of-range count is clamped: 5000 reads as 1000, and -3
    // reads as 0.
    return std::clamp(doc.ReadInteger(kSection, kCount, 0), 0, kMaxCategories);
}

// The key 1 … count whose value is the name, or 0.
int KeyHolding(const IniDocument& doc, std::string_view name) {
    int count = CountOf(doc);
    for (int k = 1; k <= count; ++k) {
        std::string value;
        // A key that Find does not report is passed over, so a gap in the numbering never matches
        // a name.
        if (doc.Find(kSection, std::to_string(k), value) && SameCategoryName(value, name)) return k;
    }
    return 0;
}

}  // namespace

bool SameCategoryName(std::string_view a, std::string_view b) {
    // std::ranges::equal compares the sizes of these sized ranges first, so names of different
    // byte lengths never match.
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

std::string CategoryKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = FoldAscii(c);
    return key;
}

std::vector<std::string> ReadCategoryList(const IniFile& ini, std::string_view missingText) {
    IniDocument doc = ini.Snapshot();
    int count = CountOf(doc);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) names.push_back(doc.ReadString(kSection, std::to_string(k), missingText));
    return names;
}

bool AppendCategory(IniFile& ini, std::string_view name) {
    IniDocument doc = ini.Snapshot();
    // A name already held, even in different letter case, returns true without any write.
    if (KeyHolding(doc, name) != 0) return true;
    int count = CountOf(doc) + 1;
    doc.WriteString(kSection, std::to_string(count), name);
    doc.WriteString(kSection, kCount, std::to_string(count));
    return doc.Save(ini.FileName());
}

bool RenameCategory(IniFile& ini, std::string_view oldName, std::string_view newName) {
    IniDocument doc = ini.Snapshot();
    int key = KeyHolding(doc, oldName);
    // When no key holds the old name, it returns true without any write.
    if (key == 0) return true;
    doc.WriteString(kSection, std::to_string(key), newName);
    return doc.Save(ini.FileName());
}

bool RewriteCategoryList(IniFile& ini, const std::vector<std::string>& names) {
    IniDocument doc = ini.Snapshot();
    // Keys above names.size() keep their old values. Only the new count hides them from
    // ReadCategoryList.
    for (std::size_t i = 0; i < names.size(); ++i) doc.WriteString(kSection, std::to_string(i + 1), names[i]);
    doc.WriteString(kSection, kCount, std::to_string(names.size()));
    return doc.Save(ini.FileName());
}
