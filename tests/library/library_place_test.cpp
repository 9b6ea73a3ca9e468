// Where the library lies: kept in the settings file, told to libpq, and
// the ways opening an office library is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cases/library/library_place.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "engine/base/ini_file.h"
#include "../office/office_server.h"

namespace {

namespace fs = std::filesystem;

// folder_ is declared before ini_ so it is built first; ini_ only names the file, and constructing
// it creates none, as the refusal test relies on.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder_); }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_ = fs::temp_directory_path() / ("marivo-place-" + std::to_string(getpid()));
    IniFile ini_{(folder_ / "bzinit.ini").string()};
};

TEST_F(SettingsFile, APlaceIsReadBackAsWrittenBesideOtherSettings) {
    // Another section is written first so the test can show the place is kept beside it.
    ASSERT_TRUE(fileutil::WriteAtomically(ini_.FileName(), gbk::FromUtf8("[set]\r\nzishi=1\r\n")));
    EXPECT_EQ(ReadLibraryPlace(ini_), LibraryPlace{});  // none kept: the file library
    // A non-ASCII host with full verification, a socket folder as host, and the file library with
    // its defaults; each is written over the one before and read back.
    const LibraryPlace places[] = {
        {LibraryKind::Office, "db.澄岚.example", 6543, "命例", "前台 1", SslMode::VerifyFull},
        {LibraryKind::Office, "/run/postgresql", 5432, "cases", "desk", SslMode::Prefer},
        {LibraryKind::Local, "", 5432, "", "", SslMode::Prefer},
    };
    for (const LibraryPlace& place : places) {
        ASSERT_TRUE(WriteLibraryPlace(ini_, place));
        EXPECT_EQ(ReadLibraryPlace(ini_), place) << place.host;
    }
    EXPECT_EQ(ini_.ReadInteger("set", "zishi", 0), 1);
    std::string bytes;
    ASSERT_TRUE(fileutil::ReadAll(ini_.FileName(), bytes));
    // The password is never kept in the settings file; it is handed to OpenLibrary separately.
    EXPECT_EQ(bytes.find("password"), std::string::npos);
}

TEST_F(SettingsFile, TextsTheFileCannotHoldAreRefusedAndNothingIsWritten) {
    // The first host has a character GBK lacks; the second would start a new line holding a key of
    // its own. Both are refused as NotGbk before the file is created.
    for (const char* host : {"😀.example", "a\r\nkind=local"}) {
        const LibraryPlace place{LibraryKind::Office, host, 5432, "cases", "desk", SslMode::Prefer};
        const LibraryResult<void> written = WriteLibraryPlace(ini_, place);
        ASSERT_FALSE(written) << host;
        EXPECT_EQ(written.error().error, LibraryError::NotGbk);
        EXPECT_FALSE(fs::exists(ini_.FileName()));
    }
}

TEST(ConnectionString, ValuesAreQuotedAndThePasswordOnlyWhenGiven) {
    // Values chosen to need quoting: a space, a single quote and a backslash.
    const LibraryPlace place{LibraryKind::Office, "/tmp/pg sock", 5433, "it's", "a\\b", SslMode::VerifyFull};
    EXPECT_EQ(ConnectionString(place),
              "port=5433 sslmode=verify-full connect_timeout=10 host='/tmp/pg sock' dbname='it\\'s' user='a\\\\b'");
    // The password is quoted the same way and added last, only when given.
    EXPECT_EQ(ConnectionString(place, "p w'd"),
              "port=5433 sslmode=verify-full connect_timeout=10 host='/tmp/pg sock' dbname='it\\'s' user='a\\\\b' password='p w\\'d'");
    // An office place is named by host and database joined with a slash; the default place gets
    // the file library's name.
    EXPECT_EQ(PlaceName(place), "办公室服务器 /tmp/pg sock/it's");
    EXPECT_EQ(PlaceName(LibraryPlace{}), "本机命例库");
}

// A desk role whose login asks for a password, on a fresh database.
class OfficeLogin : public ::testing::Test {
protected:
    void SetUp() override {
        // No password file of the user running the tests may answer for it.
        setenv("PGPASSFILE", "/nonexistent/marivo-pgpass", 1);
        office::OfficeLibrary owner;  // the schema, made by its owner
        ASSERT_TRUE(owner.Open(db_.Uri())) << owner.LastError();
        // The server's login rules ask "desk" for a password. Roles belong to
        // the whole server, so tests running at once may race to make it.
        try {
            db_.Run("CREATE ROLE desk LOGIN PASSWORD 'desk-secret'");
        } catch (const std::exception&) {
            // made by another test already
        }
        // The grants follow the owner's Open, since ON ALL TABLES and ON ALL SEQUENCES cover only
        // what exists when they run.
        db_.Run("GRANT USAGE ON SCHEMA marivo TO desk");
        db_.Run("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA marivo TO desk");
        // USAGE on the sequences lets the desk role draw values from them, as inserts that use
        // them need.
        db_.Run("GRANT USAGE ON ALL SEQUENCES IN SCHEMA marivo TO desk");
    }
    LibraryPlace Desk() const {
        return {LibraryKind::Office, db_.Server(), 5432, db_.Name(), "desk", SslMode::Prefer};
    }
    officetest::FreshDatabase db_;
};

TEST_F(OfficeLogin, RefusalsAreToldApart) {
    LibraryPlace nowhere = Desk();
    // A socket folder with no server behind it.
    nowhere.host = "/tmp/marivo-no-server";
    struct Attempt {
        const char* what;
        LibraryPlace place;
        const char* password;
        LibraryError error;
        const char* says;  // how the user's message begins
    };
    const Attempt attempts[] = {
        {"no server", nowhere, "", LibraryError::Unreachable, "无法连接命例库服务器："},
        {"no password", Desk(), "", LibraryError::PasswordNeeded, "命例库服务器要求输入密码。"},
        {"wrong password", Desk(), "wrong", LibraryError::LoginRefused, "命例库服务器拒绝登录："},
    };
    for (const Attempt& a : attempts) {
        // The folder argument does not exist; the successful open below shows an office library
        // opens without it.
        const auto opened = OpenLibrary(a.place, "/nonexistent/", a.password);
        ASSERT_FALSE(opened) << a.what;
        EXPECT_EQ(opened.error().error, a.error) << a.what << ": " << FailureText(opened.error());
        EXPECT_TRUE(FailureText(opened.error()).starts_with(a.says)) << a.what << ": " << FailureText(opened.error());
    }
    const auto opened = OpenLibrary(Desk(), "/nonexistent/", "desk-secret");
    ASSERT_TRUE(opened) << FailureText(opened.error());
    // The name follows PlaceName: host and database joined with a slash.
    EXPECT_EQ((*opened)->Name(), "办公室服务器 " + db_.Server() + "/" + db_.Name());
    // A fresh database holds no cases.
    EXPECT_EQ((*opened)->Count().value_or(-1), 0);
}

TEST_F(OfficeLogin, ANewerSchemaIsRefusedWithTheLibrarysReason) {
    // Claims a schema newer than the program knows; opening must refuse and name that version in
    // its message.
    db_.Run("UPDATE marivo.schema_version SET version = 99");
    const auto opened = OpenLibrary(Desk(), "/nonexistent/", "desk-secret");
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().error, LibraryError::SchemaRefused);
    EXPECT_NE(FailureText(opened.error()).find("第 99 版"), std::string::npos) << FailureText(opened.error());
}

}  // namespace
