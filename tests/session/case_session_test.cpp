// The case on screen: saving it new and over its stored case, opening,
// deleting and taking a delete back, against a file library in a temporary
// folder; saving over a case another desk changed, and a library that fails
// in the middle, against a desk of a shared library.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "cases/session/case_session.h"
#include "engine/base/gbk_codec.h"
#include "tests/common/desk_library.h"
#include "tests/common/temp_folder.h"

namespace {

// Every person has month 5, day 17 and hour 12; only name, year and sex vary, and the name goes
// through the GBK field writer.
CasePerson Person(const char* name, int year, bool male) {
    CasePerson person{};
    gbk::WriteField(person.name, name);
    person.year = static_cast<int16_t>(year);
    person.month = 5, person.day = 17, person.hour = 12;
    person.male = male ? 1 : 0;
    return person;
}

std::string Name(const CasePerson& person) { return gbk::ReadField(person.name); }

class CaseSessionTest : public ::testing::Test {
protected:
    // Members initialise in declaration order. folder_ comes before desk_, whose library lives
    // under folder_'s desk/ path, and desk_ comes before session_, which binds to it.
    CaseSessionTest()
        : desk_(FileLibraryAt(folder_.Path("desk/")), "办公室服务器 test/desk"),
          session_(desk_) {}

    // A couple computed and saved as a new case; returns its number.
    int SavedCouple(const char* nameA, const std::string& report = "{\\rtf1 saved}") {
        session_.SetCouple(Person(nameA, 1980, true), Person("李四", 1982, false));
        const LibraryResult<int> number = session_.SaveAsNew("朋友", "备注:", report);
        EXPECT_TRUE(number.has_value());
        // Returns -1 when the save fails, after EXPECT_TRUE has recorded the failure, so the test
        // carries on.
        return number.value_or(-1);
    }
    OpenedCase Stored(int number) {
        // Reads from the desk directly, not through the session, so checks see what the library
        // holds rather than the case on screen.
        LibraryResult<OpenedCase> stored = desk_.Read(number);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(OpenedCase{});
    }

    TempFolder folder_;
    DeskLibrary desk_;
    CaseSession session_;
};

TEST_F(CaseSessionTest, ANewCaseIsStoredAndOpenedCasesAreSavedOver) {
    const int first = SavedCouple("张三");
    const int second = SavedCouple("张三");  // the couple stays new: a second save is a second case
    EXPECT_NE(first, second);
    // SaveAsNew does not put the new case on screen: Saved stays false and Number stays -1.
    EXPECT_FALSE(session_.Saved());
    EXPECT_EQ(session_.Number(), -1);
    EXPECT_EQ(gbk::ReadField(Stored(first).record.category), "朋友");
    EXPECT_EQ(gbk::ReadField(Stored(first).record.note), "备注:");
    EXPECT_EQ(Stored(first).report, "{\\rtf1 saved}");

    // Opening makes the stored case the one on screen, so SaveOver now writes to number first.
    ASSERT_TRUE(session_.Open(first).has_value());
    EXPECT_TRUE(session_.Saved());
    EXPECT_EQ(session_.Number(), first);
    session_.SetCouple(Person("王五", 1981, true), Person("李四", 1982, false));
    ASSERT_TRUE(session_.SaveOver("{\\rtf1 edited}").has_value());
    ASSERT_TRUE(session_.SaveOver("{\\rtf1 edited twice}").has_value());  // its own save is no conflict
    EXPECT_EQ(Name(Stored(first).record.a), "王五");
    EXPECT_EQ(gbk::ReadField(Stored(first).record.category), "朋友");  // kept from the stored case
    EXPECT_EQ(Stored(first).report, "{\\rtf1 edited twice}");
    EXPECT_EQ(Name(Stored(second).record.a), "张三");

    session_.Leave();
    EXPECT_FALSE(session_.Saved());
    // After Leave there is no stored case to save over, so SaveOver fails with Missing.
    EXPECT_EQ(session_.SaveOver("{\\rtf1 x}").error().error, LibraryError::Missing);
    EXPECT_EQ(Name(session_.Case().a), "王五");  // "新建" keeps the couple for the panels
}

TEST_F(CaseSessionTest, SavingOverACaseAnotherDeskChangedWritesNothingAndKeepsTheScreen) {
    const int number = SavedCouple("张三");
    ASSERT_TRUE(session_.Open(number).has_value());
    session_.SetCouple(Person("我的", 1981, true), Person("李四", 1982, false));

    // Their version starts from the stored record, so only person a differs from what this desk
    // opened.
    CaseRecord theirs = Stored(number).record;
    theirs.a = Person("他的", 1979, true);
    desk_.OtherDeskSaves(number, theirs, "{\\rtf1 theirs}");

    // SaveOver must refuse because the other desk saved since Open. The library keeps their record
    // and report, and the screen keeps this desk's couple and stays marked saved.
    const LibraryResult<void> saved = session_.SaveOver("{\\rtf1 mine}");
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().error, LibraryError::ChangedElsewhere);
    // ChangedElsewhere is shown to the user as this message.
    EXPECT_EQ(FailureText(saved.error()), "此命例已被其他电脑修改");
    EXPECT_EQ(Name(Stored(number).record.a), "他的");
    EXPECT_EQ(Stored(number).report, "{\\rtf1 theirs}");
    EXPECT_TRUE(session_.Saved());
    EXPECT_EQ(Name(session_.Case().a), "我的");

    // "保存为新命例": the user's couple as a case of its own, the other desk's stays.
    const LibraryResult<int> mine = session_.SaveAsNew("朋友", "备注:", "{\\rtf1 mine}");
    ASSERT_TRUE(mine.has_value());
    EXPECT_EQ(Name(Stored(*mine).record.a), "我的");
    EXPECT_EQ(Name(Stored(number).record.a), "他的");

    // "重新打开": the other desk's version on screen, and saving over it works again.
    const LibraryResult<OpenedCase> reopened = session_.Open(number);
    ASSERT_TRUE(reopened.has_value());
    EXPECT_EQ(reopened->report, "{\\rtf1 theirs}");
    EXPECT_EQ(Name(session_.Case().a), "他的");
    EXPECT_TRUE(session_.SaveOver("{\\rtf1 after}").has_value());
}

TEST_F(CaseSessionTest, AFailedChangeLeavesTheCaseOnScreenAsItWas) {
    const int number = SavedCouple("张三");
    ASSERT_TRUE(session_.Open(number).has_value());
    session_.SetCouple(Person("改过", 1981, true), Person("李四", 1982, false));
    const LibraryFailure lost{LibraryError::Lost, "与命例库服务器的连接已断开"};
    // These are the four commands that change the library. The SaveAsNew and ChangeCase results
    // are reduced to LibraryResult<void>, forwarding only their error, so one loop checks all
    // four.
    const std::function<LibraryResult<void>()> changes[] = {
        [&] { return session_.SaveOver("{\\rtf1 x}"); },
        [&]() -> LibraryResult<void> {
            if (auto added = session_.SaveAsNew("别类", "新备注", "{\\rtf1 x}"); !added) return std::unexpected(added.error());
            return {};
        },
        [&] { return session_.Delete({number}); },
        [&]() -> LibraryResult<void> {
            if (auto changed = session_.ChangeCase(number, [](CaseRecord& r) { gbk::WriteField(r.note, "x"); }); !changed)
                return std::unexpected(changed.error());
            return {};
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        // Arms a failure for the next library change only; the command in this pass consumes it,
        // so the SaveOver after the loop succeeds.
        desk_.FailNextChange(lost);
        const LibraryResult<void> result = changes[i]();
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().error, LibraryError::Lost);
        // After each failure the screen is as before: still saved under the same number, with the
        // unsaved edit and the stored category. The library still holds the old couple.
        EXPECT_TRUE(session_.Saved());
        EXPECT_EQ(session_.Number(), number);
        EXPECT_EQ(Name(session_.Case().a), "改过");
        EXPECT_EQ(gbk::ReadField(session_.Case().category), "朋友");
        EXPECT_EQ(Name(Stored(number).record.a), "张三");
        // A failed Delete leaves nothing to undo.
        EXPECT_FALSE(session_.CanUndoDelete());
    }
    EXPECT_TRUE(session_.SaveOver("{\\rtf1 later}").has_value());  // the next command works again
    EXPECT_EQ(Name(Stored(number).record.a), "改过");

    // Opening a number with no case fails with Missing and leaves the open case in place.
    EXPECT_EQ(session_.Open(number + 7).error().error, LibraryError::Missing);
    EXPECT_EQ(session_.Number(), number);
}

TEST_F(CaseSessionTest, DeletingTheCaseOnScreenLeavesItAndUndoBringsItBackWithItsReport) {
    const int kept = SavedCouple("甲", "{\\rtf1 kept}");
    const int other = SavedCouple("乙");
    ASSERT_TRUE(session_.Open(kept).has_value());

    ASSERT_TRUE(session_.Delete({other}).has_value());
    EXPECT_TRUE(session_.Saved());  // another case: the screen stays
    // Deleting the open case takes it off the screen as well as out of the library.
    ASSERT_TRUE(session_.Delete({kept}).has_value());
    EXPECT_FALSE(session_.Saved());
    EXPECT_EQ(desk_.Read(kept).error().error, LibraryError::Missing);

    const LibraryResult<std::vector<RestoredCase>> back = session_.UndoDelete();  // the last delete first
    ASSERT_TRUE(back.has_value());
    // The undo returns the restored cases, here only kept, and brings back its report; the earlier
    // delete of other stays undoable.
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ((*back)[0].number, kept);
    EXPECT_EQ(Stored(kept).report, "{\\rtf1 kept}");
    EXPECT_TRUE(session_.CanUndoDelete());
    // The second undo restores other, and the undo history is then empty.
    ASSERT_TRUE(session_.UndoDelete().has_value());
    EXPECT_EQ(Name(Stored(other).record.a), "乙");
    EXPECT_FALSE(session_.CanUndoDelete());
}

TEST_F(CaseSessionTest, ChangesFromTheTreeReachTheCaseOnScreen) {
    const int number = SavedCouple("张三");
    const int other = SavedCouple("李五");
    ASSERT_TRUE(session_.Open(number).has_value());

    // A ChangeCase on the open case's number is copied into the case on screen, as is a
    // SetCategory over a list that includes it. A change to another case leaves the screen's note
    // alone.
    ASSERT_TRUE(session_.ChangeCase(number, [](CaseRecord& r) { gbk::WriteField(r.note, "新备注"); }).has_value());
    EXPECT_EQ(gbk::ReadField(session_.Case().note), "新备注");
    ASSERT_TRUE(session_.SetCategory({other, number}, "客户").has_value());
    EXPECT_EQ(gbk::ReadField(session_.Case().category), "客户");
    ASSERT_TRUE(session_.ChangeCase(other, [](CaseRecord& r) { gbk::WriteField(r.note, "别的"); }).has_value());
    EXPECT_EQ(gbk::ReadField(session_.Case().note), "新备注");

    // Saving over it afterwards is no conflict, and keeps both changes.
    ASSERT_TRUE(session_.SaveOver("{\\rtf1 x}").has_value());
    EXPECT_EQ(gbk::ReadField(Stored(number).record.note), "新备注");
    EXPECT_EQ(gbk::ReadField(Stored(number).record.category), "客户");
}

TEST_F(CaseSessionTest, OnlyAnotherDesksChangeOfTheCaseOnScreenIsNoted) {
    const int number = SavedCouple("张三");
    const int other = SavedCouple("李五");
    ASSERT_TRUE(session_.Open(number).has_value());
    ASSERT_TRUE(session_.SaveOver("{\\rtf1 mine}").has_value());
    session_.OthersChanged({number, other});  // this desk's own save, announced to it too
    // A list naming the open case is not enough: the announced save was this desk's own, so
    // nothing is noted.
    EXPECT_FALSE(session_.ChangedElsewhere());

    desk_.OtherDeskSaves(other, Stored(other).record, "{\\rtf1 theirs}");
    // TakeChangedCases hands over the numbers the other desk saved; a change to another case is
    // not noted.
    session_.OthersChanged(desk_.TakeChangedCases());
    EXPECT_FALSE(session_.ChangedElsewhere());
    desk_.OtherDeskSaves(number, Stored(number).record, "{\\rtf1 theirs}");
    session_.OthersChanged(desk_.TakeChangedCases());
    EXPECT_TRUE(session_.ChangedElsewhere());
    EXPECT_EQ(session_.Number(), number);  // only noted: the screen stays

    ASSERT_TRUE(session_.Open(number).has_value());
    // Reopening clears the note.
    EXPECT_FALSE(session_.ChangedElsewhere());
    ASSERT_TRUE(desk_.Cases().Delete({number}).has_value());  // deleted at another desk
    // A deletion made elsewhere, once announced, is noted just like a save.
    session_.OthersChanged({number});
    EXPECT_TRUE(session_.ChangedElsewhere());
    session_.Leave();
    // Leaving the case clears the note too.
    EXPECT_FALSE(session_.ChangedElsewhere());
}

TEST_F(CaseSessionTest, AnotherLibraryKeepsTheCoupleAsNotSaved) {
    const int deleted = SavedCouple("乙");
    const int number = SavedCouple("张三");
    ASSERT_TRUE(session_.Open(number).has_value());
    ASSERT_TRUE(session_.Delete({deleted}).has_value());

    std::unique_ptr<CaseLibrary> other = FileLibraryAt(folder_.Path("other/"));
    // Switching library drops the saved state and the undo history but keeps the couple, so
    // SaveAsNew copies it into the new library.
    session_.UseLibrary(*other);
    EXPECT_FALSE(session_.Saved());
    EXPECT_FALSE(session_.CanUndoDelete());
    EXPECT_EQ(Name(session_.Case().a), "张三");
    const LibraryResult<int> copied = session_.SaveAsNew("朋友", "备注:", "{\\rtf1 x}");
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(Name(other->Read(*copied)->record.a), "张三");
}

}  // namespace
