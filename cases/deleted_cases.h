// The way back from a delete: what one delete command took from the
// library (one case, or every case of a category) is kept for the rest of
// the run, and "撤销删除" puts the last of them back. A deleted slot keeps
// its bytes, so a case usually comes back under its own number; when a new
// case has taken its slot since, it is stored again as a new case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cases/MDataBase.h"
#include "cases/store/case_record.h"

struct DeletedCase {
    int number = -1;
    CaseRecord record{};
    // The report file's bytes, when the delete removed the file.
    std::optional<std::string> report;
};
using DeletedGroup = std::vector<DeletedCase>;

// A case back in the library: its record and the number it has now.
struct RestoredCase {
    int number;
    CaseRecord record;
};

// Puts the group back into the store, each case's kept report into its
// report file. Returns the cases that are live again, or the first failure
// when one of them could not be stored (the others are back).
StoreResult<std::vector<RestoredCase>> RestoreDeleted(MDataBase& store, const DeletedGroup& group);

// The groups of the run's delete commands, the last on top; the oldest go
// once more than `limit` are kept.
class DeletedCases {
public:
    explicit DeletedCases(std::size_t limit = 20) : limit_(limit) {}
    void Remember(DeletedGroup group);
    bool Empty() const { return groups_.empty(); }
    // The last group, taken off the list.
    DeletedGroup TakeLast();
    void Clear() { groups_.clear(); }

private:
    std::size_t limit_;
    std::vector<DeletedGroup> groups_;
};
