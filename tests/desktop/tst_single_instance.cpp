/*
 * Checks that one process at a time holds the instance lock, and that a later launch can reach the
 * running one through a local socket and ask it to show itself. The lock tests use two holders
 * side by side, while the socket tests pair a listening InstanceActivation with requestShow on a
 * pool thread or with raw QLocalSocket clients. Qt Test runs all slots on one object, so they
 * share one temporary folder and its two paths, and each test has to let go of the lock and the
 * socket before the next.
 */
#include "desktop/instance_activation.h"
#include "desktop/single_instance_lock.h"
#include "support/wait.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

using namespace nelmo;
using namespace std::chrono_literals;

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString lockPath() const { return m_dir.filePath(QStringLiteral("NELMO.lock")); }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("NELMO.activate")); }

private Q_SLOTS:
    void onlyOneHolderAtATime() {
        auto first = std::make_unique<SingleInstanceLock>();
        QVERIFY(first->acquire(lockPath()));
        SingleInstanceLock second;
        QVERIFY(!second.acquire(lockPath()));
        // Destroying the holder is what gives the lock back; the same second object that was just
        // refused must then succeed, so a failed acquire leaves it usable.
        first.reset();
        QVERIFY(second.acquire(lockPath()));
    }

    void aChildProcessDoesNotKeepTheLock() {
        auto holder = std::make_unique<SingleInstanceLock>();
        QVERIFY(holder->acquire(lockPath()));
        QProcess child;
        // A child that inherited the open lock file could keep it locked after the holder is gone,
        // so a process that outlives the holder is started while the lock is held.
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        holder.reset();
        SingleInstanceLock next;
        // The result is kept until the child has been killed, because a failing QVERIFY returns
        // from the slot at once.
        const bool acquired = next.acquire(lockPath());
        child.kill();
        child.waitForFinished();
        QVERIFY(acquired);
    }

    void anUnwritableFolderGivesNoLock() {
        SingleInstanceLock lock;
        QVERIFY(!lock.acquire(m_dir.filePath(QStringLiteral("missing/NELMO.lock"))));
        QVERIFY(!lock.isHeld());
    }

    void aLaterLaunchAsksTheRunningInstanceToShow() {
        InstanceActivation running;
        QVERIFY(running.listen(socketPath()));
        QSignalSpy shown(&running, &InstanceActivation::showRequested);
        // The request runs on a pool thread because this thread must turn its event loop, in
        // shown.wait, for the listener to take the connection. The path is copied into the lambda
        // here, so the worker does not touch the test object.
        const QFuture<bool> asked =
            QtConcurrent::run([path = socketPath()] { return InstanceActivation::requestShow(path, 5s); });
        QVERIFY(shown.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(asked.isFinished(), 5000);
        QVERIFY(asked.result());
    }

    void aStaleSocketFileIsReplaced() {
        {
            InstanceActivation crashed;
            QVERIFY(crashed.listen(socketPath()));
        }
        QFile stale(socketPath());
        // Opening for writing creates a plain file at the path, which the next listen has to get
        // past.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        InstanceActivation running;
        QVERIFY(running.listen(socketPath()));
    }

    // Whatever else connects costs a bounded few connections and bytes, for a bounded time, and a later
    // launch still gets its answer.
    void theSocketDropsWhatIsNoRequest() {
        InstanceActivation running({.connections = 2, .lineBytes = 64, .idle = 300ms});
        QVERIFY(running.listen(socketPath()));
        const auto connectClient = [&] {
            auto client = std::make_unique<QLocalSocket>();
            client->connectToServer(socketPath());
            return client;
        };
        // Each round gives the client up to 10 ms to notice that the other end has closed, and the
        // drop shows as UnconnectedState.
        const auto dropped = [](QLocalSocket& client) {
            return test::waitUntil([&] {
                client.waitForReadyRead(10);
                return client.state() == QLocalSocket::UnconnectedState;
            });
        };

        // A line that never ends.
        auto endless = connectClient();
        QVERIFY(endless->waitForConnected(5000));
        // 1 << 20 is 1048576 bytes without a newline, far past the 64 allowed for a line.
        endless->write(QByteArray(1 << 20, 'x'));
        QVERIFY(dropped(*endless));

        // More connections than allowed: the one past the limit goes at once, the silent ones later.
        auto silent = connectClient();
        auto alsoSilent = connectClient();
        QVERIFY(silent->waitForConnected(5000) && alsoSilent->waitForConnected(5000));
        // The two silent clients fill the limit of 2, so this third one is refused. They
        // themselves leave only after 300 ms without a word, which frees the places for the real
        // request below.
        auto beyond = connectClient();
        QVERIFY(dropped(*beyond));
        QVERIFY(dropped(*silent));
        QVERIFY(dropped(*alsoSilent));

        QSignalSpy shown(&running, &InstanceActivation::showRequested);
        const QFuture<bool> asked =
            QtConcurrent::run([path = socketPath()] { return InstanceActivation::requestShow(path, 5s); });
        QVERIFY(shown.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(asked.isFinished(), 5000);
        QVERIFY(asked.result());
    }

    void nobodyListeningAnswersFalse() {
        QVERIFY(!InstanceActivation::requestShow(m_dir.filePath(QStringLiteral("nobody")), 1s));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
