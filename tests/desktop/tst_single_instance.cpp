#include "desktop/instance_activation.h"
#include "desktop/single_instance_lock.h"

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
        first.reset();
        QVERIFY(second.acquire(lockPath()));
    }

    void aChildProcessDoesNotKeepTheLock() {
        auto holder = std::make_unique<SingleInstanceLock>();
        QVERIFY(holder->acquire(lockPath()));
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        holder.reset();
        SingleInstanceLock next;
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
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        InstanceActivation running;
        QVERIFY(running.listen(socketPath()));
    }

    void nobodyListeningAnswersFalse() {
        QVERIFY(!InstanceActivation::requestShow(m_dir.filePath(QStringLiteral("nobody")), 1s));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
