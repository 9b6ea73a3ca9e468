#include "cases/library/library_place.h"

#include <libpq-fe.h>

#include "cases/library/file_case_library.h"
#include "cases/library/office_case_library.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"

namespace {

constexpr const char* kSection = "library";

// What the settings file and libpq call each choice.
const char* KindKey(LibraryKind kind) { return kind == LibraryKind::Office ? "office" : "local"; }
const char* SslKey(SslMode mode) { return mode == SslMode::VerifyFull ? "verify-full" : "prefer"; }

// A value for libpq's keyword string: in single quotes, with backslash and
// quote escaped, so that blanks, quotes and "=" stay inside the value.
std::string Quoted(const std::string& value) {
    std::string out = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

bool Storable(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos && gbk::ToUtf8(gbk::FromUtf8(text)) == text;
}

// libpq's own words, without the line end it adds.
std::string ServerWords(const PGconn* connection) {
    std::string words = PQerrorMessage(connection);
    while (!words.empty() && (words.back() == '\n' || words.back() == ' ')) words.pop_back();
    return words;
}

// Tries the login once, to tell a missing or refused password and an
// unreachable server apart before the office library connects.
LibraryResult<void> TryLogin(const std::string& connection, const std::string& password) {
    PGconn* tried = PQconnectdb(connection.c_str());
    LibraryResult<void> result;
    if (PQstatus(tried) != CONNECTION_OK) {
        if (PQconnectionNeedsPassword(tried) && password.empty())
            result = Refused(LibraryError::PasswordNeeded);
        else if (PQconnectionUsedPassword(tried))
            result = Refused(LibraryError::LoginRefused, ServerWords(tried));
        else
            result = Refused(LibraryError::Unreachable, ServerWords(tried));
    }
    PQfinish(tried);
    return result;
}

}  // namespace

LibraryPlace ReadLibraryPlace(const IniFile& settings) {
    LibraryPlace place;
    place.kind = settings.ReadString(kSection, "kind", "") == KindKey(LibraryKind::Office) ? LibraryKind::Office
                                                                                           : LibraryKind::Local;
    place.host = settings.ReadString(kSection, "host", "");
    place.port = settings.ReadInteger(kSection, "port", place.port);
    place.database = settings.ReadString(kSection, "database", "");
    place.user = settings.ReadString(kSection, "user", "");
    place.sslmode = settings.ReadString(kSection, "sslmode", "") == SslKey(SslMode::VerifyFull) ? SslMode::VerifyFull
                                                                                               : SslMode::Prefer;
    return place;
}

LibraryResult<void> WriteLibraryPlace(IniFile& settings, const LibraryPlace& place) {
    for (const std::string* text : {&place.host, &place.database, &place.user})
        if (!Storable(*text)) return Refused(LibraryError::NotGbk, *text);
    IniDocument doc = settings.Snapshot();
    doc.WriteString(kSection, "kind", KindKey(place.kind));
    doc.WriteString(kSection, "host", place.host);
    doc.WriteString(kSection, "port", std::to_string(place.port));
    doc.WriteString(kSection, "database", place.database);
    doc.WriteString(kSection, "user", place.user);
    doc.WriteString(kSection, "sslmode", SslKey(place.sslmode));
    if (!doc.Save(settings.FileName())) return Refused(LibraryError::Io, "dat/bzinit.ini");
    return {};
}

std::string ConnectionString(const LibraryPlace& place, const std::string& password) {
    std::string keywords = "port=" + std::to_string(place.port) + " sslmode=" + SslKey(place.sslmode);
    const std::pair<const char*, const std::string*> texts[] = {
        {"host", &place.host}, {"dbname", &place.database}, {"user", &place.user}, {"password", &password}};
    for (const auto& [key, value] : texts)
        if (!value->empty()) keywords += std::string(" ") + key + "=" + Quoted(*value);
    return keywords;
}

std::string PlaceName(const LibraryPlace& place) {
    if (place.kind == LibraryKind::Local) return "本机命例库";
    return "办公室服务器 " + place.host + "/" + place.database;
}

LibraryResult<std::unique_ptr<CaseLibrary>> OpenLibrary(const LibraryPlace& place, const std::string& programFolder,
                                                        const std::string& password) {
    if (place.kind == LibraryKind::Local) {
        LibraryResult<std::unique_ptr<FileCaseLibrary>> files = FileCaseLibrary::Open(programFolder);
        if (!files) return std::unexpected(std::move(files.error()));
        return std::unique_ptr<CaseLibrary>(std::move(*files));
    }
    const std::string connection = ConnectionString(place, password);
    if (LibraryResult<void> login = TryLogin(connection, password); !login)
        return std::unexpected(std::move(login.error()));
    auto office = std::make_unique<office::OfficeLibrary>();
    // The login worked a moment ago: what fails now is the schema.
    if (!office->Open(connection)) return Refused(LibraryError::SchemaRefused, office->LastError());
    return std::unique_ptr<CaseLibrary>(std::make_unique<OfficeCaseLibrary>(std::move(office), PlaceName(place)));
}
