#include "cases/office/office_schema.h"

#include <pqxx/transaction>

#include "cases/office/case_row.h"

namespace office {

namespace {

// Two desks opening an empty database at once must not both create the
// tables: the first takes this lock and the second finds them made.
constexpr long long kSchemaLock = 0x4d61726976L;

void CreateSchema(pqxx::work& tx) {
    tx.exec("CREATE SCHEMA IF NOT EXISTS marivo");
    tx.exec("CREATE SEQUENCE marivo.case_number MINVALUE 0 START 0");
    tx.exec("CREATE TABLE marivo.cases (number integer PRIMARY KEY, version integer NOT NULL DEFAULT 1, " +
            CaseColumnDefinitions() + ", report text)");
    tx.exec("CREATE INDEX cases_a_year ON marivo.cases (a_year)");
    tx.exec("CREATE TABLE marivo.categories (position integer PRIMARY KEY, name text NOT NULL)");
    tx.exec("CREATE TABLE marivo.schema_version (version integer NOT NULL)");
    tx.exec_params("INSERT INTO marivo.schema_version VALUES ($1)", kSchemaVersion);
}

}  // namespace

std::string PrepareSchema(pqxx::connection& connection) {
    pqxx::work tx(connection);
    tx.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
    if (!tx.exec1("SELECT to_regclass('marivo.schema_version') IS NOT NULL")[0].as<bool>()) {
        try {
            CreateSchema(tx);
        } catch (const pqxx::insufficient_privilege&) {
            return "数据库中还没有命例库，而此用户无权建立：请管理员先用有权的用户连接一次";
        }
        tx.commit();
        return {};
    }
    const int version = tx.exec1("SELECT coalesce(max(version), 0) FROM marivo.schema_version")[0].as<int>();
    if (version > kSchemaVersion)
        return "数据库中的命例库格式是第 " + std::to_string(version) + " 版，比本程序认识的第 " +
               std::to_string(kSchemaVersion) + " 版新：请先升级本程序";
    tx.commit();
    return {};
}

}  // namespace office
