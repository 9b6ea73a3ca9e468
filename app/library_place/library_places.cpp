/*
 * Keeps the settings file, the run's passwords and the place in use for the main window.
 * OpenAtStart and Choose each open a library and pass it through Use, which points the watcher at
 * it and hands it to the window. inUse_ changes only when a library is handed over, so OnServer
 * and OpenAnother follow the library the window shows.
 */
#include "app/library_place/library_places.h"

#include <QWidget>

#include "app/library_place/library_place_dialog.h"
#include "engine/base/file_util.h"
#include "engine/base/ini_file.h"
#include "widgets/messages/message_box.h"
#include "widgets/script/display_script.h"

LibraryPlaces::LibraryPlaces(QWidget* window, const std::string& programFolder, Handlers handlers)
    : QObject(window), window_(window), programFolder_(programFolder),
      settings_(std::make_unique<IniFile>(fileutil::Join(programFolder, "dat/bzinit.ini"))),
      handlers_(std::move(handlers)), watcher_(handlers_.othersChanged, this) {}

LibraryPlaces::~LibraryPlaces() = default;

void LibraryPlaces::OpenAtStart() {
    const LibraryPlace place = ReadLibraryPlace(*settings_);
    // For 本机 nothing happens: the window keeps the file library it opened itself.
    if (place.kind != LibraryKind::Office) return;
    auto opened = OpenPlace(window_, place, programFolder_, passwords_);
    if (opened) {
        inUse_ = place;
        return Use(std::move(*opened));
    }
    Messages().Notice(window_,
                      QStringLiteral("无法打开%1：%2\r\n现在使用本机命例库，可在“文件”▸“命例库位置”中重新选择。")
                          .arg(Typed(QString::fromStdString(PlaceName(place))),
                               QString::fromStdString(FailureText(opened.error()))),
                      QStringLiteral("错误"), MessageIcon::Error);
}

void LibraryPlaces::Choose() {
    LibraryPlaceDialog dialog(programFolder_, *settings_, passwords_, window_);
    // A cancelled dialog leaves both the window's library and inUse_ as they were.
    if (dialog.exec() != QDialog::Accepted) return;
    inUse_ = dialog.EnteredPlace();
    Use(dialog.TakeLibrary());
}

LibraryResult<std::unique_ptr<CaseLibrary>> LibraryPlaces::OpenAnother() const {
    // No password is asked here: only one kept during this run is passed on.
    return OpenLibrary(inUse_, programFolder_, passwords_.For(inUse_));
}

void LibraryPlaces::Use(std::unique_ptr<CaseLibrary> library) {
    // The pointer is taken before the library is moved into the handler, which then owns it.
    watcher_.Watch(library.get());
    handlers_.use(std::move(library));
}
