// A dialog whose settings or text file could not be written tells the user
// so and stays open, so that nothing typed is lost.
#pragma once

#include <QString>

#include "cases/library/file_case_library.h"

class QWidget;

// ok as given; when false, first shows that the file (a path under the
// program folder, e.g. "dat/bzinit.ini") could not be written.
bool Written(QWidget* parent, bool ok, const QString& file);

// Tells why a change to the case library failed: another program keeps
// the library, has replaced it since the window opened it, a file could
// not be written, another desk changed the case, the server is gone.
void ShowLibraryFailure(QWidget* parent, const LibraryFailure& failure);

// Whether the change to the case library succeeded; when not, says why.
template <class T>
bool StoreWritten(QWidget* parent, const LibraryResult<T>& result) {
    if (!result) ShowLibraryFailure(parent, result.error());
    return result.has_value();
}
template <class T>
bool StoreWritten(QWidget* parent, const StoreResult<T>& result) {
    if (!result) ShowLibraryFailure(parent, FromStore(result.error()));
    return result.has_value();
}

// A new case whose record was stored but whose report file could not be
// written: says which was saved and which was not.
void ReportNotWritten(QWidget* parent, const QString& reportFile);

inline const QString kSettingsFileName = QStringLiteral("dat/bzinit.ini");
