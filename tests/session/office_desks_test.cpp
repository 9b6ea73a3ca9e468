// Two desks of one office library on the test server, each with its case on
// screen: a save over a case the other desk saved since it was opened is
// refused and loses nothing; reopening takes the other desk's version; the
// other desk's change, announced, is noted on screen and its own is not.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../office/office_server.h"
#include "cases/library/library_place.h"
#include "cases/session/case_session.h"
#include "engine/base/gbk_codec.h"

namespace {

class OfficeDesksTest : public ::testing::Test {
protected:
    void SetUp() override {
        database_.emplace();
        place_ = {LibraryKind::Office, database_->Server(), 5432, database_->Name(), "marivo", SslMode::Prefer};
        for (auto* desk : {&first_, &second_}) {
            LibraryResult<std::unique_ptr<CaseLibrary>> opened = OpenLibrary(place_, "/nonexistent/");
            ASSERT_TRUE(opened) << FailureText(opened.error());
            *desk = std::move(*opened);
        }
    }

    std::optional<officetest::FreshDatabase> database_;
    LibraryPlace place_;
    std::unique_ptr<CaseLibrary> first_, second_;
};

std::string NameA(const CaseRecord& record) { return gbk::ReadField(record.a.name); }

TEST_F(OfficeDesksTest, AChangeFromAnotherDeskIsNeverOverwritten) {
    CaseSession mine(*first_), theirs(*second_);
    const CaseRecord couple = officetest::MakeCase("张三", "朋友");
    mine.SetCouple(couple.a, couple.b);
    const LibraryResult<int> number = mine.SaveAsNew("朋友", "备注:", "{\\rtf1 first}");
    ASSERT_TRUE(number) << FailureText(number.error());
    ASSERT_TRUE(mine.Open(*number));
    ASSERT_TRUE(theirs.Open(*number));

    CaseRecord changed = theirs.Case();
    gbk::WriteField(changed.a.name, "他改");
    theirs.SetCouple(changed.a, changed.b);
    ASSERT_TRUE(theirs.SaveOver("{\\rtf1 theirs}"));

    mine.OthersChanged({*number});
    EXPECT_TRUE(mine.ChangedElsewhere());
    theirs.OthersChanged({*number});  // its own save, announced to it as well
    EXPECT_FALSE(theirs.ChangedElsewhere());

    CaseRecord edited = mine.Case();
    gbk::WriteField(edited.a.name, "我改");
    mine.SetCouple(edited.a, edited.b);
    const LibraryResult<void> late = mine.SaveOver("{\\rtf1 mine}");
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().error, LibraryError::ChangedElsewhere);
    EXPECT_EQ(NameA(first_->Read(*number)->record), "他改");
    EXPECT_EQ(NameA(mine.Case()), "我改");

    const LibraryResult<int> kept = mine.SaveAsNew("朋友", "备注:", "{\\rtf1 mine}");
    ASSERT_TRUE(kept);
    EXPECT_EQ(NameA(second_->Read(*kept)->record), "我改");
    EXPECT_EQ(second_->Read(*kept)->report, "{\\rtf1 mine}");

    const LibraryResult<OpenedCase> reopened = mine.Open(*number);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->report, "{\\rtf1 theirs}");
    EXPECT_FALSE(mine.ChangedElsewhere());
    EXPECT_TRUE(mine.SaveOver("{\\rtf1 after}"));
    EXPECT_EQ(second_->Read(*number)->report, "{\\rtf1 after}");
}

}  // namespace
