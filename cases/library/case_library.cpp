/*
 * Reads each case before a delete so that it can be undone. Numbers already missing are skipped,
 * and any other read failure stops the whole call with that error.
 */
#include "cases/library/case_library.h"

LibraryResult<DeletedGroup> KeepForUndo(CaseLibrary& library, const std::vector<int>& numbers) {
    DeletedGroup group;
    for (const int number : numbers) {
        LibraryResult<OpenedCase> opened = library.Read(number);
        if (!opened && opened.error().error == LibraryError::Missing) continue;  // gone already
        if (!opened) return std::unexpected(std::move(opened.error()));
        DeletedCase kept{number, opened->record, std::nullopt};
        // An empty report stays nullopt, so a restore writes no report file for that case.
        if (!opened->report.empty()) kept.report = std::move(opened->report);
        group.push_back(std::move(kept));
    }
    return group;
}

std::vector<int> NumbersOf(const DeletedGroup& group) {
    std::vector<int> numbers;
    for (const DeletedCase& d : group) numbers.push_back(d.number);
    return numbers;
}
