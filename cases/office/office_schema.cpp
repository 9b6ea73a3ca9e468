#include "cases/office/office_schema.h"

#include <iterator>

#include <pqxx/transaction>

#include "cases/office/case_row.h"

namespace office {

namespace {

// Two desks opening an empty or old database at once must not both build
// it: the first takes this lock and the second finds it made.
constexpr long long kSchemaLock = 0x4d61726976L;

// Version 1: the tables.
void CreateTables(pqxx::work& tx) {
    tx.exec("CREATE SCHEMA IF NOT EXISTS marivo");
    tx.exec("CREATE SEQUENCE marivo.case_number MINVALUE 0 START 0");
    tx.exec("CREATE TABLE marivo.cases (number integer PRIMARY KEY, version integer NOT NULL DEFAULT 1, " +
            CaseColumnDefinitions() + ", report text)");
    tx.exec("CREATE INDEX cases_a_year ON marivo.cases (a_year)");
    tx.exec("CREATE TABLE marivo.categories (position integer PRIMARY KEY, name text NOT NULL)");
    tx.exec("CREATE TABLE marivo.schema_version (version integer NOT NULL)");
    tx.exec("INSERT INTO marivo.schema_version VALUES (1)");
}

// Version 2: trigram indexes for the name search. A trigram index finds a
// text of three characters or more inside the names, and whole names; the
// shorter texts people search for most (a surname, a two-character name)
// have no trigram of their own, so a second index holds every name's
// characters and pairs of neighbouring characters as words of their own
// (marivo.name_grams: "欧阳修" → " 欧 阳 修 欧阳 修 阳修 "), in which such a
// text is a whole word: LIKE '% 欧阳 %'. The extension is a trusted one:
// the database's owner may create it; an administrator may have put it
// into a schema of their own.
void AddNameIndexes(pqxx::work& tx) {
    tx.exec("CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA marivo");
    const std::string where = tx.exec1(
        "SELECT quote_ident(nspname) FROM pg_extension JOIN pg_namespace ON pg_namespace.oid = extnamespace "
        "WHERE extname = 'pg_trgm'")[0].as<std::string>();
    tx.exec(R"(CREATE FUNCTION marivo.name_grams(name text) RETURNS text
               IMMUTABLE STRICT PARALLEL SAFE LANGUAGE sql
               AS $$ SELECT ' ' || regexp_replace(name, '(.)', '\1 ', 'g') || regexp_replace(name, '(..)', '\1 ', 'g')
                     || ' ' || regexp_replace(substr(name, 2), '(..)', '\1 ', 'g') || ' ' $$)");
    for (const std::string side : {"a", "b"}) {
        const std::string column = side + "_search_name";
        tx.exec("CREATE INDEX cases_" + column + " ON marivo.cases USING gin (" + column + " " + where +
                ".gin_trgm_ops)");
        tx.exec("CREATE INDEX cases_" + side + "_name_grams ON marivo.cases USING gin (marivo.name_grams(" + column +
                ") " + where + ".gin_trgm_ops)");
    }
}

// The steps from each version to the next: kUpgrades[v - 1] makes version v + 1.
void (*const kUpgrades[])(pqxx::work&) = {AddNameIndexes};
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);

std::string Version(int version) { return "第 " + std::to_string(version) + " 版"; }

}  // namespace

std::string PrepareSchema(pqxx::connection& connection) {
    pqxx::work tx(connection);
    tx.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
    const bool empty = !tx.exec1("SELECT to_regclass('marivo.schema_version') IS NOT NULL")[0].as<bool>();
    int version = 0;
    try {
        if (empty) CreateTables(tx);
        version = tx.exec1("SELECT coalesce(max(version), 0) FROM marivo.schema_version")[0].as<int>();
        if (version > kSchemaVersion)
            return "数据库中的命例库格式是" + Version(version) + "，比本程序认识的" + Version(kSchemaVersion) +
                   "新：请先升级本程序";
        if (version < kSchemaVersion) {
            for (int v = version; v < kSchemaVersion; ++v) kUpgrades[v - 1](tx);
            tx.exec_params("UPDATE marivo.schema_version SET version = $1", kSchemaVersion);
        }
    } catch (const pqxx::insufficient_privilege&) {
        if (empty) return "数据库中还没有命例库，而此用户无权建立：请管理员先用有权的用户连接一次";
        return "数据库中的命例库格式是" + Version(version) + "，本程序要把它升级到" + Version(kSchemaVersion) +
               "，而此用户无权升级：请管理员先用命例库所有者的用户连接一次";
    }
    tx.commit();
    return {};
}

}  // namespace office
