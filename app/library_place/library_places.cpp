#include "app/library_place/library_places.h"

#include <QWidget>

#include "app/library_place/library_place_dialog.h"
#include "engine/base/ini_file.h"
#include "widgets/messages/message_box.h"
#include "widgets/script/display_script.h"

LibraryPlaces::LibraryPlaces(QWidget* window, std::string programFolder, IniFile& settings, Handlers handlers)
    : QObject(window), window_(window), programFolder_(std::move(programFolder)), settings_(settings),
      handlers_(std::move(handlers)), watcher_(handlers_.othersChanged, this) {}

bool LibraryPlaces::OpenAtStart() {
    const LibraryPlace place = ReadLibraryPlace(settings_.Snapshot());
    auto opened = OpenPlace(window_, place, programFolder_, passwords_);
    if (!opened && place.kind == LibraryKind::Office) {
        Messages().Notice(window_,
                          QStringLiteral("无法打开%1：%2\r\n现在打开本机的命例库。")
                              .arg(Typed(QString::fromStdString(LibraryPlaceName(place))),
                                   QString::fromStdString(FailureText(opened.error()))),
                          QStringLiteral("错误"), MessageIcon::Error);
        opened = OpenPlace(window_, LibraryPlace{}, programFolder_, passwords_);
    }
    if (!opened) {
        Messages().Notice(window_, QString::fromStdString(FailureText(opened.error())), QStringLiteral("错误"),
                          MessageIcon::Error);
        return false;
    }
    Use(std::move(*opened));
    return true;
}

void LibraryPlaces::Choose() {
    LibraryPlaceDialog dialog(programFolder_, settings_, passwords_, window_);
    if (dialog.exec() == QDialog::Accepted) Use(dialog.TakeLibrary());
}

void LibraryPlaces::Use(std::unique_ptr<CaseLibrary> library) {
    watcher_.Watch(library.get());
    handlers_.use(std::move(library));
}
