// The categories the cases of a library carry, and the settings' category
// list brought up to them: after an import the list offered by the save and
// category dialogs names every category the case tree shows.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ini_file.h"

class MDataBase;

// The categories of the live cases, in the order of their first case;
// names that differ only in letter case count once.
std::vector<std::string> StoredCategories(const MDataBase& store);

// Appends to the list (section "classes") every name it lacks, in one
// write. False only when the settings file could not be written.
bool ListCategories(IniFile& ini, const std::vector<std::string>& names);
