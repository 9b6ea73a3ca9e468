/*
 * Reads and writes the library's place in the [library] section of the settings file, turns an
 * office place into a libpq keyword string and back, and opens the library a place names. Texts
 * are checked to survive a GBK round trip before anything is written, and the password only ever
 * goes into the keyword string. PlaceOfConnection parses a whole keyword string with libpq's own
 * parser and refuses any keyword it cannot map to a LibraryPlace. OpenConnection then opens what
 * it parsed through OpenLibrary, always as an office place.
 */
#include "cases/library/library_place.h"

#include <libpq-fe.h>

#include "cases/library/file_case_library.h"
#include "cases/library/office_case_library.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"

namespace {

// Every key read and written below lives in this one section.
constexpr const char* kSection = "library";

// What the settings file and libpq call each choice.
const char* KindKey(LibraryKind kind) { return kind == LibraryKind::Office ? "office" : "local"; }
// These strings serve both as the settings values and as libpq's sslmode values, which
// PlaceOfConnection matches against.
const char* SslKey(SslMode mode) { return mode == SslMode::VerifyFull ? "verify-full" : "prefer"; }

// A value for libpq's keyword string: in single quotes, with backslash and
// quote escaped, so that blanks, quotes and "=" stay inside the value.
std::string Quoted(const std::string& value) {
    // For example O'Brien becomes 'O\'Brien', and a\b becomes 'a\\b'.
    std::string out = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

// A line break would split the ini line; a character GBK cannot hold would not come back unchanged
// from the round trip, so the comparison fails.
bool Storable(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos && gbk::ToUtf8(gbk::FromUtf8(text)) == text;
}

}  // namespace

LibraryPlace ReadLibraryPlace(const IniFile& settings) {
    LibraryPlace place;
    // Only the exact value "office" selects the office kind; a missing or other value gives Local,
    // and the same holds for "verify-full" below.
    place.kind = settings.ReadString(kSection, "kind", "") == KindKey(LibraryKind::Office) ? LibraryKind::Office
                                                                                           : LibraryKind::Local;
    place.host = settings.ReadString(kSection, "host", "");
    // The default place's 5432 is passed as the value for a missing key.
    place.port = settings.ReadInteger(kSection, "port", place.port);
    place.database = settings.ReadString(kSection, "database", "");
    place.user = settings.ReadString(kSection, "user", "");
    place.sslmode = settings.ReadString(kSection, "sslmode", "") == SslKey(SslMode::VerifyFull) ? SslMode::VerifyFull
                                                                                               : SslMode::Prefer;
    return place;
}

LibraryResult<void> WriteLibraryPlace(IniFile& settings, const LibraryPlace& place) {
    // All three texts are checked before anything is written, so a refusal leaves the file as it
    // was and names the first bad text.
    for (const std::string* text : {&place.host, &place.database, &place.user})
        if (!Storable(*text)) return Refused(LibraryError::NotGbk, *text);
    // The six keys are set on a copy of the settings and reach the file only through the single
    // Save below.
    IniDocument doc = settings.Snapshot();
    doc.WriteString(kSection, "kind", KindKey(place.kind));
    doc.WriteString(kSection, "host", place.host);
    doc.WriteString(kSection, "port", std::to_string(place.port));
    doc.WriteString(kSection, "database", place.database);
    doc.WriteString(kSection, "user", place.user);
    doc.WriteString(kSection, "sslmode", SslKey(place.sslmode));
    // The failure names the file by its path under the program folder, not by settings.FileName().
    if (!doc.Save(settings.FileName())) return Refused(LibraryError::Io, "dat/bzinit.ini");
    return {};
}

std::string ConnectionString(const LibraryPlace& place, const std::string& password) {
    // A server machine that is switched off would otherwise keep the desk
    // waiting for the system's TCP timeout, minutes long.
    std::string keywords = "port=" + std::to_string(place.port) + " sslmode=" + SslKey(place.sslmode) +
                           " connect_timeout=10";
    // Empty texts are left out so libpq uses its own defaults; host "db" and database "cases" with
    // no user or password give "port=5432 sslmode=prefer connect_timeout=10 host='db'
    // dbname='cases'".
    const std::pair<const char*, const std::string*> texts[] = {
        {"host", &place.host}, {"dbname", &place.database}, {"user", &place.user}, {"password", &password}};
    for (const auto& [key, value] : texts)
        if (!value->empty()) keywords += std::string(" ") + key + "=" + Quoted(*value);
    return keywords;
}

LibraryResult<LibraryPlace> PlaceOfConnection(const std::string& connection, std::string& password) {
    // libpq allocates the error text; it is copied into `words` and freed before the refusal.
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), &error);
    if (!options) {
        std::string words = error ? error : "";
        // Trailing newlines are trimmed so libpq's message fits inside the parentheses of the
        // detail.
        PQfreemem(error);
        while (!words.empty() && words.back() == '\n') words.pop_back();
        return Refused(LibraryError::Unopenable, connection + "（" + words + "）");
    }
    LibraryPlace place;
    place.kind = LibraryKind::Office;
    // Cleared first so a string without a password leaves none from an earlier call.
    password.clear();
    std::string wrong;
    // PQconninfoParse lists every keyword libpq knows, with a null val for those the string did
    // not set; only the set ones are looked at.
    for (const PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        const std::string key = o->keyword, value = o->val;
        // A port is taken only when it is all digits and at most five long, so std::stoi cannot
        // throw; "5433" is taken, while "54a", "123456", or an sslmode such as "require" falls to
        // the last branch and refuses the string.
        if (key == "host")
            place.host = value;
        else if (key == "port" && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos &&
                 value.size() <= 5)
            place.port = std::stoi(value);
        else if (key == "dbname")
            place.database = value;
        else if (key == "user")
            place.user = value;
        else if (key == "password")
            password = value;
        else if (key == "sslmode" && (value == SslKey(SslMode::Prefer) || value == SslKey(SslMode::VerifyFull)))
            place.sslmode = value == SslKey(SslMode::VerifyFull) ? SslMode::VerifyFull : SslMode::Prefer;
        else if (wrong.empty())
            wrong = key + "=" + value;
    }
    // Only the first unsupported keyword and its value are named in the refusal.
    PQconninfoFree(options);
    if (!wrong.empty()) return Refused(LibraryError::Unopenable, connection + "（不支持的参数 " + wrong + "）");
    return place;
}

// The local name ignores host and database; an office place shows them, e.g. "办公室服务器 db/cases".
std::string PlaceName(const LibraryPlace& place) {
    if (place.kind == LibraryKind::Local) return "本机命例库";
    return "办公室服务器 " + place.host + "/" + place.database;
}

LibraryResult<std::unique_ptr<CaseLibrary>> OpenLibrary(const LibraryPlace& place, const std::string& programFolder,
                                                        const std::string& password, MDataBase::Access access) {
    if (place.kind == LibraryKind::Local) {
        // The file library is opened under the folder with the requested access; its failure is
        // passed on unchanged.
        LibraryResult<std::unique_ptr<FileCaseLibrary>> files = FileCaseLibrary::Open(programFolder, access);
        if (!files) return std::unexpected(std::move(files.error()));
        return std::unique_ptr<CaseLibrary>(std::move(*files));
    }
    auto office = std::make_unique<office::OfficeLibrary>();
    // On a failed open the failure is taken from the office library object through
    // OfficeCaseLibrary::FailureOf.
    if (!office->Open(ConnectionString(place, password))) return std::unexpected(OfficeCaseLibrary::FailureOf(*office));
    return std::unique_ptr<CaseLibrary>(std::make_unique<OfficeCaseLibrary>(std::move(office), PlaceName(place)));
}

// PlaceOfConnection always yields an office place, so no program folder is passed; the parsed
// password goes on in memory only.
LibraryResult<std::unique_ptr<CaseLibrary>> OpenConnection(const std::string& connection) {
    std::string password;
    const LibraryResult<LibraryPlace> place = PlaceOfConnection(connection, password);
    if (!place) return std::unexpected(place.error());
    return OpenLibrary(*place, {}, password);
}
