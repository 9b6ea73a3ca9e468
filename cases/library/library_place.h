// STAND-IN until the library branch's LibraryPlace lands; replaced at its merge.
#pragma once

#include <memory>
#include <string>

#include "cases/library/case_library.h"

class IniDocument;
class IniFile;

enum class LibraryKind { Local, Office };

struct LibraryPlace {
    LibraryKind kind = LibraryKind::Local;
    std::string host;
    int port = 5432;
    std::string database;
    std::string user;
    std::string sslmode = "prefer";
    bool operator==(const LibraryPlace&) const = default;
};

LibraryPlace ReadLibraryPlace(const IniDocument& settings);
bool WriteLibraryPlace(IniFile& settings, const LibraryPlace& place);
std::string LibraryPlaceName(const LibraryPlace& place);
std::string ConnectionString(const LibraryPlace& place, const std::string& password = {});
LibraryResult<std::unique_ptr<CaseLibrary>> OpenLibrary(const LibraryPlace& place, const std::string& programFolder,
                                                        const std::string& password = {});
