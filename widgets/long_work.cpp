#include "widgets/long_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

LongWork::LongWork(QWidget* parent, const QString& label, Cancel cancel)
    : parent_(parent), label_(label), cancel_(cancel) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    started_.start();
}

LongWork::~LongWork() {
    dialog_.reset();
    QApplication::restoreOverrideCursor();
}

void LongWork::ShowDialogWhenDue() {
    if (dialog_ || started_.elapsed() < kDialogDelayMs) return;
    dialog_ = std::make_unique<QProgressDialog>(
        label_, cancel_ == Cancel::Offered ? QStringLiteral("取消") : QString(), 0, 0, parent_);
    dialog_->setWindowTitle(QStringLiteral("请稍候"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    // Without a cancel button, closing the dialog must not stop the work either.
    if (cancel_ == Cancel::NotOffered) dialog_->setWindowFlag(Qt::WindowCloseButtonHint, false);
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] {
        if (cancel_ == Cancel::Offered) cancelled_ = true;
    });
    dialog_->show();
}

QEventLoop::ProcessEventsFlags LongWork::EventsToHandle() const {
    // Input goes only to a shown dialog's "取消" button; before it shows, and
    // once it was pressed (which hides the dialog), the window repaints but
    // takes no input, so that no other command reaches the store meanwhile.
    const bool cancelShown = dialog_ && cancel_ == Cancel::Offered && !cancelled_;
    return cancelShown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}

namespace {
std::atomic<int> workersRunning = 0;
}

bool LongWork::Running() { return workersRunning > 0; }

void LongWork::RunInWorker(const std::function<void()>& work) {
    ++workersRunning;
    QEventLoop loop;
    std::atomic<bool> finished = false;
    std::thread worker([&] {
        work();
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    while (!finished) {
        ShowDialogWhenDue();
        ShowProgress();
        // Woken when the worker ends, when the dialog is due, and while it
        // shows now and then to take up a cancel press.
        const qint64 dialogDue = kDialogDelayMs - started_.elapsed();
        QTimer::singleShot(dialog_ ? 50 : std::max<qint64>(dialogDue, 1), &loop, &QEventLoop::quit);
        loop.exec(EventsToHandle());
    }
    worker.join();
    --workersRunning;
}

bool LongWork::Cancelled() const { return cancelled_; }

void LongWork::Progress(int done, int total) {
    done_ = done;
    total_ = total;
}

void LongWork::ShowProgress() {
    if (!dialog_ || total_ <= 0) return;
    // The bar itself, not QProgressDialog::setValue, which would handle the
    // pending input of every window on its way.
    auto* bar = dialog_->findChild<QProgressBar*>();
    bar->setRange(0, total_);
    bar->setValue(std::min<int>(done_, total_));
}
