// The partner ranking of a small library against the full couple report of
// every pair, the duplicate rule, damaged and deleted records, the filters
// and the exports.
#include "matching/partner_ranking.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_test_support.h"

#include <algorithm>
#include <map>
#include <utility>

#include "library_fixture.h"
#include "matching/ranking_view.h"
#include "tests/common/temp_folder.h"

namespace {

using namespace matching;

// True solar time and the late 子 hour make the charts depend on the place
// and the settings as well.
constexpr const char* kSettings = "[set]\r\nidate=1\r\nzishi=1\r\nbiange=1\r\n";

// Each test gets its own temporary folder, and SetUp rebuilds the whole fixture library there: 36
// cases, three deleted, the last slot cut short. No test depends on what another left behind.
class PartnerRankingTest : public ::testing::Test {
protected:
    void SetUp() override { fixture::WriteLibrary(Folder(), kSettings); }
    std::string Folder() const { return root_.Path("prog"); }

    // Ranks with three threads. An error fails the test but still returns an empty result, so the
    // caller's loops see nothing rather than crashing.
    RankingResult Rank(BirthData person, std::vector<std::string> categories = {}) {
        RankingRequest request;
        request.programFolder = Folder();
        request.person = person;
        request.categories = std::move(categories);
        request.threads = 3;  // more threads than batches: some wait in vain
        auto r = RankPartners(request);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(r.has_value()) << (r ? "" : FailureText(r.error()));
        return r.value_or(RankingResult{});
    }

    // Every person of the opposite sex of every live, whole case, with the
    // index of the full couple report (0 when it cannot be computed).
    std::map<std::pair<int, int>, float> FullReports(const BirthData& chosen) {
        // Builds the expected indexes apart from the ranking by charting each pair one by one with
        // CoupleRun. The ranking must agree with this result.
        std::map<std::pair<int, int>, float> indexes;
        CoupleRun engine(Folder());
        // Stops before kCutShort: the truncated last slot is counted as damaged, not offered as a
        // candidate.
        for (int k = 0; k < fixture::kCutShort; ++k) {
            // These are the numbers listed in fixture::kDeleted.
            if (k == 4 || k == 17 || k == 29) continue;
            CaseRecord r = fixture::CaseOf(k);
            for (int side = 0; side < 2; ++side) {
                BirthData a = chosen, b = side == 0 ? r.a : r.b;
                // Only people of the opposite sex are kept. The key is the case number and the
                // side (0 for 甲命, 1 for 乙命).
                if ((b.male != 0) == (chosen.male != 0)) continue;
                // A failed chart is stored as -1, for example case 11's 乙命 with its 2 月 30 日. Such
                // people must turn up in unchartable, not in ranked.
                indexes[{k, side}] = engine.ComputeCouple(a, b) ? engine.MarriageIndex() : -1;
            }
        }
        return indexes;
    }

    TempFolder root_;
};

TEST_F(PartnerRankingTest, EveryIndexIsTheFullReportsIndex) {
    // Runs once with a male and once with a female chosen person, so both the women and the men of
    // the library are checked.
    for (bool male : {true, false}) {
        BirthData chosen = fixture::Chosen();
        chosen.male = male ? 1 : 0;
        RankingResult r = Rank(chosen);
        std::map<std::pair<int, int>, float> full = FullReports(chosen);

        std::size_t listed = 0;
        for (const Candidate& c : r.ranked) {
            // A ranked person outside the expected map would mean a deleted, damaged or same-sex
            // person slipped in.
            ASSERT_TRUE(full.count({c.number, c.side})) << c.number;
            // Exact float equality: the ranking must reproduce the full report's index, not an
            // approximation of it.
            EXPECT_EQ(c.index, full[std::make_pair(c.number, int(c.side))]) << c.number << " " << int(c.side);
            EXPECT_NE(c.birth.male != 0, male);
            ++listed;
        }
        for (const Candidate& c : r.unchartable) EXPECT_EQ(full[std::make_pair(c.number, int(c.side))], -1) << c.number;
        // Each carries the person as the case holds them.
        for (const auto* list : {&r.ranked, &r.unchartable})
            for (const Candidate& c : *list) {
                // CaseOf is deterministic, so the stored person can be rebuilt here and compared
                // with what the ranking read from disk.
                const CaseRecord stored = fixture::CaseOf(c.number);
                EXPECT_EQ(c.birth, c.side == 0 ? stored.a : stored.b) << c.number << " " << int(c.side);
            }
        listed += r.unchartable.size();
        // Everyone but the second copy of the woman stored twice.
        EXPECT_EQ(listed + (male ? 1 : 0), full.size());
        // Ranked is in descending order of index; equal indexes may sit side by side.
        for (std::size_t i = 1; i < r.ranked.size(); ++i) EXPECT_GE(r.ranked[i - 1].index, r.ranked[i].index);
        EXPECT_EQ(r.compared, static_cast<int>(r.ranked.size()) + (male ? 1 : 0));
    }
}

// The fixture's chosen person is male, so he meets the women, including the 乙命 of case 11 whose
// date does not exist.
TEST_F(PartnerRankingTest, SkipsDeletedAndDamagedAndListsWhatCannotBeCharted) {
    RankingResult r = Rank(fixture::Chosen());
    // Three deleted cases from kDeleted, and one damaged record: the last slot, shortened by 100
    // bytes.
    EXPECT_EQ(r.deleted, 3);
    EXPECT_EQ(r.damaged, 1);
    ASSERT_EQ(r.unchartable.size(), 1u);
    EXPECT_EQ(r.unchartable[0].number, fixture::kBadDate);
    EXPECT_EQ(r.unchartable[0].side, 1);
    EXPECT_FALSE(r.cancelled);
    // The summary is assembled from the counters checked above, so they and this text must stay in
    // step.
    EXPECT_EQ(SummaryLine(r), "共比较" + std::to_string(r.compared) +
                                  "人，无法排盘1人，重复1人只计一次，跳过已删除案例3个、损坏记录1个");
}

TEST_F(PartnerRankingTest, APersonStoredTwiceCountsOnceUnderTheFirstCase) {
    RankingResult r = Rank(fixture::Chosen());
    // Case 21's 乙命 is a copy of case 6's. She is counted once, under the lower case number.
    EXPECT_EQ(r.duplicates, 1);
    int copies = 0;
    for (const Candidate& c : r.ranked)
        if (c.number == fixture::kTwiceFirst || c.number == fixture::kTwiceAgain) {
            if (c.side == 1) EXPECT_EQ(c.number, fixture::kTwiceFirst);
            copies += c.side == 1;
        }
    EXPECT_EQ(copies, 1);
}

// The expected count comes from the unfiltered ranking. Restricting categories must neither drop
// nor add anyone among the 朋友 cases.
TEST_F(PartnerRankingTest, ChosenCategoriesOnly) {
    RankingResult all = Rank(fixture::Chosen());
    RankingResult friends = Rank(fixture::Chosen(), {"朋友"});
    ASSERT_FALSE(friends.ranked.empty());
    std::size_t expected = 0;
    for (const Candidate& c : all.ranked) expected += CategoryText(c) == "朋友";
    EXPECT_EQ(friends.ranked.size(), expected);
    // CaseOf puts a case in 朋友 exactly when its number is a multiple of 3.
    for (const Candidate& c : friends.ranked) EXPECT_EQ(c.number % 3, 0);
}

TEST_F(PartnerRankingTest, FiltersKeepTheOrder) {
    RankingResult r = Rank(fixture::Chosen());
    RankingFilter filter;
    // An empty filter keeps everyone: every ranked row plus the one unchartable row.
    std::vector<RankingRow> rows = FilteredRows(r, filter);
    ASSERT_EQ(rows.size(), r.ranked.size() + 1);
    EXPECT_EQ(rows.back().rank, 0);  // 无法排盘 last

    // The threshold is the shown index of the middle ranked person, so roughly half remain.
    // Unchartable rows have no index and must drop out.
    filter.minIndex = ShownIndex(r.ranked[r.ranked.size() / 2]);
    for (const RankingRow& row : FilteredRows(r, filter)) {
        EXPECT_GE(ShownIndex(*row.candidate), filter.minIndex);
        EXPECT_TRUE(row.candidate->charted);
    }
    filter = RankingFilter{};
    filter.fromYear = 1950;
    filter.toYear = 1979;
    filter.category = "客户";
    int rank = 0;
    for (const RankingRow& row : FilteredRows(r, filter)) {
        EXPECT_GE(row.candidate->birth.year, 1950);
        EXPECT_LE(row.candidate->birth.year, 1979);
        EXPECT_EQ(CategoryText(*row.candidate), "客户");
        // Unchartable rows carry rank 0 and are skipped. Ranked rows are renumbered 1, 2, 3…
        // inside the filtered list instead of keeping their overall place.
        if (row.rank) EXPECT_EQ(row.rank, ++rank);
    }
    filter = RankingFilter{};
    filter.top = 5;
    rows = FilteredRows(r, filter);
    EXPECT_EQ(rows[4].rank, 5);
    // Rows point into r.ranked itself, so the result must outlive the rows built from it.
    EXPECT_EQ(rows[4].candidate, &r.ranked[4]);
}

TEST_F(PartnerRankingTest, ExportsAsCsvWithByteOrderMarkAndAsText) {
    RankingResult r = Rank(fixture::Chosen());
    std::vector<RankingRow> rows = FilteredRows(r, RankingFilter{});
    std::string csv = ListAsCsv(rows, r);
    // rfind with position 0 tests a prefix: the UTF-8 byte order mark, then the header, ending in
    // CRLF.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF名次,婚配指数,姓名,性别,出生时间,类别,案例,生年,日柱,喜用神,九星\r\n", 0), 0u);
    const Candidate& best = r.ranked[0];
    // The best partner is expected to be a woman, because the chosen person is male.
    std::string first = "1," + std::to_string(ShownIndex(best)) + "," + NameText(best.birth) + ",女," + BirthText(best.birth);
    EXPECT_NE(csv.find("\r\n" + first + ","), std::string::npos);
    // The unchartable row leaves the index and the chart columns empty, yet still prints the
    // impossible date as it was stored.
    EXPECT_NE(csv.find("\r\n无法排盘,,乙11,女,2003-02-30 07:07,客户,11乙命,,,,\r\n"), std::string::npos);
    EXPECT_TRUE(csv.ends_with(SummaryLine(r) + "\r\n"));

    std::string text = ListAsText(rows, r);
    EXPECT_EQ(text.rfind("名次\t婚配指数\t姓名", 0), 0u);
    // The text form is the same row with tabs in place of commas.
    std::replace(first.begin(), first.end(), ',', '\t');
    EXPECT_NE(text.find("\r\n" + first + "\t"), std::string::npos);
}

// Cancel is set before the call, so the ranking stops at once. It still returns a result flagged
// cancelled, not an error.
TEST_F(PartnerRankingTest, CancellingStopsAndWritesNothing) {
    std::string before;
    fileutil::ReadAll(Folder() + "/dat/bazi0.dat", before);
    RankingRequest request;
    request.programFolder = Folder();
    request.person = fixture::Chosen();
    RankingControl control;
    control.cancel = true;
    const auto ranked = RankPartners(request, &control);
    ASSERT_TRUE(ranked.has_value());
    const RankingResult& r = *ranked;
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(SummaryLine(r).ends_with("（已取消，排行不完整）"));
    std::string after;
    fileutil::ReadAll(Folder() + "/dat/bazi0.dat", after);
    EXPECT_EQ(before, after);
}

TEST_F(PartnerRankingTest, TheLibraryIsOnlyRead) {
    // Opening a library to write creates its report folder; the ranking
    // opens it to read.
    std::filesystem::remove_all(Folder() + "/bazi_f");
    EXPECT_GT(Rank(fixture::Chosen()).compared, 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/bazi_f"));
}

TEST_F(PartnerRankingTest, NoStoreAndAnUnchartablePersonAreErrors) {
    RankingRequest request;
    request.programFolder = root_.Path("empty");
    request.person = fixture::Chosen();
    auto r = RankPartners(request);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().error, RankingError::EmptyLibrary);
    EXPECT_EQ(FailureText(r.error()), "案例库中没有案例");
    // An empty library is an error, and asking for it must not create the dat folder as a side
    // effect.
    EXPECT_FALSE(std::filesystem::exists(root_.Path("empty/dat")));

    request.programFolder = Folder();
    // April has 30 days. A chosen person who cannot be charted fails the whole ranking, unlike an
    // unchartable candidate, who is only listed.
    request.person.day = 31;
    request.person.month = 4;
    r = RankPartners(request);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().error, RankingError::ChosenUnchartable);
    EXPECT_EQ(FailureText(r.error()), "不存在这个日期");
}

}  // namespace
