// The main window's side of where the case library lies: opening the
// library the settings name at start (an office server that cannot be
// reached is named, and the 本机 library opened in its stead, so that the
// program stays usable), the dialog "命例库位置…", the passwords typed in
// this run and the watcher of other desks' changes. The window hands in two
// handlers: one takes every library opened here, one hears which cases
// other desks changed in the library it shows.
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
    // settings: dat/bzinit.ini.
    LibraryPlaces(QWidget* window, std::string programFolder, IniFile& settings, Handlers handlers);

    // The library the settings name, or the 本机 one in its stead, handed
    // to the window; false, having said why, when not even that opens.
    bool OpenAtStart();
    // "命例库位置…": the dialog, and the library chosen there handed to the window.
    void Choose();

private:
    void Use(std::unique_ptr<CaseLibrary> library);

    QWidget* window_;
    std::string programFolder_;
    IniFile& settings_;
    Handlers handlers_;
    RunPasswords passwords_;
    LibraryChangeWatcher watcher_;
};
