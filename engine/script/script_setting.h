// The display script in the settings file dat/bzinit.ini, section [set]:
//   script=hans|hant-tw|hant-hk
// Without the key the script follows the user's locale (zh_TW → Taiwan,
// zh_HK and zh_MO → Hong Kong, anything else 简体).
#pragma once

#include "engine/script/display_script.h"

class IniDocument;
class IniFile;

namespace script {

Script StoredScript(const IniDocument& settings);
// False when the settings file could not be written.
bool StoreScript(IniFile& settings, Script script);

}  // namespace script
