// Follows the changes other desks make to an office library. The library's
// change socket becomes readable when the server sends a notice; only then
// does the watcher wake, take the changed case numbers and hand them to the
// callback (no polling: between notices the watcher costs nothing). A file
// library has no such socket, and the watcher then stays silent.
//
// When the server goes away the socket goes with it. The watcher then tries
// to reach the server again now and then (kRetryMs); once it is back, the
// library counts the reconnection as a change of every case, so the window
// rereads what it shows. While long work runs in a worker (LongWork), the
// library is the worker's: the notices wait until it is done.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class CaseLibrary;
class QSocketNotifier;

class LibraryChangeWatcher : public QObject {
    Q_OBJECT
public:
    using Changed = std::function<void(const std::vector<int>& numbers)>;

    explicit LibraryChangeWatcher(Changed changed, QObject* parent = nullptr);
    ~LibraryChangeWatcher() override;

    // Watches this library from now on (nullptr: none). The library must
    // stay alive while it is watched.
    void Watch(CaseLibrary* library);

    // Whether a socket is being watched.
    bool Watching() const { return notifier_ != nullptr; }

    static constexpr int kRetryMs = 5000;
    // How soon a notice that came during long work is looked at again.
    static constexpr int kBusyRetryMs = 50;

private:
    // Follows the library's socket as it is now; false when it has none.
    bool Arm();
    void SocketReadable();
    void Reconnect();

    Changed changed_;
    CaseLibrary* library_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer retry_;
};
