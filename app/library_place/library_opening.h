// Opening the library a place names, as the windows do it: behind a wait
// cursor (a server may take a moment to answer), asking for a server's
// password when it wants one that neither ~/.pgpass nor this run gave. The
// password typed is tried once and kept for the run when the server took
// it; one the server refuses is forgotten, so that the next try asks again.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "cases/library/case_library.h"
#include "cases/library/library_place.h"

class QWidget;

// The passwords typed for office servers during this run: in memory only,
// never written to the settings or any other file.
class RunPasswords {
public:
    // The password kept for the place's server, database and user; empty when none.
    std::string For(const LibraryPlace& place) const;
    void Keep(const LibraryPlace& place, const std::string& password);
    void Forget(const LibraryPlace& place);

private:
    static std::string Key(const LibraryPlace& place);

    std::map<std::string, std::string> passwords_;
};

// The library of the place, or why it could not be opened (a cancelled
// password prompt leaves the server's own refusal).
LibraryResult<std::unique_ptr<CaseLibrary>> OpenPlace(QWidget* parent, const LibraryPlace& place,
                                                      const std::string& programFolder, RunPasswords& passwords);

// What "测试连接" says of a library it reached: its name and how many cases it holds.
QString ConnectedText(CaseLibrary& library);
