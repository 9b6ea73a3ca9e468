/*
 * Reads and writes the display script as key script of section set; an absent key or a name
 * FromName rejects falls back to the user's locale.
 */
#include "engine/script/script_setting.h"

#include "engine/base/ini_file.h"

namespace script {

namespace {

constexpr const char* kSection = "set";
constexpr const char* kKey = "script";

}  // namespace

Script StoredScript(const IniDocument& settings) {
    std::string name;
    if (settings.Find(kSection, kKey, name))
        if (const std::optional<Script> stored = FromName(name)) return *stored;
    return FromEnvironment();
}

bool StoreScript(IniFile& settings, Script script) {
    return settings.WriteString(kSection, kKey, std::string(Name(script)));
}

}  // namespace script
