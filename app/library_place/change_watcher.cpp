#include "app/library_place/change_watcher.h"

#include <QSocketNotifier>

#include "cases/library/case_library.h"
#include "widgets/long_work.h"

LibraryChangeWatcher::LibraryChangeWatcher(Changed changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &LibraryChangeWatcher::Reconnect);
}

LibraryChangeWatcher::~LibraryChangeWatcher() = default;

void LibraryChangeWatcher::Watch(CaseLibrary* library) {
    retry_.stop();
    notifier_.reset();
    library_ = library;
    Arm();
}

bool LibraryChangeWatcher::Arm() {
    const int socket = library_ ? library_->ChangeSocket() : -1;
    if (notifier_ && notifier_->socket() == socket) return true;
    notifier_.reset();
    if (socket < 0) return false;
    notifier_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &LibraryChangeWatcher::SocketReadable);
    return true;
}

void LibraryChangeWatcher::SocketReadable() {
    // A worker using the library now (the tree being filled, a search) has
    // its connection: the notice is taken once it is done.
    if (LongWork::Running()) {
        notifier_->setEnabled(false);
        QTimer::singleShot(kBusyRetryMs, this, [this] {
            if (notifier_) notifier_->setEnabled(true);
        });
        return;
    }
    const std::vector<int> numbers = library_->TakeChangedCases();
    // A connection made anew has another socket; a lost one none, and the
    // server is then tried again later.
    if (!Arm()) retry_.start();
    if (!numbers.empty()) changed_(numbers);
}

void LibraryChangeWatcher::Reconnect() {
    if (LongWork::Running()) return retry_.start();
    // Any request reconnects a library whose server went away.
    (void)library_->Count();
    if (Arm())
        SocketReadable();
    else
        retry_.start();
}
