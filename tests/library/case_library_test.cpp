// The operations of a case library, each run against both kinds: the file
// library in a temporary folder and the office library in a fresh database
// of the test server, opened through OpenLibrary as the program opens them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cases/library/library_place.h"
#include "engine/base/gbk_codec.h"
#include "../office/office_server.h"

namespace {

namespace fs = std::filesystem;
using officetest::Bytes;
using officetest::MakeCase;

// Where one kind of library lives for a test, and how it behaves.
struct Kind {
    // Printed by PrintTo and used as the suffix of each instantiated test's name.
    const char* name;
    // Which backend OpenLibrary builds from the place set up in SetUp.
    LibraryKind kind;
    bool versions;  // whether a save over a case another desk changed is refused
};

// Lets gtest print a parameter by its name in failure messages instead of as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class CaseLibraryTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // The process id and the running count of fixtures keep the folder apart from other test
        // processes and from earlier tests in this one.
        folder_ = fs::temp_directory_path() / ("marivo-library-" + std::to_string(getpid()) + "-" + std::to_string(++made_));
        fs::create_directories(folder_);
        // Only the office kind gets a fresh database; the file kind keeps the default-constructed
        // place, which opens the file library in folder_.
        if (GetParam().kind == LibraryKind::Office) {
            database_.emplace();
            place_ = {LibraryKind::Office, database_->Server(), 5432, database_->Name(), "marivo", SslMode::Prefer};
        }
        // The ASSERT stops the test here if opening failed, so no test body touches a null
        // library.
        library_ = Open();
        ASSERT_TRUE(library_);
    }
    void TearDown() override {
        // The library is released before its folder is removed.
        library_.reset();
        fs::remove_all(folder_);
    }

    // Another window or desk on the same library.
    std::unique_ptr<CaseLibrary> Open() {
        // The folder is passed with a trailing slash; the office kind is given it too.
        LibraryResult<std::unique_ptr<CaseLibrary>> opened = OpenLibrary(place_, folder_.string() + "/");
        EXPECT_TRUE(opened) << (opened ? "" : FailureText(opened.error()));
        // A failed open yields null, after the EXPECT has already recorded why.
        return opened ? std::move(*opened) : nullptr;
    }

    // Adds a case and returns its number, or -1 on failure. Add also writes the number into the
    // record; the -2 fallback differs from the -1 one so a failed add cannot pass that check.
    int Add(std::string_view name, const std::string& report = {}, std::string_view category = "临时保存") {
        CaseRecord r = MakeCase(name, category);
        LibraryResult<int> added = library_->Add(r, report);
        EXPECT_TRUE(added) << (added ? "" : FailureText(added.error()));
        EXPECT_EQ(r.number, added.value_or(-2));
        return added.value_or(-1);
    }

    // Shared by all fixtures in the process and only ever increased.
    static inline int made_ = 0;
    fs::path folder_;
    // Engaged only for the office kind, and keeps that database alive until the fixture is
    // destroyed.
    std::optional<officetest::FreshDatabase> database_;
    LibraryPlace place_;
    std::unique_ptr<CaseLibrary> library_;
};

std::string Name(const CaseRecord& r) { return gbk::ReadField(r.a.name); }

TEST_P(CaseLibraryTest, ACaseComesBackAsSavedAndIsSavedOver) {
    // An RTF report holding GBK bytes, so the check below compares it byte for byte.
    const std::string report = "{\\rtf1\\ansi " + gbk::FromUtf8("甲乙合婚") + "\\par}";
    CaseRecord saved = MakeCase("张三");
    const LibraryResult<int> number = library_->Add(saved, report);
    ASSERT_TRUE(number);
    LibraryResult<OpenedCase> opened = library_->Read(*number);
    ASSERT_TRUE(opened);
    // The whole record is compared as raw bytes, so every field must come back unchanged.
    EXPECT_EQ(Bytes(opened->record), Bytes(saved));
    EXPECT_EQ(opened->report, report);

    CaseRecord changed = opened->record;
    gbk::WriteField(changed.a.name, "李四");
    // Overwrite takes the version that was read and returns the version the case now has.
    const LibraryResult<int> version = library_->Overwrite(*number, changed, "", opened->version);
    ASSERT_TRUE(version);
    opened = library_->Read(*number);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Name(opened->record), "李四");
    EXPECT_EQ(opened->report, "");  // an empty report replaces the old one
    EXPECT_EQ(opened->version, *version);
    // Saving over a case replaces it rather than adding one.
    EXPECT_EQ(library_->Count().value_or(-1), 1);
}

// Empty on success, so comparing it with an error fails when an operation that should fail
// succeeded.
template <class T>
std::optional<LibraryError> ErrorOf(const LibraryResult<T>& result) {
    if (result) return std::nullopt;
    return result.error().error;
}

TEST_P(CaseLibraryTest, MissingCasesAreSaidSo) {
    const int n = Add("张三");
    CaseRecord r = MakeCase("李四");
    // Only one case exists, so n + 7 holds none, -1 is never a case number, and version 0 is given
    // for the overwrite.
    const std::pair<const char*, std::optional<LibraryError>> attempts[] = {
        {"read", ErrorOf(library_->Read(n + 7))},
        {"read negative", ErrorOf(library_->Read(-1))},
        {"overwrite", ErrorOf(library_->Overwrite(n + 7, r, "", 0))},
    };
    for (const auto& [what, error] : attempts) EXPECT_EQ(error, LibraryError::Missing) << what;
}

TEST_P(CaseLibraryTest, SavingOverACaseAnotherDeskChangedIsRefusedWhereDesksShareTheLibrary) {
    const int n = Add("张三");
    // A second library on the same place, standing for another desk; both read the case at the
    // same version before either saves.
    std::unique_ptr<CaseLibrary> other = Open();
    const OpenedCase mine = library_->Read(n).value();
    const OpenedCase theirs = other->Read(n).value();
    CaseRecord r = theirs.record;
    gbk::WriteField(r.a.name, "他改");
    ASSERT_TRUE(other->Overwrite(n, r, "theirs", theirs.version));

    gbk::WriteField(r.a.name, "我改");
    // mine.version is stale now, because the other desk's save gave the case a new version.
    const LibraryResult<int> late = library_->Overwrite(n, r, "mine", mine.version);
    if (GetParam().versions) {
        ASSERT_FALSE(late);
        EXPECT_EQ(late.error().error, LibraryError::ChangedElsewhere);
        EXPECT_EQ(FailureText(late.error()), "此命例已被其他电脑修改");
        EXPECT_EQ(Name(library_->Read(n)->record), "他改");  // nothing of theirs lost
    } else {
        // One writer at a time: a file library has no other desk to lose to.
        ASSERT_TRUE(late);
        EXPECT_EQ(Name(library_->Read(n)->record), "我改");
    }
}

TEST_P(CaseLibraryTest, DeletedCasesComeBackWithTheirReports) {
    const int a = Add("甲", "report a");
    const int b = Add("乙");
    const int c = Add("丙", "report c");
    // c + 100 names no case.
    const LibraryResult<DeletedGroup> deleted = library_->Delete({a, c, c + 100});
    ASSERT_TRUE(deleted);
    ASSERT_EQ(deleted->size(), 2u);  // a number that holds no case is passed over
    // The group keeps the order asked for, so its second entry is c with its report.
    EXPECT_EQ(deleted->at(1).report.value_or(""), "report c");
    EXPECT_EQ(library_->Read(a).error().error, LibraryError::Missing);
    std::vector<int> live;
    // Empty criteria and a visitor that always returns true stream every live case.
    ASSERT_TRUE(library_->Stream({}, [&](int n, const CaseRecord&) { live.push_back(n); return true; }));
    EXPECT_EQ(live, std::vector<int>{b});

    // Restore takes the whole group back, each case under its old number.
    const LibraryResult<std::vector<RestoredCase>> back = library_->Restore(*deleted);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ(back->at(0).number, a);
    EXPECT_EQ(back->at(1).number, c);
    EXPECT_EQ(library_->Read(a)->report, "report a");
    EXPECT_EQ(Name(library_->Read(c)->record), "丙");
    EXPECT_EQ(library_->Read(c)->report, "report c");
}

TEST_P(CaseLibraryTest, CategoriesAreListedAndCasesMoved) {
    const std::vector<std::string> names = {"客户", "同事", "Friends"};
    // The list is replaced as a whole and read back in the same order.
    ASSERT_TRUE(library_->RewriteCategories(names));
    EXPECT_EQ(library_->Categories().value(), names);
    const int a = Add("甲");
    const int b = Add("乙");
    // b + 50 names no case and is passed over without failing the call; b itself is not in the
    // set, so it keeps the category it was added with.
    ASSERT_TRUE(library_->SetCategory({a, b + 50}, "客户"));
    EXPECT_EQ(gbk::ReadField(library_->Read(a)->record.category), "客户");
    EXPECT_EQ(gbk::ReadField(library_->Read(b)->record.category), "临时保存");
}

// Criteria that, as the test below bears out, match every name containing the text.
SearchCriteria NameContains(std::string_view text) {
    SearchCriteria c;
    gbk::WriteField(c.name, text);
    c.nameMode = 1;
    return c;
}

TEST_P(CaseLibraryTest, FindListAndStreamHandTheSameCases) {
    // A fresh library numbers the cases 0 to 6 in order of adding.
    for (const char* name : {"甲一", "乙", "甲二", "丙", "甲三", "甲四", "甲五"}) Add(name);
    ASSERT_TRUE(library_->Delete({4}));  // 甲三
    const SearchCriteria jia = NameContains("甲");
    // 甲三 at number 4 is deleted, so Find gives the other four 甲 names.
    EXPECT_EQ(library_->Find(jia).value(), (std::vector<int>{0, 2, 5, 6}));

    // Blocks of two, as the lazy tree reads them.
    std::vector<int> listed;
    std::vector<bool> more;
    // -1 starts the listing before the first case; each later block starts after the last number
    // the previous one handed.
    int after = -1;
    for (bool go = true; go;) {
        const LibraryResult<LibraryBlock> block =
            library_->List(after, 2, jia, [&](int n, const CaseRecord&) { listed.push_back(n); return true; });
        ASSERT_TRUE(block);
        more.push_back(block->more);
        after = block->lastNumber;
        // Trace: the first block hands 0 and 2 with lastNumber 2 and more true; the second hands 5
        // and 6 with more false, so a full last block still reports nothing further.
        go = block->more;
    }
    EXPECT_EQ(listed, (std::vector<int>{0, 2, 5, 6}));
    EXPECT_EQ(more, (std::vector<bool>{true, false}));

    std::vector<std::string> streamed;
    // Pushing the fifth name makes the size 5, the visitor returns false and the pass stops; the
    // deleted 甲三 is never handed.
    const LibraryResult<StreamTally> tally = library_->Stream({}, [&](int, const CaseRecord& r) {
        streamed.push_back(Name(r));
        return streamed.size() < 5;  // the visitor may stop the pass
    });
    ASSERT_TRUE(tally);
    EXPECT_EQ(streamed, (std::vector<std::string>{"甲一", "乙", "甲二", "丙", "甲四"}));
    // handed counts the case whose visit returned false.
    EXPECT_EQ(tally->handed, 5);
}

// Each test runs once per kind, named with the suffix file or office.
INSTANTIATE_TEST_SUITE_P(BothKinds, CaseLibraryTest,
                         ::testing::Values(Kind{"file", LibraryKind::Local, false},
                                           Kind{"office", LibraryKind::Office, true}),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
