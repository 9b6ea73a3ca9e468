// Opening an office library: servers that cannot be reached, logins that are
// refused, databases this program must not touch, and the rights of a desk.
#include <gtest/gtest.h>

#include <pqxx/except>
#include <pqxx/result>
#include <pqxx/transaction>

#include "cases/office/office_library.h"
#include "cases/office/office_schema.h"
#include "cases/search_criteria.h"
#include "office_server.h"

using namespace officetest;
using office::Outcome;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OfficeConnection, NoServerIsReportedNotThrown) {
    office::OfficeLibrary library;
    // A socket path with no server. connect_timeout bounds the wait, and Open reports failure
    // instead of throwing.
    EXPECT_FALSE(library.Open("host=/tmp/marivo-no-server dbname=cases user=marivo connect_timeout=2"));
    EXPECT_TRUE(Contains(library.LastError(), "无法连接命例库服务器")) << library.LastError();
    EXPECT_EQ(library.LastFailure(), office::Failure::Unreachable);
    // An unopened library answers with -1 rather than throwing.
    EXPECT_EQ(library.CaseCount(), -1);
    CaseRecord r = MakeCase("张三");
    EXPECT_EQ(library.AddCase(r), -1);
}

TEST(OfficeConnection, MalformedConnectionStringIsReported) {
    office::OfficeLibrary library;
    // A key with no value. Only that some message is given is checked.
    EXPECT_FALSE(library.Open("host=/tmp dbname"));
    EXPECT_FALSE(library.LastError().empty());
}

TEST_F(OfficeTest, NewerSchemaIsRefused) {
    // A version above what the program knows.
    db_.Run("UPDATE marivo.schema_version SET version = 99");
    office::OfficeLibrary desk;
    EXPECT_FALSE(desk.Open(db_.Uri()));
    EXPECT_TRUE(Contains(desk.LastError(), "第 99 版")) << desk.LastError();
    EXPECT_EQ(desk.LastFailure(), office::Failure::SchemaRefused);
    // The open library was not made for it either: nothing was changed.
    pqxx::connection c(db_.Uri());
    pqxx::nontransaction tx(c);
    // The version row is still 99, so the refused Open rewrote nothing.
    EXPECT_EQ(tx.exec1("SELECT version FROM marivo.schema_version")[0].as<int>(), 99);
}

TEST_F(OfficeTest, SecondOpenKeepsTheCases) {
    CaseRecord r = MakeCase("张三");
    // The first case gets number 0; a second Open must reuse the tables, not recreate them.
    ASSERT_EQ(library_.AddCase(r), 0);
    office::OfficeLibrary again;
    ASSERT_TRUE(again.Open(db_.Uri())) << again.LastError();
    EXPECT_EQ(again.CaseCount(), 1);
}

// The role of the desks: a password asked on login (scram-sha-256), the
// rights to read and change cases, none to change the tables. These are the
// statements the README gives an office administrator.
class DeskRoleTest : public OfficeTest {
protected:
    void SetUp() override {
        // The base SetUp comes first so the tables exist: the grants below cover only tables
        // present when they run.
        OfficeTest::SetUp();
        GrantDesk();
    }
    void GrantDesk() const {
        // Roles are cluster-wide, so parallel test databases could race to create the same one.
        // The transaction-scoped advisory lock serializes that, and IF NOT EXISTS makes a second
        // run harmless.
        db_.Run("DO $$ BEGIN PERFORM pg_advisory_xact_lock(42); IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'desk') THEN "
                "CREATE ROLE desk LOGIN PASSWORD 'desk-secret'; END IF; END $$");
        db_.Run("GRANT USAGE ON SCHEMA marivo TO desk");
        db_.Run("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA marivo TO desk");
        // Sequence rights let the desk draw new case numbers on insert.
        db_.Run("GRANT USAGE ON ALL SEQUENCES IN SCHEMA marivo TO desk");
    }
    std::string DeskUri(const std::string& password) const {
        return db_.Uri("desk") + " password=" + password;
    }
};

TEST_F(DeskRoleTest, WrongPasswordIsRefused) {
    struct Login {
        const char* password;
        bool opens;
        office::Failure failure;
        const char* words;  // how the message begins
    };
    // An empty password gives PasswordNeeded with the unreachable wording, unlike a wrong one.
    // With the right password the expected prefix is empty, so any message passes.
    for (const Login& login : {Login{"wrong", false, office::Failure::LoginRefused, "命例库服务器拒绝登录："},
                               Login{"", false, office::Failure::PasswordNeeded, "无法连接命例库服务器："},
                               Login{"desk-secret", true, office::Failure::None, ""}}) {
        office::OfficeLibrary desk;
        EXPECT_EQ(desk.Open(DeskUri(login.password)), login.opens) << login.password << ": " << desk.LastError();
        EXPECT_EQ(desk.LastFailure(), login.failure) << login.password;
        EXPECT_TRUE(desk.LastError().starts_with(login.words)) << desk.LastError();
    }
}

TEST_F(DeskRoleTest, DeskChangesCasesButNotTables) {
    office::OfficeLibrary desk;
    ASSERT_TRUE(desk.Open(DeskUri("desk-secret"))) << desk.LastError();
    CaseRecord r = MakeCase("张三");
    const int n = desk.AddCase(r);
    ASSERT_GE(n, 0) << desk.LastError();
    int version = 0;
    ASSERT_EQ(desk.ReadCase(n, r, version), Outcome::Done);
    EXPECT_EQ(desk.OverwriteCase(n, r, "", version), Outcome::Done);
    EXPECT_TRUE(desk.RewriteCategories({"客户"}));
    EXPECT_EQ(desk.DeleteCases({n}), Outcome::Done);

    pqxx::connection c(DeskUri("desk-secret"));
    pqxx::nontransaction tx(c);
    // The desk has data rights but does not own the table, so schema changes throw
    // insufficient_privilege.
    EXPECT_THROW(tx.exec("ALTER TABLE marivo.cases ADD COLUMN x integer"), pqxx::insufficient_privilege);
}

// A library of the first layout (no trigram indexes), as a program before
// the name indexes left it, owned by a role like the README's marivo_owner.
class OldLayoutTest : public DeskRoleTest {
protected:
    void SetUp() override {
        DeskRoleTest::SetUp();
        db_.Run("DO $$ BEGIN PERFORM pg_advisory_xact_lock(42); IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = "
                "'marivo_owner') THEN CREATE ROLE marivo_owner LOGIN; END IF; END $$");
        // The owner recreates the current layout with three cases. The trigram extension and name
        // function are then removed and the version set to 1, leaving no trigram index.
        db_.Run("DROP SCHEMA marivo CASCADE");
        db_.Run("ALTER DATABASE " + db_.Name() + " OWNER TO marivo_owner");
        office::OfficeLibrary owner;
        ASSERT_TRUE(owner.Open(db_.Uri("marivo_owner"))) << owner.LastError();
        for (const char* name : {"歐陽修", "王安石", "欧阳询"}) {
            CaseRecord r = MakeCase(name);
            ASSERT_GE(owner.AddCase(r), 0) << owner.LastError();
        }
        // CASCADE also drops every index built on gin_trgm_ops.
        db_.Run("DROP EXTENSION pg_trgm CASCADE");
        db_.Run("DROP FUNCTION marivo.name_grams(text)");
        db_.Run("UPDATE marivo.schema_version SET version = 1");
        GrantDesk();  // the desk's rights on the tables made anew
        ASSERT_EQ(Indexes(), 0);
    }

    int Version() const { return Query("SELECT version FROM marivo.schema_version"); }
    int Indexes() const {
        return Query("SELECT count(*) FROM pg_indexes WHERE schemaname = 'marivo' AND indexdef LIKE '%gin_trgm_ops%'");
    }
    // Each query opens its own connection as the fixture's default user.
    int Query(const std::string& sql) const {
        pqxx::connection c(db_.Uri());
        pqxx::nontransaction tx(c);
        return tx.exec1(sql)[0].as<int>();
    }
};

TEST_F(OldLayoutTest, DeskMeetingAnOldLayoutIsToldToCallTheOwner) {
    office::OfficeLibrary desk;
    // The desk cannot upgrade, so Open fails, naming the version and the missing right, and the
    // layout is left as it was.
    EXPECT_FALSE(desk.Open(DeskUri("desk-secret")));
    EXPECT_TRUE(Contains(desk.LastError(), "第 1 版")) << desk.LastError();
    EXPECT_TRUE(Contains(desk.LastError(), "无权升级")) << desk.LastError();
    EXPECT_EQ(desk.LastFailure(), office::Failure::SchemaRefused);
    EXPECT_EQ(Version(), 1);
    EXPECT_EQ(Indexes(), 0);
}

TEST_F(OldLayoutTest, OwnerUpgradesOnFirstConnectionAndTheSearchUsesTheIndex) {
    office::OfficeLibrary owner;
    ASSERT_TRUE(owner.Open(db_.Uri("marivo_owner"))) << owner.LastError();
    EXPECT_EQ(Version(), office::kSchemaVersion);
    // The upgrade restores four trigram indexes and keeps the three cases.
    EXPECT_EQ(Indexes(), 4);
    EXPECT_EQ(owner.CaseCount(), 3);

    office::OfficeLibrary desk;
    ASSERT_TRUE(desk.Open(DeskUri("desk-secret"))) << desk.LastError();
    SearchCriteria byName{};
    // The search finds cases 0 and 2, whose names write the surname in traditional and simplified
    // characters, so it matches across both forms.
    byName.nameMode = 1;
    gbk::WriteField(byName.name, "欧阳");
    std::vector<int> found;
    desk.StreamCases(byName, [&](int n, const CaseRecord&) { found.push_back(n); });
    EXPECT_EQ(found, (std::vector<int>{0, 2}));

    pqxx::connection c(db_.Uri());
    pqxx::work tx(c);
    // SET LOCAL lasts only for this transaction. Turning off sequential scans makes EXPLAIN show
    // an index whenever one can serve the query, even on three rows.
    tx.exec("SET LOCAL enable_seqscan = off");
    auto plan = [&](const std::string& where) {
        std::string text;
        for (const auto& row : tx.exec("EXPLAIN SELECT number FROM marivo.cases WHERE " + where)) text += row[0].c_str();
        return text;
    };
    EXPECT_TRUE(Contains(plan("a_search_name LIKE '%欧阳修%'"), "cases_a_search_name"));
    // The second plan must use the expression index on name_grams of the 乙命 search name.
    EXPECT_TRUE(Contains(plan("marivo.name_grams(b_search_name) LIKE '% 欧阳 %'"), "cases_b_name_grams"));
}

TEST_F(DeskRoleTest, DeskCannotCreateTheLibraryInAnEmptyDatabase) {
    FreshDatabase empty;
    // With PUBLIC's CREATE right revoked, the desk cannot lay down the schema in this fresh
    // database.
    empty.Run("REVOKE CREATE ON DATABASE " + empty.Name() + " FROM PUBLIC");
    office::OfficeLibrary desk;
    EXPECT_FALSE(desk.Open(empty.Uri("desk") + " password=desk-secret"));
    EXPECT_TRUE(Contains(desk.LastError(), "无权建立")) << desk.LastError();
}

}  // namespace
