// The case library of an office: one PostgreSQL database that every desk
// shares. It holds what the file library holds — the cases with their
// reports, the category list — and hands out case numbers from one sequence,
// so that numbers stay unique while many desks save at once and never change
// once given.
//
// Every change is one transaction, every statement takes its values as
// parameters. Each case carries a version that every overwrite raises: a
// desk overwrites only the version it read, so a case another desk changed
// in between is never silently replaced (ChangedElsewhere).
//
// Every change also sends a notice naming the changed cases (see
// change_notice.h); a library listens for the notices of the other desks,
// so that a window can follow their changes (ChangeSocket, TakeChangedCases).
//
// Texts are UTF-8 in the database; the records handed in and out keep the
// GBK bytes of the case files, so the rest of the program sees the same
// records from either library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pqxx/connection>
#include <pqxx/transaction_base>

#include "cases/MDataBase.h"
#include "cases/office/change_notice.h"
#include "cases/office/office_failure.h"
#include "cases/search_criteria.h"


namespace office {

// The outcome of a change or a read.
enum class Outcome {
    Done,
    Missing,           // no case has this number (another desk may have deleted it)
    ChangedElsewhere,  // another desk changed the case since it was read
    Failed,            // the server could not be reached or refused; see LastError
};

// What the window says when an overwrite meets ChangedElsewhere.
inline constexpr const char* kChangedElsewhereText = "此命例已被其他电脑修改";

// A block of a listing: how far it read, and whether cases follow.
struct ListedBlock {
    int handed = 0;       // cases handed on
    int lastNumber = -1;  // the number to continue after
    bool more = false;    // whether the library holds cases after lastNumber
    bool failed = false;  // the server failed; see LastError
};

// A case kept by a window after its deletion, to be put back by an undo.
struct KeptCase {
    int number = -1;
    CaseRecord record{};
    std::string report;  // the RTF bytes, may be empty
};

class OfficeLibrary {
public:
    OfficeLibrary();
    ~OfficeLibrary();
    OfficeLibrary(const OfficeLibrary&) = delete;
    OfficeLibrary& operator=(const OfficeLibrary&) = delete;

    // Connects with a libpq connection URI ("postgresql://…") or keyword
    // string ("host=… dbname=…"), creating the tables in an empty database.
    // False, with LastError set, when the server cannot be reached, refuses
    // the login or holds a library of a newer layout.
    bool Open(const std::string& connection);

    // Why the last operation failed, for the user, and what kind of failure
    // it was (None after an operation that succeeded).
    const std::string& LastError() const { return error_; }
    Failure LastFailure() const { return failure_; }

    // Live cases in the library.
    int CaseCount();

    // Stores the record and its report (RTF, may be empty) as a new case
    // and returns its number, having set the record's number; −1 when it
    // could not be stored.
    int AddCase(CaseRecord& record, const std::string& report = {});

    // Reads a case and the version to overwrite it with.
    Outcome ReadCase(int number, CaseRecord& record, int& version);
    // The report of a case; empty when it has none.
    Outcome ReadReport(int number, std::string& report);

    // Overwrites the case if it still is at `version` (as ReadCase gave it),
    // and raises `version` to the new one. The report is replaced too.
    Outcome OverwriteCase(int number, const CaseRecord& record, const std::string& report, int& version);

    // Deletes the cases of the list; numbers already gone are passed over.
    Outcome DeleteCases(const std::vector<int>& numbers);

    // Puts deleted cases back, all in one transaction: under their old
    // numbers where those are free, else (a number another desk put a case
    // back under meanwhile) as new cases; each KeptCase's number is set to
    // the number it has now.
    Outcome RestoreCases(std::vector<KeptCase>& cases);

    // Moves the cases of the list into the category (UTF-8), raising their
    // versions; numbers already gone are passed over.
    Outcome SetCategory(const std::vector<int>& numbers, const std::string& category);

    // Up to `limit` cases after the number `after` (−1 for the first block)
    // that pass the criteria, in number order: the case tree reads the
    // library block by block. The criteria are those of the file library's
    // search (CaseSearch), with the same results.
    ListedBlock ListCases(int after, int limit, const SearchCriteria& criteria,
                          const MDataBase::CaseVisitor& each);

    // Every case passing the criteria, in number order, read in blocks (all
    // cases in one stream); returns how many were handed on, −1 when the
    // reading failed. The visitor must not use this library meanwhile.
    int StreamCases(const SearchCriteria& criteria, const MDataBase::CaseVisitor& each);

    // The category list of the save, search and category dialogs (UTF-8).
    bool ReadCategories(std::vector<std::string>& names);
    bool RewriteCategories(const std::vector<std::string>& names);

    // The socket of the connection to the server, which becomes readable
    // when another desk has changed cases; −1 while not connected. It
    // changes when the library reconnects, so a watcher asks for it again
    // after each TakeChangedCases and after each failed operation.
    int ChangeSocket() const;

    // The numbers of the cases other desks changed (added, overwrote,
    // deleted, moved, put back) since the last call, in order, read without
    // waiting. Just { kEveryCase } when the whole library may have changed:
    // after an import, or after a reconnection, when notices may have been
    // missed. This library's own changes are not among them.
    std::vector<int> TakeChangedCases();

    // Runs larger work (the import) as one transaction, committed when the
    // work returns true; false, with LastError set, when the server failed.
    bool Transact(const std::function<bool(pqxx::transaction_base&)>& work);

private:
    class ChangeListener;

    void Connect();
    void Disconnect();
    bool Failed(Failure kind, const std::string& message);
    // Runs the work, reconnecting first when the connection was lost; false
    // with the error noted when the server failed.
    template <class Work>
    bool Run(Work&& work);

    std::string uri_;
    std::unique_ptr<pqxx::connection> connection_;
    std::unique_ptr<ChangeListener> listener_;  // listens on connection_
    std::vector<int> changed_;                  // what other desks changed, not yet taken
    bool connectedBefore_ = false;              // a new connection is a reconnection
    bool opening_ = false;                      // Open is connecting
    std::string error_;
    Failure failure_ = Failure::None;
};

}  // namespace office
