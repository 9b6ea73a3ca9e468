// Desks following each other's changes: every committed change reaches the
// other desks' sockets as a notice naming the cases.
#include "cases/office/change_notice.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "cases/office/office_library.h"
#include "office_server.h"

using namespace officetest;
using office::kEveryCase;
using office::Outcome;

namespace {

// Whether the library's change socket becomes readable within a few seconds
// (a notice travels through the server, so it is not there at once).
bool SocketReadable(const office::OfficeLibrary& library) {
    pollfd watched{library.ChangeSocket(), POLLIN, 0};
    return watched.fd >= 0 && poll(&watched, 1, 5000) == 1;
}

// What the library is told, waiting on its socket as a window does until
// the expected numbers are in (the notices of one change may come apart)
// or nothing more comes.
std::vector<int> Awaited(office::OfficeLibrary& library, const std::vector<int>& expected) {
    std::vector<int> taken;
    while (taken != expected && SocketReadable(library)) {
        for (int n : library.TakeChangedCases()) taken.push_back(n);
        std::sort(taken.begin(), taken.end());
    }
    return taken;
}

class NoticeTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        ASSERT_TRUE(otherDesk_.Open(db_.Uri())) << otherDesk_.LastError();
        ASSERT_GE(otherDesk_.ChangeSocket(), 0);
        for (const char* name : {"甲", "乙", "丙"}) {
            CaseRecord r = MakeCase(name);
            ASSERT_GE(library_.AddCase(r), 0);
        }
        ASSERT_EQ(Awaited(otherDesk_, {0, 1, 2}), (std::vector<int>{0, 1, 2}));
    }

    office::OfficeLibrary otherDesk_;
};

TEST_F(NoticeTest, EveryKindOfChangeReachesTheOtherDesk) {
    struct Change {
        const char* what;
        std::function<void(office::OfficeLibrary&)> make;
        std::vector<int> numbers;
    };
    const std::vector<Change> changes = {
        {"add", [](auto& l) { CaseRecord r = MakeCase("丁"); ASSERT_EQ(l.AddCase(r), 3); }, {3}},
        {"overwrite",
         [](auto& l) {
             CaseRecord r;
             int version = 0;
             ASSERT_EQ(l.ReadCase(1, r, version), Outcome::Done);
             ASSERT_EQ(l.OverwriteCase(1, r, "{\\rtf1}", version), Outcome::Done);
         },
         {1}},
        {"category", [](auto& l) { ASSERT_EQ(l.SetCategory({2, 0, 77}, "客户"), Outcome::Done); }, {0, 2}},
        {"delete", [](auto& l) { ASSERT_EQ(l.DeleteCases({1, 3, 50}), Outcome::Done); }, {1, 3}},
        {"restore",
         [](auto& l) {
             std::vector<office::KeptCase> kept{{1, MakeCase("乙"), "{\\rtf1 kept}"}};
             ASSERT_EQ(l.RestoreCases(kept), Outcome::Done);
         },
         {1}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make(library_);
        EXPECT_EQ(Awaited(otherDesk_, change.numbers), change.numbers);
        // A desk is not told of its own changes.
        EXPECT_EQ(library_.TakeChangedCases(), std::vector<int>{});
    }
    std::string report;
    ASSERT_EQ(otherDesk_.ReadReport(1, report), Outcome::Done);
    EXPECT_EQ(report, "{\\rtf1 kept}");
}

TEST_F(NoticeTest, AChangeThatIsNotCommittedSendsNothing) {
    CaseRecord r;
    int stale = 0, mine = 0;
    ASSERT_EQ(otherDesk_.ReadCase(0, r, stale), Outcome::Done);
    ASSERT_EQ(library_.ReadCase(0, r, mine), Outcome::Done);
    ASSERT_EQ(library_.OverwriteCase(0, r, "", mine), Outcome::Done);
    ASSERT_EQ(Awaited(otherDesk_, {0}), std::vector<int>{0});

    // A refused overwrite is rolled back, with no notice: the add that
    // follows is the only change the first desk hears of.
    EXPECT_EQ(otherDesk_.OverwriteCase(0, r, "", stale), Outcome::ChangedElsewhere);
    CaseRecord added = MakeCase("戊");
    ASSERT_EQ(otherDesk_.AddCase(added), 3);
    EXPECT_EQ(Awaited(library_, {3}), std::vector<int>{3});
}

TEST_F(NoticeTest, RestoredCasesTakeTheirOldNumbersWhereTheyAreFree) {
    CaseRecord r;
    int version = 0;
    std::vector<office::KeptCase> kept;
    for (int n : {1, 2}) {
        ASSERT_EQ(library_.ReadCase(n, r, version), Outcome::Done);
        kept.push_back({n, r, "{\\rtf1 " + std::to_string(n) + "}"});
    }
    ASSERT_EQ(library_.DeleteCases({1, 2}), Outcome::Done);
    ASSERT_EQ(Awaited(otherDesk_, {1, 2}), (std::vector<int>{1, 2}));
    // The other desk undoes its part first: case 2 is back under its number.
    std::vector<office::KeptCase> theirs{kept[1]};
    ASSERT_EQ(otherDesk_.RestoreCases(theirs), Outcome::Done);
    EXPECT_EQ(theirs[0].number, 2);

    ASSERT_EQ(library_.RestoreCases(kept), Outcome::Done) << library_.LastError();
    EXPECT_EQ(kept[0].number, 1);
    EXPECT_EQ(kept[1].number, 3);  // 2 was taken: a new case
    EXPECT_EQ(Awaited(otherDesk_, {1, 3}), (std::vector<int>{1, 3}));
    std::string report;
    ASSERT_EQ(otherDesk_.ReadReport(3, report), Outcome::Done);
    EXPECT_EQ(report, "{\\rtf1 2}");
    EXPECT_EQ(otherDesk_.CaseCount(), 4);
}

TEST(OfficeNoticeText, NumbersAndEverything) {
    const struct {
        const char* payload;
        std::vector<int> numbers;
    } cases[] = {
        {"7", {7}},
        {"1,5,900000", {1, 5, 900000}},
        {"*", {kEveryCase}},
        {"", {kEveryCase}},
        {"3,x", {3, kEveryCase}},
        {"-4", {kEveryCase}},
    };
    for (const auto& c : cases) {
        std::vector<int> numbers;
        office::ReadNotice(c.payload, numbers);
        EXPECT_EQ(numbers, c.numbers) << c.payload;
    }
}

TEST(OfficeNoticeFault, AfterTheServerRestartsTheDeskListensAgainAndRereadsEverything) {
    PrivateServer server;
    FreshDatabase db(server.Folder());
    office::OfficeLibrary desk, otherDesk;
    ASSERT_TRUE(desk.Open(db.Uri())) << desk.LastError();
    ASSERT_TRUE(otherDesk.Open(db.Uri())) << otherDesk.LastError();

    ASSERT_TRUE(server.Halt());
    // The lost connection wakes the watcher too; the reconnection fails.
    EXPECT_TRUE(SocketReadable(desk));
    EXPECT_EQ(desk.TakeChangedCases(), std::vector<int>{});
    EXPECT_EQ(desk.ChangeSocket(), -1);
    ASSERT_TRUE(SocketReadable(otherDesk));
    otherDesk.TakeChangedCases();
    ASSERT_TRUE(server.Resume());

    // The next command reconnects; notices of the time between are lost,
    // so the desk is told to reread everything, and it listens again.
    EXPECT_EQ(desk.CaseCount(), 0) << desk.LastError();
    EXPECT_EQ(desk.TakeChangedCases(), std::vector<int>{kEveryCase});
    CaseRecord r = MakeCase("甲");
    ASSERT_GE(otherDesk.AddCase(r), 0) << otherDesk.LastError();
    EXPECT_EQ(Awaited(desk, {r.number}), std::vector<int>{r.number});
}

}  // namespace
