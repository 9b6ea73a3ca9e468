// The main window's side of where the case library lies: opening the office
// server the settings name at start (one that cannot be reached is named,
// and the window keeps the 本机 library it opened, so that the program stays
// usable), the dialog "命例库位置…", the passwords typed in this run and the
// watcher of other desks' changes. The window hands in two handlers: one
// takes every library opened here, one hears which cases other desks
// changed in the library it shows.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "app/library_place/change_watcher.h"
#include "app/library_place/library_opening.h"

class IniFile;
class QWidget;

class LibraryPlaces : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(std::unique_ptr<CaseLibrary>)> use;
        LibraryChangeWatcher::Changed othersChanged;
    };

    // window: the parent of the dialogs and the owner of this object;
    // programFolder: the folder holding dat/bzinit.ini.
    LibraryPlaces(QWidget* window, const std::string& programFolder, Handlers handlers);
    ~LibraryPlaces() override;

    // When the settings name an office server: its library handed to the
    // window, or, when it cannot be opened, the window told so, naming it.
    void OpenAtStart();
    // "命例库位置…": the dialog, and the library chosen there handed to the window.
    void Choose();
    // Whether the window works on an office server, and a second connection
    // to it for work in another thread (a connection serves one thread).
    bool OnServer() const { return inUse_.kind == LibraryKind::Office; }
    LibraryResult<std::unique_ptr<CaseLibrary>> OpenAnother() const;

private:
    void Use(std::unique_ptr<CaseLibrary> library);

    QWidget* window_;
    std::string programFolder_;
    std::unique_ptr<IniFile> settings_;
    Handlers handlers_;
    RunPasswords passwords_;
    LibraryPlace inUse_;  // the place of the library the window shows
    LibraryChangeWatcher watcher_;
};
