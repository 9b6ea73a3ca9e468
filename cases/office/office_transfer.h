// Moving a library between the files and an office database. An import
// fills the database from a file library (an export folder or a program
// folder's dat/) in one transaction that replaces every case, report and
// category: a connection lost on the way leaves the database as it was,
// never half-imported. An export writes the database's cases, with their
// numbers, and reports into a file library folder as the file library's own
// export does (GBK, the same files).
#pragma once

#include <functional>
#include <string>

#include "cases/MDataBase.h"
#include "cases/office/office_library.h"
#include "cases/store/file_copy.h"

namespace office {

// Told now and then how far a long import or export is: done of total
// (slots of the file library for an import, cases for an export).
using TransferProgress = std::function<void(int done, int total)>;

struct OfficeTransfer {
    TransferStatus status = TransferStatus::Done;
    int cases = 0;    // cases copied
    int reports = 0;  // reports copied
};

// Replaces the library's contents with the file library beside `path` (its
// bazi0.dat), and the category list with that of the bzinit.ini beside it
// when there is one. The source is checked as the file library's own import
// checks it (MDataBase::InspectImportSource): a source whose reports are
// incomplete (Partial) is taken, without them, only when allowMissingReports.
// Failed, with the library's LastError, when the server failed; Stopped when
// `stopped` said so. The database is changed only on Done; the other desks
// are then told that everything changed. The cases go to the server as one
// COPY.
// The check of such a source: the file library's own (an export folder),
// where the reports of a program folder's dat/bazi0.dat are looked for in
// the program folder's bazi_f/, where that program keeps them.
ImportCheck InspectFileLibrary(const std::string& path);

OfficeTransfer ImportFileLibrary(OfficeLibrary& library, const std::string& path,
                                 const filecopy::StopCheck& stopped = {}, bool allowMissingReports = false,
                                 const TransferProgress& progress = {});

// Writes every case and report of the library into the folder as a file
// library export: bazi0.dat, … and bazi_f/<n>.rtf, the case numbers kept,
// as the library stood when the export began. The cases and reports are
// read in blocks; Stopped when `stopped` said so, leaving nothing behind
// (the folder as the file library's own export leaves a stopped one).
OfficeTransfer ExportFileLibrary(OfficeLibrary& library, const std::string& folder,
                                 const filecopy::StopCheck& stopped = {}, const TransferProgress& progress = {});

}  // namespace office
