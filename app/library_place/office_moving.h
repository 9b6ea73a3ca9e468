// Moving an office's case library in and out of its server. The import
// replaces what the server holds with a file library (an export folder or a
// program folder's dat/), its reports and categories along; the export
// writes the server's library into a folder as a file library export. Both
// show how far they have come and offer 取消: a cancelled import leaves the
// server as it was (it is one transaction), a cancelled export takes away
// what it wrote.
#pragma once

#include "cases/library/library_place.h"

class QWidget;
class RunPasswords;

void ImportIntoOffice(QWidget* parent, const LibraryPlace& place, RunPasswords& passwords);
void ExportFromOffice(QWidget* parent, const LibraryPlace& place, RunPasswords& passwords);
