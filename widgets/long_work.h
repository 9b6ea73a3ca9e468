// Work on a large case library that can take longer than a moment: the wait
// cursor appears at once, and after half a second a modal progress dialog,
// with a "取消" button where stopping half-way leaves everything as it was.
// The dialog keeps the window painting and takes the input meanwhile, so no
// other command can start before the work is over.
//
// The work runs in a worker thread (RunInWorker), the window thread waiting
// in the event loop: a search, grouping the cases of the case tree, an
// import, an export, a backup, clearing. The worker is the only user of the
// store until it has finished, so the store's single-writer rules stay as
// they are; what the window shows of its result is built afterwards, on the
// window thread.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

class LongWork {
public:
    enum class Cancel { Offered, NotOffered };

    LongWork(QWidget* parent, const QString& label, Cancel cancel);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Runs the work in a worker thread and returns as soon as it has
    // finished. A cancel press is only noted (see Cancelled): the work itself
    // decides whether it can stop.
    void RunInWorker(const std::function<void()>& work);

    // Whether the user cancelled; the worker may ask too, to stop early.
    bool Cancelled() const;

    // How far the work has come, told by the worker: the dialog then shows
    // a bar filled to done/total instead of a busy bar.
    void Progress(int done, int total);

    // Whether some work runs in a worker now: what the window does between
    // events (a socket that became readable) must then leave the library
    // alone, for the worker is using it.
    static bool Running();

    // How long the work runs before its dialog shows (half a second).
    static constexpr int kDialogDelayMs = 500;

private:
    void ShowDialogWhenDue();
    void ShowProgress();
    QEventLoop::ProcessEventsFlags EventsToHandle() const;

    QWidget* parent_;
    QString label_;
    Cancel cancel_;
    QElapsedTimer started_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> done_ = 0;
    std::atomic<int> total_ = 0;
};
