// The PostgreSQL servers the office library tests run against: the shared
// one that the CTest fixture starts (each test takes a fresh database on
// it) and private ones for tests that stop their server (see pg-test-server).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include <pqxx/connection>
#include <pqxx/nontransaction>

#include "cases/office/office_library.h"
#include "cases/store/case_record.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"

namespace officetest {

inline bool RunScript(const std::string& arguments) {
    const std::string command = std::string(MARIVO_PG_SCRIPT) + " " + arguments + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// The socket folder of a running server.
inline std::string ServerFolder(const std::string& name) {
    std::string folder;
    fileutil::ReadAll(std::string(MARIVO_PG_ROOT) + "/" + name + ".dir", folder);
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == ' ')) folder.pop_back();
    return folder;
}

inline std::string Uri(const std::string& folder, const std::string& database, const std::string& user = "marivo") {
    return "host=" + folder + " dbname=" + database + " user=" + user;
}

// Runs one statement outside a transaction, as the superuser.
inline void Admin(const std::string& folder, const std::string& database, const std::string& sql) {
    pqxx::connection c(Uri(folder, database));
    pqxx::nontransaction tx(c);
    tx.exec(sql);
}

// A new empty database for the test, dropped again afterwards.
class FreshDatabase {
public:
    explicit FreshDatabase(std::string server = ServerFolder("shared")) : server_(std::move(server)) {
        if (server_.empty())
            throw std::runtime_error("no test server: run the tests through ctest, which starts it (office_server_start)");
        static std::atomic<int> counter{0};
        name_ = "t" + std::to_string(getpid()) + "_" + std::to_string(counter++);
        Admin(server_, "postgres", "CREATE DATABASE " + name_);
    }
    ~FreshDatabase() {
        try {
            Admin(server_, "postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (const std::exception&) {
            // A private server that a test halted takes its databases along.
        }
    }
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    std::string Uri(const std::string& user = "marivo") const { return officetest::Uri(server_, name_, user); }
    const std::string& Name() const { return name_; }
    const std::string& Server() const { return server_; }
    void Run(const std::string& sql) const { Admin(server_, name_, sql); }

private:
    std::string server_, name_;
};

// A server of the test's own, stopped and removed with the object.
class PrivateServer {
public:
    PrivateServer() : name_("private" + std::to_string(getpid())) {
        EXPECT_TRUE(RunScript("start " + std::string(MARIVO_PG_ROOT) + " " + name_));
    }
    ~PrivateServer() { RunScript("stop " + std::string(MARIVO_PG_ROOT) + " " + name_); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    std::string Folder() const { return ServerFolder(name_); }
    bool Halt() const { return RunScript("halt " + std::string(MARIVO_PG_ROOT) + " " + name_); }
    bool Resume() const { return RunScript("resume " + std::string(MARIVO_PG_ROOT) + " " + name_); }

private:
    std::string name_;
};

// A case with the fields the search looks at; the rest filled in plainly.
inline CaseRecord MakeCase(std::string_view name, std::string_view category = "临时保存", bool male = true,
                           int16_t year = 1990, int16_t province = 3) {
    CaseRecord r;
    std::memset(&r, 0, sizeof r);
    gbk::WriteField(r.category, category);
    gbk::WriteField(r.note, "附加信息\r\n第二行");
    r.a = {.name = {}, .year = year, .month = 5, .day = 3, .hour = 8, .minute = 30, .lunar = 1, .leap = 1,
           .male = static_cast<uint8_t>(male), .province = province, .city = 2, .longitude = 120.1667f,
           .latitude = 30.25f, .place = {}};
    gbk::WriteField(r.a.name, name);
    gbk::WriteField(r.a.place, "浙江-杭州");
    r.b = r.a;
    gbk::WriteField(r.b.name, "乙");
    r.b.male = !male;
    r.b.year = static_cast<int16_t>(year + 2);
    r.b.longitude = -73.9857f;
    return r;
}

// The bytes a record would have in the case files, for comparing records.
inline std::string Bytes(const CaseRecord& record) {
    const CaseBytes bytes = EncodeCase(record);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A test with a fresh database and a library opened on it.
class OfficeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library_.Open(db_.Uri())) << library_.LastError(); }

    FreshDatabase db_;
    office::OfficeLibrary library_;
};

}  // namespace officetest
