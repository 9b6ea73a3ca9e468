/*
 * Keeps the case on screen together with the number and version it was read at. Every read and
 * write goes to the library through library_, and the session's own fields are then set from what
 * the library returned. Open and SaveOver refresh version_ and clear changedElsewhere_.
 * ChangeCase, SetCategory and Delete touch the case on screen only when its number is among those
 * changed. Leave marks it unsaved with number_ -1, and deleted_ keeps each delete's group so
 * UndoDelete can hand the latest one to Restore.
 */
#include "cases/session/case_session.h"

#include <algorithm>

#include "engine/base/gbk_codec.h"

void CaseSession::UseLibrary(CaseLibrary& library) {
    library_ = &library;
    // The record in case_ is kept, so the couple stays on screen, while the old number and version
    // stop referring to anything in the new library.
    Leave();
    deleted_.Clear();
}

void CaseSession::SetCouple(const CasePerson& a, const CasePerson& b) {
    case_.a = a;
    case_.b = b;
}

LibraryResult<OpenedCase> CaseSession::Open(int number) {
    LibraryResult<OpenedCase> opened = library_->Read(number);
    if (!opened) return opened;
    // The early return above leaves case_, number_ and version_ untouched when the read fails.
    case_ = opened->record;
    number_ = number;
    version_ = opened->version;
    changedElsewhere_ = false;
    return opened;
}

LibraryResult<void> CaseSession::SaveOver(const std::string& report) {
    if (!Saved()) return Refused(LibraryError::Missing);
    // version_ goes along as the version this desk read. On any error, version_ and
    // changedElsewhere_ keep their values.
    const LibraryResult<int> version = library_->Overwrite(number_, case_, report, version_);
    if (!version) return std::unexpected(version.error());
    version_ = *version;
    changedElsewhere_ = false;
    return {};
}

LibraryResult<int> CaseSession::SaveAsNew(const std::string& category, const std::string& note,
                                          const std::string& report) {
    // Works on a copy, so a failed Add leaves case_ as it was. Add takes the record by non-const
    // reference, so on success case_ also takes whatever Add set in it. number_ is not changed.
    CaseRecord record = case_;
    gbk::WriteField(record.category, category);
    gbk::WriteField(record.note, note);
    LibraryResult<int> number = library_->Add(record, report);
    if (number) case_ = record;
    return number;
}

LibraryResult<CaseRecord> CaseSession::ChangeCase(int number, const RecordChange& change) {
    LibraryResult<OpenedCase> stored = library_->Read(number);
    if (!stored) return std::unexpected(stored.error());
    // The change is applied to the stored record, not to case_, so unsaved edits on screen are not
    // written. The stored report and version go back with it.
    change(stored->record);
    const LibraryResult<int> version = library_->Overwrite(number, stored->record, stored->report, stored->version);
    if (!version) return std::unexpected(version.error());
    // Only after the write succeeded does the case on screen take the same change and the new
    // version. changedElsewhere_ is left as it was.
    if (number == number_) {
        change(case_);
        version_ = *version;
    }
    return stored->record;
}

LibraryResult<void> CaseSession::SetCategory(const std::vector<int>& numbers, const std::string& category) {
    LibraryResult<void> moved = library_->SetCategory(numbers, category);
    // The case on screen takes the change also when only some of the cases moved.
    if (Saved() && std::ranges::find(numbers, number_) != numbers.end()) {
        // The result in moved is not checked here. When the case can still be read, the category
        // on screen is set and the version is taken from that read, so a later SaveOver passes the
        // version stored now.
        if (LibraryResult<OpenedCase> now = library_->Read(number_)) {
            gbk::WriteField(case_.category, category);
            version_ = now->version;
        }
    }
    return moved;
}

LibraryResult<void> CaseSession::Delete(const std::vector<int>& numbers) {
    LibraryResult<DeletedGroup> taken = library_->Delete(numbers);
    if (!taken) return std::unexpected(taken.error());
    // An empty group is not remembered, so CanUndoDelete does not offer a delete that removed
    // nothing.
    if (!taken->empty()) deleted_.Remember(std::move(*taken));
    if (Saved() && std::ranges::find(numbers, number_) != numbers.end()) Leave();
    return {};
}

LibraryResult<std::vector<RestoredCase>> CaseSession::UndoDelete() {
    if (deleted_.Empty()) return std::vector<RestoredCase>{};
    // TakeLast removes the group before Restore runs, so a failed restore is not tried again.
    return library_->Restore(deleted_.TakeLast());
}

void CaseSession::Leave() {
    number_ = -1;
    version_ = 0;
    changedElsewhere_ = false;
}

void CaseSession::OthersChanged(const std::vector<int>& numbers) {
    if (!Saved() || std::ranges::find(numbers, number_) == numbers.end()) return;
    const LibraryResult<OpenedCase> now = library_->Read(number_);
    // The case is flagged when the stored version differs from version_, or when the read fails as
    // Missing; any other read error leaves the flag alone. Example: read at 3, another desk saves
    // 4, and the case is flagged. After this desk's own SaveOver, version_ is already 4, so its
    // own announcement is not flagged.
    if (now ? now->version != version_ : now.error().error == LibraryError::Missing) changedElsewhere_ = true;
}
