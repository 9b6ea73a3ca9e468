// Where the case library lies: the file library beside the program (本机,
// the default) or an office library on a PostgreSQL server (办公室服务器).
// The choice is kept in the section [library] of dat/bzinit.ini; a password
// never is: libpq takes it from ~/.pgpass, or the window asks once per run
// and hands it on in memory only.
#pragma once

#include <memory>
#include <string>

#include "cases/library/case_library.h"

class IniFile;

enum class LibraryKind { Local, Office };

// How the connection to the server is protected: TLS when the server
// offers it, or TLS required with the server's certificate and name checked.
enum class SslMode { Prefer, VerifyFull };

struct LibraryPlace {
    LibraryKind kind = LibraryKind::Local;
    std::string host;      // a name, an address or a socket folder; empty: libpq's default
    int port = 5432;
    std::string database;
    std::string user;
    SslMode sslmode = SslMode::Prefer;

    bool operator==(const LibraryPlace&) const = default;
};

// The place kept in the settings file; the default place where there is none.
LibraryPlace ReadLibraryPlace(const IniFile& settings);
// Keeps the place in the settings file, in one write. NotGbk naming the
// value when a text cannot be held in GBK (or holds a line break), Io when
// the file could not be written.
LibraryResult<void> WriteLibraryPlace(IniFile& settings, const LibraryPlace& place);

// The office place as libpq's keyword string, "host='…' port=5432 …", every
// value quoted; the password, when given, is added here and nowhere kept.
std::string ConnectionString(const LibraryPlace& place, const std::string& password = {});

// What the title bar and the case tree's root call the place.
std::string PlaceName(const LibraryPlace& place);

// Opens the library of the place: the one place where the kind of library
// is chosen. The file library lies under the program folder. A server that
// asks for a password that neither ~/.pgpass nor `password` gives says
// PasswordNeeded; a refused login LoginRefused; no server Unreachable.
LibraryResult<std::unique_ptr<CaseLibrary>> OpenLibrary(const LibraryPlace& place, const std::string& programFolder,
                                                        const std::string& password = {});
