// Many desks saving at once: every case arrives, no number is handed out twice.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "office_server.h"
#include "tests/common/temp_folder.h"

using namespace officetest;

namespace {

// Ten processes of 1000 saves each: 10000 cases in all.
constexpr int kDesks = 10;
constexpr int kCasesPerDesk = 1000;

// Saves the cases from a process of its own and writes the numbers it got,
// one a line; exits 0 when every save succeeded.
[[noreturn]] void SaveAsDesk(const std::string& uri, int desk, const std::string& numbersFile) {
    office::OfficeLibrary library;
    bool ok = library.Open(uri);
    std::ofstream out(numbersFile);
    for (int i = 0; ok && i < kCasesPerDesk; ++i) {
        CaseRecord r = MakeCase("桌" + std::to_string(desk) + "号" + std::to_string(i));
        const int n = library.AddCase(r);
        ok = n >= 0;
        out << n << '\n';
    }
    out.close();
    // The stream is checked after close, so a failed write of the numbers file also counts as
    // failure.
    _exit(ok && out ? 0 : 1);
}

TEST_F(OfficeTest, TenDesksSavingAtOnceGetUniqueNumbers) {
    TempFolder folder;
    std::vector<pid_t> desks;
    for (int d = 0; d < kDesks; ++d) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // SaveAsDesk never returns, so only the parent reaches push_back.
        if (pid == 0) SaveAsDesk(db_.Uri(), d, folder.Path("desk" + std::to_string(d)));
        desks.push_back(pid);
    }
    for (pid_t pid : desks) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::set<int> handedOut;
    for (int d = 0; d < kDesks; ++d) {
        std::ifstream in(folder.Path("desk" + std::to_string(d)));
        // Every number from every desk goes into one set; a failed insert means a number was
        // handed out twice.
        for (int n; in >> n;) EXPECT_TRUE(handedOut.insert(n).second) << "number " << n << " twice";
    }
    EXPECT_EQ(handedOut.size(), static_cast<std::size_t>(kDesks * kCasesPerDesk));
    std::set<int> stored;
    std::set<std::string> names;
    // Set equality with what was handed out means no case was lost and no stored number went
    // unreported.
    library_.StreamCases(SearchCriteria{}, [&](int n, const CaseRecord& r) {
        stored.insert(n);
        names.insert(gbk::ReadField(r.a.name));
    });
    EXPECT_EQ(stored, handedOut);
    // Distinct names show each saved record is its own and not another desk's overwritten.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kDesks * kCasesPerDesk));
}

}  // namespace

namespace {

// Four processes open the same empty database at once. Each must succeed, and the schema must be
// laid down once: a single schema_version row.
TEST(OfficeFirstOpen, DesksOpeningAnEmptyDatabaseAtOnceAllSucceed) {
    FreshDatabase db;
    std::vector<pid_t> desks;
    for (int d = 0; d < 4; ++d) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            office::OfficeLibrary library;
            _exit(library.Open(db.Uri()) ? 0 : 1);
        }
        desks.push_back(pid);
    }
    for (pid_t pid : desks) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    pqxx::connection c(db.Uri());
    pqxx::nontransaction tx(c);
    EXPECT_EQ(tx.exec1("SELECT count(*) FROM marivo.schema_version")[0].as<int>(), 1);
}

}  // namespace
