// The case on screen in the main window, kept below the windows: a couple
// just computed and not saved, or a case of the library opened for viewing,
// with the version it was read at, so that saving over it cannot silently
// undo what another desk saved in between. It also keeps the way back from
// the run's deletes ("撤销删除").
//
// Every operation goes through the library and returns its LibraryResult;
// a failed operation leaves the case on screen as it was, so that nothing
// typed is lost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cases/deleted_cases.h"
#include "cases/library/case_library.h"
#include "cases/store/case_record.h"

class CaseSession {
public:
    explicit CaseSession(CaseLibrary& library) : library_(&library) {}

    // Another library: the case on screen stays as a couple not saved, and
    // the deletes of the old library can no longer be taken back.
    void UseLibrary(CaseLibrary& library);
    CaseLibrary& Library() const { return *library_; }

    const CaseRecord& Case() const { return case_; }
    // Whether the case on screen is a case of the library.
    bool Saved() const { return number_ >= 0; }
    // The saved case's number; −1 when the case on screen is not saved.
    int Number() const { return number_; }
    // The version the saved case was read or last saved at.
    int Version() const { return version_; }

    // A couple computed on screen: its two persons. A saved case keeps its
    // number, category and note, so that saving over it stores the change.
    void SetCouple(const CasePerson& a, const CasePerson& b);

    // Reads case `number` and makes it the case on screen; returns it with
    // its stored report. A failed read leaves the case on screen as it was.
    LibraryResult<OpenedCase> Open(int number);

    // Saves the case on screen over the saved case with the report (RTF
    // bytes). ChangedElsewhere when another desk saved it since it was read:
    // nothing is written, and the case on screen stays as it is.
    LibraryResult<void> SaveOver(const std::string& report);

    // Stores the couple on screen as a new case under the category with the
    // note (GBK bytes in the record, given here as UTF-8), with the report;
    // returns its number. The case on screen stays as it was (a second save
    // stores a second case), its category and note those given here.
    LibraryResult<int> SaveAsNew(const std::string& category, const std::string& note, const std::string& report);

    // Changes the stored record of case `number` (the case dialog's fields,
    // another category), keeping its report; the case on screen, when it is
    // that case, takes the same change.
    using RecordChange = std::function<void(CaseRecord&)>;
    LibraryResult<CaseRecord> ChangeCase(int number, const RecordChange& change);

    // Moves the cases into the category (UTF-8), the case on screen among them.
    LibraryResult<void> SetCategory(const std::vector<int>& numbers, const std::string& category);

    // Deletes the cases and keeps them for "撤销删除"; the case on screen,
    // when among them, is left as "新建" leaves it.
    LibraryResult<void> Delete(const std::vector<int>& numbers);
    bool CanUndoDelete() const { return !deleted_.Empty(); }
    // The last delete taken back: the cases live again, with their numbers
    // now. Taken back once only, also when some of its cases could not be
    // stored again (which the failure says).
    LibraryResult<std::vector<RestoredCase>> UndoDelete();
    // The library was cleared or replaced: its deletes cannot come back.
    void ForgetDeletes() { deleted_.Clear(); }

    // "新建": no saved case on screen any more.
    void Leave();

    // Other desks changed these cases. When the saved case on screen is
    // among them and the library now holds another version of it (or none),
    // it is noted as changed elsewhere until it is opened, saved or left;
    // this desk's own saves, announced to it as well, are not.
    void OthersChanged(const std::vector<int>& numbers);
    bool ChangedElsewhere() const { return changedElsewhere_; }

private:
    CaseLibrary* library_;
    CaseRecord case_{};
    int number_ = -1;
    int version_ = 0;
    bool changedElsewhere_ = false;
    DeletedCases deleted_;
};
