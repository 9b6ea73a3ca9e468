#include "cases/library/office_case_library.h"

using office::Outcome;

OfficeCaseLibrary::OfficeCaseLibrary(std::unique_ptr<office::OfficeLibrary> library, std::string name)
    : library_(std::move(library)), name_(std::move(name)) {}

static_assert(kWholeLibraryChanged == office::kEveryCase);

LibraryFailure OfficeCaseLibrary::FailureOf(const office::OfficeLibrary& library) {
    const std::string& words = library.LastError();
    switch (library.LastFailure()) {
        case office::Failure::Unreachable: return {LibraryError::Unreachable, words};
        case office::Failure::LoginRefused: return {LibraryError::LoginRefused, words};
        case office::Failure::PasswordNeeded: return {LibraryError::PasswordNeeded, words};
        case office::Failure::SchemaRefused: return {LibraryError::SchemaRefused, words};
        case office::Failure::None:
        case office::Failure::Lost:
        case office::Failure::InDoubt:
        case office::Failure::Server: break;
    }
    return {LibraryError::Lost, words};
}

std::unexpected<LibraryFailure> OfficeCaseLibrary::Failure(Outcome outcome) const {
    switch (outcome) {
        case Outcome::Missing: return Refused(LibraryError::Missing);
        case Outcome::ChangedElsewhere: return Refused(LibraryError::ChangedElsewhere);
        case Outcome::Done:
        case Outcome::Failed: break;
    }
    return std::unexpected(FailureOf(*library_));
}

LibraryResult<int> OfficeCaseLibrary::Count() {
    const int count = library_->CaseCount();
    if (count < 0) return Failure();
    return count;
}

LibraryResult<OpenedCase> OfficeCaseLibrary::Read(int number) {
    OpenedCase opened{};
    if (const Outcome read = library_->ReadCase(number, opened.record, opened.version); read != Outcome::Done)
        return Failure(read);
    if (const Outcome read = library_->ReadReport(number, opened.report); read != Outcome::Done) return Failure(read);
    opened.record.number = number;
    return opened;
}

LibraryResult<int> OfficeCaseLibrary::Add(CaseRecord& record, const std::string& report) {
    const int number = library_->AddCase(record, report);
    if (number < 0) return Failure();
    return number;
}

LibraryResult<int> OfficeCaseLibrary::Overwrite(int number, const CaseRecord& record, const std::string& report,
                                                int version) {
    if (const Outcome saved = library_->OverwriteCase(number, record, report, version); saved != Outcome::Done)
        return Failure(saved);
    return version;
}

LibraryResult<DeletedGroup> OfficeCaseLibrary::Delete(const std::vector<int>& numbers) {
    LibraryResult<DeletedGroup> group = KeepForUndo(*this, numbers);
    if (!group) return group;
    if (const Outcome deleted = library_->DeleteCases(NumbersOf(*group)); deleted != Outcome::Done)
        return Failure(deleted);
    return group;
}

LibraryResult<std::vector<RestoredCase>> OfficeCaseLibrary::Restore(const DeletedGroup& group) {
    std::vector<office::KeptCase> kept;
    for (const DeletedCase& d : group) kept.push_back({d.number, d.record, d.report.value_or("")});
    if (const Outcome restored = library_->RestoreCases(kept); restored != Outcome::Done) return Failure(restored);
    std::vector<RestoredCase> back;
    for (const office::KeptCase& k : kept) {
        RestoredCase r{k.number, k.record};
        r.record.number = k.number;
        back.push_back(r);
    }
    return back;
}

LibraryResult<void> OfficeCaseLibrary::SetCategory(const std::vector<int>& numbers, const std::string& category) {
    if (const Outcome set = library_->SetCategory(numbers, category); set != Outcome::Done) return Failure(set);
    return {};
}

LibraryResult<std::vector<int>> OfficeCaseLibrary::Find(const SearchCriteria& criteria) {
    std::vector<int> numbers;
    if (library_->StreamCases(criteria, [&](int number, const CaseRecord&) { numbers.push_back(number); }) < 0)
        return Failure();
    return numbers;
}

LibraryResult<LibraryBlock> OfficeCaseLibrary::List(int after, int limit, const SearchCriteria& criteria,
                                                    const LibraryVisitor& each) {
    bool stopped = false;
    const office::ListedBlock listed = library_->ListCases(after, limit, criteria, [&](int number, const CaseRecord& r) {
        if (!stopped) stopped = !each(number, r);
    });
    if (listed.failed) return Failure();
    return LibraryBlock{listed.handed, listed.lastNumber, listed.more};
}

LibraryResult<StreamTally> OfficeCaseLibrary::Stream(const SearchCriteria& criteria, const LibraryVisitor& each) {
    // The server sends its blocks whole: once the visitor has stopped, the
    // rest of the block is passed over.
    bool stopped = false;
    StreamTally tally;
    const int streamed = library_->StreamCases(criteria, [&](int number, const CaseRecord& record) {
        if (stopped) return;
        ++tally.handed;
        stopped = !each(number, record);
    });
    if (streamed < 0) return Failure();
    return tally;
}

LibraryResult<std::vector<std::string>> OfficeCaseLibrary::Categories() {
    std::vector<std::string> names;
    if (!library_->ReadCategories(names)) return Failure();
    return names;
}

LibraryResult<void> OfficeCaseLibrary::RewriteCategories(const std::vector<std::string>& names) {
    if (!library_->RewriteCategories(names)) return Failure();
    return {};
}
