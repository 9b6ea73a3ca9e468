/*
 * Carries each CaseLibrary call to an office::OfficeLibrary and turns its results into
 * LibraryResult values. The office library reports success as Outcome::Done, a non-negative number
 * or true; anything else goes through Failure, which maps Missing and ChangedElsewhere to their
 * own errors and the rest to Lost with the office library's last error text. Delete reads every
 * case first so the group it returns holds what Restore needs, and Restore puts cases back under
 * their old numbers in one transaction, adding as new cases those whose number is taken. List and
 * Stream wrap the visitor so that once it returns false it is not called again.
 */
#include "cases/library/office_case_library.h"

#include <pqxx/transaction_base>

#include "cases/office/case_row.h"
#include "engine/base/gbk_codec.h"

using office::Outcome;

OfficeCaseLibrary::OfficeCaseLibrary(std::unique_ptr<office::OfficeLibrary> library, std::string name)
    : library_(std::move(library)), name_(std::move(name)) {}

std::unexpected<LibraryFailure> OfficeCaseLibrary::Failure(Outcome outcome) const {
    // Done and Failed both fall through to Lost; callers here call Failure only on a result other
    // than Done, or with the default Failed.
    switch (outcome) {
        case Outcome::Missing: return Refused(LibraryError::Missing);
        case Outcome::ChangedElsewhere: return Refused(LibraryError::ChangedElsewhere);
        case Outcome::Done:
        case Outcome::Failed: break;
    }
    return Refused(LibraryError::Lost, library_->LastError());
}

LibraryResult<int> OfficeCaseLibrary::Count() {
    const int count = library_->CaseCount();
    if (count < 0) return Failure();
    return count;
}

LibraryResult<OpenedCase> OfficeCaseLibrary::Read(int number) {
    OpenedCase opened{};
    // The case and its report come from two calls; a Missing from either becomes
    // LibraryError::Missing.
    if (const Outcome read = library_->ReadCase(number, opened.record, opened.version); read != Outcome::Done)
        return Failure(read);
    if (const Outcome read = library_->ReadReport(number, opened.report); read != Outcome::Done) return Failure(read);
    opened.record.number = number;
    return opened;
}

LibraryResult<int> OfficeCaseLibrary::Add(CaseRecord& record, const std::string& report) {
    // A negative number means the office library failed and noted why.
    const int number = library_->AddCase(record, report);
    if (number < 0) return Failure();
    return number;
}

LibraryResult<int> OfficeCaseLibrary::Overwrite(int number, const CaseRecord& record, const std::string& report,
                                                int version) {
    // ChangedElsewhere and Missing from OverwriteCase become those errors; any other failure
    // becomes Lost.
    if (const Outcome saved = library_->OverwriteCase(number, record, report, version); saved != Outcome::Done)
        return Failure(saved);
    return version;
}

LibraryResult<DeletedGroup> OfficeCaseLibrary::Delete(const std::vector<int>& numbers) {
    DeletedGroup group;
    std::vector<int> found;
    // Each case is read before deletion so the group keeps its record and report; a number already
    // gone is left out of both lists, and any other read failure returns before anything is
    // deleted.
    for (const int number : numbers) {
        LibraryResult<OpenedCase> opened = Read(number);
        if (!opened && opened.error().error == LibraryError::Missing) continue;  // gone already
        if (!opened) return std::unexpected(std::move(opened.error()));
        group.push_back({number, opened->record, std::move(opened->report)});
        found.push_back(number);
    }
    // All found numbers go to DeleteCases in one call, even when none were found.
    if (const Outcome deleted = library_->DeleteCases(found); deleted != Outcome::Done) return Failure(deleted);
    return group;
}

LibraryResult<std::vector<RestoredCase>> OfficeCaseLibrary::Restore(const DeletedGroup& group) {
    // Under its old number where no case holds it (another desk may have
    // brought it back already), in one transaction.
    const std::string sql = "INSERT INTO marivo.cases (number, " + office::CaseColumns() + ", report) VALUES ($1, " +
                            office::Placeholders(2, office::CaseColumnCount() + 1) +
                            ") ON CONFLICT (number) DO NOTHING RETURNING number";
    // The number is $1, the record's columns follow, and the report comes last; with
    // CaseColumnCount() columns the placeholders run from $2 to $(CaseColumnCount()+2), and a
    // taken number gives an empty result through ON CONFLICT … RETURNING.
    std::vector<RestoredCase> restored;
    std::vector<const DeletedCase*> taken;
    const bool ran = library_->Transact([&](pqxx::transaction_base& tx) {
        // Both lists are emptied on each entry so that, if the body runs more than once, no case
        // is counted twice.
        restored.clear();
        taken.clear();
        for (const DeletedCase& d : group) {
            std::vector<std::string> values{std::to_string(d.number)};
            for (std::string& value : office::CaseValues(d.record)) values.push_back(std::move(value));
            // The report is sent as UTF-8; a case kept without a report is inserted with an empty
            // one.
            values.push_back(gbk::ToUtf8(d.report.value_or("")));
            // An empty result means another row holds the number; that case is set aside to be
            // added after the transaction.
            if (tx.exec_params(sql, pqxx::prepare::make_dynamic_params(values)).empty())
                taken.push_back(&d);
            else
                restored.push_back({d.number, d.record});
        }
        return true;
    });
    if (!ran) return Failure();
    // Cases whose number was taken are added as new cases, each under the number Add gives, and
    // listed after those put back under their own numbers; a failed Add returns its error.
    for (const DeletedCase* d : taken) {
        RestoredCase back{d->number, d->record};
        LibraryResult<int> added = Add(back.record, d->report.value_or(""));
        if (!added) return std::unexpected(std::move(added.error()));
        back.number = *added;
        restored.push_back(back);
    }
    return restored;
}

LibraryResult<void> OfficeCaseLibrary::SetCategory(const std::vector<int>& numbers, const std::string& category) {
    if (const Outcome set = library_->SetCategory(numbers, category); set != Outcome::Done) return Failure(set);
    return {};
}

LibraryResult<std::vector<int>> OfficeCaseLibrary::Find(const SearchCriteria& criteria) {
    std::vector<int> numbers;
    // Find collects the numbers in the order the stream hands them; a negative return from
    // StreamCases is failure.
    if (library_->StreamCases(criteria, [&](int number, const CaseRecord&) { numbers.push_back(number); }) < 0)
        return Failure();
    return numbers;
}

LibraryResult<LibraryBlock> OfficeCaseLibrary::List(int after, int limit, const SearchCriteria& criteria,
                                                    const LibraryVisitor& each) {
    bool stopped = false;
    // Once the visitor returns false, later rows are still received but passed over; the block's
    // counts come from ListCases as it reports them.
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
        // The tally counts each visitor call, including the one that returned false, so a visitor
        // that stops at the third case leaves handed at 3.
        ++tally.handed;
        stopped = !each(number, record);
    });
    if (streamed < 0) return Failure();
    return tally;
}

LibraryResult<std::vector<std::string>> OfficeCaseLibrary::Categories() {
    std::vector<std::string> names;
    // A false return from ReadCategories is failure.
    if (!library_->ReadCategories(names)) return Failure();
    return names;
}

LibraryResult<void> OfficeCaseLibrary::RewriteCategories(const std::vector<std::string>& names) {
    if (!library_->RewriteCategories(names)) return Failure();
    return {};
}
