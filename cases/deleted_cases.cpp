/*
 * Restores a group in two passes. First, every case whose slot still holds its bytes is restored
 * in place with one store call. Then each case is re-read, or added as new, and its report is
 * written. DeletedCases is a stack of groups in the order Remember got them.
 */
#include "cases/deleted_cases.h"

#include "cases/MDataBase.h"
#include "engine/base/file_util.h"

namespace {

// Whether the slot still holds the deleted case as it was deleted.
bool SlotStillHolds(const MDataBase& store, const DeletedCase& deleted) {
    CaseRecord now{};
    // ReadCase succeeding means the slot is live again, so its number went to a new case.
    if (store.ReadCase(deleted.number, now)) return false;  // live: taken by a new case
    CaseRecord kept = deleted.record;
    // The deleted flag is copied across so that it is the only byte the comparison ignores.
    kept.deleted = now.deleted;
    return EncodeCase(now) == EncodeCase(kept);
}

}  // namespace

StoreResult<std::vector<RestoredCase>> RestoreDeleted(MDataBase& store, const DeletedGroup& group) {
    std::vector<int> inPlace;
    for (const DeletedCase& d : group)
        if (SlotStillHolds(store, d)) inPlace.push_back(d.number);
    StoreResult<void> result = store.RestoreCases(inPlace);
    std::vector<RestoredCase> restored;
    std::size_t next = 0;
    for (const DeletedCase& d : group) {
        RestoredCase back{d.number, d.record};
        // inPlace was built in group order, so a single cursor walks it alongside the group.
        if (next < inPlace.size() && inPlace[next] == d.number) {
            ++next;
            if (!store.ReadCase(d.number, back.record)) continue;  // the restore above failed for it
        } else if (const StoreResult<int> added = store.AddCase(back.record)) {
            back.number = *added;
        } else {
            // Only the first failure is kept. The remaining cases are still restored, and the
            // error is returned in place of the list.
            if (result) result = std::unexpected(added.error());
            continue;
        }
        if (d.report && !fileutil::WriteAtomically(store.ReportFile(back.number), *d.report) && result)
            result = std::unexpected(StoreError{StoreFailure::Io, "bazi_f/" + std::to_string(back.number) + ".rtf"});
        restored.push_back(back);
    }
    if (!result) return std::unexpected(std::move(result.error()));
    return restored;
}

void DeletedCases::Remember(DeletedGroup group) {
    if (group.empty()) return;
    groups_.push_back(std::move(group));
    // With a limit of 20, the 21st group pushes out the oldest one.
    if (groups_.size() > limit_) groups_.erase(groups_.begin());
}

DeletedGroup DeletedCases::TakeLast() {
    if (groups_.empty()) return {};
    DeletedGroup last = std::move(groups_.back());
    groups_.pop_back();
    return last;
}
