// One case library, of either kind: the file library (dat/bazi*.dat and
// bazi_f/ under a program folder) or the office library (a PostgreSQL
// database every desk of an office shares). The windows, the case session,
// the command line and the ranking work through this interface; which kind
// is open is chosen in one place (OpenLibrary in library_place.h).
//
// Case numbers are stable per library. Records carry their texts as the GBK
// bytes of the case files, so both kinds hand out the same records; the
// names of categories are UTF-8.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cases/deleted_cases.h"
#include "cases/library/library_error.h"
#include "cases/search_criteria.h"
#include "cases/store/case_record.h"

// A case as opened for viewing and saving over.
struct OpenedCase {
    CaseRecord record;
    std::string report;  // the stored report's RTF bytes; empty when it has none
    int version = 0;     // what Overwrite must be given back
};

// Sees a live case; returns false to stop.
using LibraryVisitor = std::function<bool(int number, const CaseRecord& record)>;

// A block of a listing: how far it read, and whether cases follow.
struct LibraryBlock {
    int handed = 0;       // cases handed on
    int lastNumber = -1;  // the number to continue after
    bool more = false;    // whether cases may follow lastNumber
};

// What a pass over the whole library met besides the live cases.
struct StreamTally {
    int handed = 0;   // live cases handed on
    int deleted = 0;  // deleted slots passed over (the file library keeps them)
    int damaged = 0;  // slots that hold no sound record, passed over
};

class CaseLibrary {
public:
    virtual ~CaseLibrary() = default;

    // What the title bar and the case tree's root call the library:
    // "本机命例库" or "办公室服务器 host/database".
    virtual std::string Name() const = 0;

    // How many numbers a pass over the library may visit: the slots handed
    // out (live and deleted) of the file library, the live cases of the
    // office library. For progress bars.
    virtual LibraryResult<int> Count() = 0;

    // The live case `number` with its report; Missing when there is none.
    virtual LibraryResult<OpenedCase> Read(int number) = 0;

    // Stores the record with its report (RTF bytes, may be empty) as a new
    // case and returns its number, having set the record's number.
    virtual LibraryResult<int> Add(CaseRecord& record, const std::string& report) = 0;

    // Saves over case `number` if it is still at `version` (as Read gave
    // it), with its report, and returns the version to save over next.
    // ChangedElsewhere when another desk changed it in between (the file
    // library, with one writer, never says so); Missing when it is gone.
    virtual LibraryResult<int> Overwrite(int number, const CaseRecord& record, const std::string& report,
                                         int version) = 0;

    // Deletes the live cases of the list and returns what "撤销删除" needs to
    // bring them back: each case's record and report as it was. Numbers
    // that hold no case are passed over.
    virtual LibraryResult<DeletedGroup> Delete(const std::vector<int>& numbers) = 0;
    // Brings a deleted group back, under the old numbers where they are
    // free, else as new cases; returns the cases live again and their
    // numbers now.
    virtual LibraryResult<std::vector<RestoredCase>> Restore(const DeletedGroup& group) = 0;

    // Moves the live cases of the list into the category (UTF-8); numbers
    // that hold no case are passed over.
    virtual LibraryResult<void> SetCategory(const std::vector<int>& numbers, const std::string& category) = 0;

    // The numbers of the live cases passing every active condition, ascending.
    virtual LibraryResult<std::vector<int>> Find(const SearchCriteria& criteria) = 0;

    // Up to `limit` live cases after number `after` (−1 for the first block)
    // that pass the criteria, in number order: the lazy case tree.
    virtual LibraryResult<LibraryBlock> List(int after, int limit, const SearchCriteria& criteria,
                                             const LibraryVisitor& each) = 0;

    // Every live case passing the criteria, in number order, read in large
    // blocks: the ranking's source. The visitor may stop the pass.
    virtual LibraryResult<StreamTally> Stream(const SearchCriteria& criteria, const LibraryVisitor& each) = 0;

    // The category list the save, search and category dialogs offer (UTF-8).
    virtual LibraryResult<std::vector<std::string>> Categories() = 0;
    virtual LibraryResult<void> RewriteCategories(const std::vector<std::string>& names) = 0;

    // A socket that becomes readable when another desk changed the library
    // (a window watches it); −1 when there is none (the file library).
    virtual int ChangeSocket() = 0;
    // The numbers other desks changed since the last call, without waiting.
    virtual std::vector<int> TakeChangedCases() = 0;
};
