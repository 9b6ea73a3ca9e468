// Long work: the wait cursor at once, the progress dialog only after half a
// second, "取消" only where it is offered, a cancel press noted while the
// worker finishes its part, and the bar filled as far as the worker tells.
#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>

#include "widgets/long_work.h"

namespace {

// Returns the first visible QProgressDialog anywhere under `parent` (findChildren searches
// recursively), or null when none is visible, so a dialog that exists but is still hidden counts
// as not shown.
QProgressDialog* ShownDialog(QWidget* parent) {
    for (QProgressDialog* d : parent->findChildren<QProgressDialog*>())
        if (d->isVisible()) return d;
    return nullptr;
}

}  // namespace

class LongWorkTest : public QObject {
    Q_OBJECT

private slots:
    void ShortWorkShowsOnlyTheWaitCursor() {
        QWidget window;
        bool dialogSeen = true;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        {
            LongWork work(&window, QStringLiteral("正在查找命例……"), LongWork::Cancel::Offered);
            // 50 ms is far below kDialogDelayMs, so the dialog must never appear.
            work.RunInWorker([] { QThread::msleep(50); });
            cursor = QApplication::overrideCursor()->shape();
            dialogSeen = ShownDialog(&window) != nullptr;
            QVERIFY(!work.Cancelled());
        }
        QCOMPARE(cursor, Qt::WaitCursor);
        QVERIFY(!dialogSeen);
        QVERIFY(!QApplication::overrideCursor());
    }

    void LongWorkShowsTheDialogAfterHalfASecond_data() {
        QTest::addColumn<bool>("offered");
        QTest::newRow("cancel offered") << true;
        QTest::newRow("not offered") << false;
    }

    void LongWorkShowsTheDialogAfterHalfASecond() {
        QFETCH(bool, offered);
        QWidget window;
        bool cancelButton = !offered;
        bool shown = false;
        // Fires while RunInWorker is still waiting, which the test relies on to process events. At
        // kDialogDelayMs + 300 the dialog should be up, and the worker still has 300 ms of its
        // sleep left, so the press lands mid-work.
        QTimer::singleShot(LongWork::kDialogDelayMs + 300, [&] {
            QProgressDialog* d = ShownDialog(&window);
            shown = d != nullptr;
            if (!d) return;
            QPushButton* cancel = d->findChild<QPushButton*>();
            cancelButton = cancel && cancel->isVisible();
            if (cancelButton) cancel->click();
        });
        LongWork work(&window, QStringLiteral("正在导出历史记录……"),
                      offered ? LongWork::Cancel::Offered : LongWork::Cancel::NotOffered);
        work.RunInWorker([] { QThread::msleep(LongWork::kDialogDelayMs + 600); });
        QVERIFY(shown);
        QCOMPARE(cancelButton, offered);
        // The press is still reported after the worker has slept to its end.
        QCOMPARE(work.Cancelled(), offered);
    }

    void TheBarShowsHowFarTheWorkerHasCome() {
        QWidget window;
        int maximum = -1, value = -1;
        // Atomic because the GUI thread's timer sets it while the worker thread polls it.
        std::atomic<bool> looked = false;
        QTimer::singleShot(LongWork::kDialogDelayMs + 300, [&] {
            if (QProgressDialog* d = ShownDialog(&window)) {
                maximum = d->findChild<QProgressBar*>()->maximum();
                value = d->findChild<QProgressBar*>()->value();
            }
            looked = true;
        });
        LongWork work(&window, QStringLiteral("正在导出历史记录……"), LongWork::Cancel::Offered);
        work.RunInWorker([&] {
            // Reported from the worker thread. The worker then holds the dialog open until the
            // timer has sampled the bar, so 30 of 120 must have reached it by then.
            work.Progress(30, 120);
            while (!looked) QThread::msleep(10);
        });
        QCOMPARE(maximum, 120);
        QCOMPARE(value, 30);
    }
};

QTEST_MAIN(LongWorkTest)
#include "long_work_test.moc"
