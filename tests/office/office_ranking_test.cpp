// 择偶排行 over an office library ranks as over the same file library.
#include <gtest/gtest.h>

#include "cases/library/library_place.h"
#include "cases/office/office_transfer.h"
#include "matching/partner_ranking.h"
#include "matching/ranking_view.h"
#include "office_server.h"
#include "tests/cli/cli_runner.h"
#include "tests/common/temp_folder.h"
#include "tests/matching/library_fixture.h"

using namespace officetest;
using namespace matching;

namespace {

// Renders each row that the default RankingFilter lets through as one line of rank, case number,
// the candidate's birth name text and its index, so two rankings compare as plain string lists
// with their order included.
std::vector<std::string> RowTexts(const RankingResult& result) {
    std::vector<std::string> rows;
    for (const RankingRow& row : FilteredRows(result, RankingFilter{}))
        rows.push_back(std::to_string(row.rank) + " " + std::to_string(row.candidate->number) + " " +
                       NameText(row.candidate->birth) + " " + std::to_string(row.candidate->index));
    return rows;
}

// The same cases go into a file library and, by import, into the test's office database. The same
// person is then ranked against each, and the rows, the comparison count and the duplicates must
// agree.
TEST_F(OfficeTest, RankingOverTheServerEqualsTheFileLibrarys) {
    TempFolder folder;
    const std::string program = folder.Path("prog");
    // The ranking fixture's cases, without the slot it cuts short (an import
    // refuses a library with a cut-off data file).
    std::filesystem::create_directories(program + "/dat");
    ASSERT_TRUE(fileutil::WriteAtomically(program + "/dat/bzinit.ini", "[set]\r\nidate=1\r\n"));
    MDataBase files;
    ASSERT_TRUE(files.Open(program, 0));
    // Cases go in fixture order, so each takes the slot k it is asserted to get. Marking the
    // deleted ones afterwards leaves the same gaps for the import to carry over.
    for (int k = 0; k < fixture::kCutShort; ++k) {
        CaseRecord r = fixture::CaseOf(k);
        ASSERT_EQ(files.AddCase(r), k);
    }
    for (int k : fixture::kDeleted) ASSERT_TRUE(files.DeleteCase(k));
    // The final true lets the import finish although reports are missing; without it, a library
    // short of reports ends as Partial, as the transfer tests show.
    ASSERT_EQ(office::ImportFileLibrary(library_, program + "/dat/bazi0.dat", {}, true).status, TransferStatus::Done);

    RankingRequest request;
    request.programFolder = program;
    request.person = fixture::Chosen();
    const auto byFiles = RankPartners(request);
    auto office = OpenConnection(db_.Uri());
    ASSERT_TRUE(office) << FailureText(office.error());
    // Only the library changes between the two calls: the first ranks from the program folder's
    // files, and this one from the server connection.
    request.library = office->get();
    const auto server = RankPartners(request);
    ASSERT_TRUE(byFiles.has_value() && server.has_value()) << (server ? "" : FailureText(server.error()));
    const RankingResult &fromFiles = *byFiles, &fromServer = *server;
    EXPECT_EQ(RowTexts(fromServer), RowTexts(fromFiles));
    EXPECT_EQ(fromServer.compared, fromFiles.compared);
    EXPECT_EQ(fromServer.duplicates, fromFiles.duplicates);

    // From the command line: as many rows as the ranking has.
    const CliRun run = RunCli("match --a 'name=求偶者,date=1984-03-15,time=09:40' --json --server " +
                              ShellQuoted(db_.Uri()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), RowTexts(fromServer).size());
}

// The connection opens while the server runs and the halt comes only afterwards, so the loss is
// met inside RankPartners. It must come back as LibraryUnreadable, with text that contains 命例库服务器.
TEST(OfficeRanking, LostServerIsTheRankingsError) {
    RankingRequest request;
    request.person = fixture::Chosen();
    TempFolder folder;
    request.programFolder = folder.Path("prog");
    PrivateServer server;
    auto office = OpenConnection(Uri(server.Folder(), "postgres"));
    ASSERT_TRUE(office) << FailureText(office.error());
    request.library = office->get();
    ASSERT_TRUE(server.Halt());
    const auto result = RankPartners(request);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().error, RankingError::LibraryUnreadable);
    EXPECT_NE(FailureText(result.error()).find("命例库服务器"), std::string::npos) << FailureText(result.error());
}

}  // namespace
