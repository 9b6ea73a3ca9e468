#include "cases/deleted_cases.h"

#include "cases/MDataBase.h"
#include "engine/base/file_util.h"

namespace {

// Whether the slot still holds the deleted case as it was deleted.
bool SlotStillHolds(const MDataBase& store, const DeletedCase& deleted) {
    CaseRecord now{};
    if (store.ReadCase(deleted.number, now)) return false;  // live: taken by a new case
    CaseRecord kept = deleted.record;
    kept.deleted = now.deleted;
    return EncodeCase(now) == EncodeCase(kept);
}

}  // namespace

std::vector<RestoredCase> RestoreDeleted(MDataBase& store, const DeletedGroup& group, bool& complete) {
    complete = true;
    std::vector<int> inPlace;
    for (const DeletedCase& d : group)
        if (SlotStillHolds(store, d)) inPlace.push_back(d.number);
    complete = store.RestoreCases(inPlace);
    std::vector<RestoredCase> restored;
    std::size_t next = 0;
    for (const DeletedCase& d : group) {
        RestoredCase back{d.number, d.record};
        if (next < inPlace.size() && inPlace[next] == d.number) {
            ++next;
            if (!store.ReadCase(d.number, back.record)) continue;  // the restore above failed for it
        } else {
            back.number = store.AddCase(back.record);
            if (back.number < 0) {
                complete = false;
                continue;
            }
        }
        if (d.report && !fileutil::WriteAtomically(store.ReportFile(back.number), *d.report)) complete = false;
        restored.push_back(back);
    }
    return restored;
}

void DeletedCases::Remember(DeletedGroup group) {
    if (group.empty()) return;
    groups_.push_back(std::move(group));
    if (groups_.size() > limit_) groups_.erase(groups_.begin());
}

DeletedGroup DeletedCases::TakeLast() {
    if (groups_.empty()) return {};
    DeletedGroup last = std::move(groups_.back());
    groups_.pop_back();
    return last;
}
