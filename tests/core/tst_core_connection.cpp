// The core's connection hands what it reads on in order, a bounded number of lines a turn, and tells of
// the stream's end only after the last line.

#include "core/service/core_connection.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace nelmo;

namespace {

std::optional<QString> idOf(const ReadLine& line) {
    if (const auto* result = std::get_if<ActionResult>(&line)) {
        return result->id;
    }
    return std::get<UnreadableLine>(line).id;
}

// A peer connected to a local server whose side of the connection waits to be taken.
struct LocalPeer {
    QTemporaryDir dir;
    QLocalServer server;
    QLocalSocket peer;

    bool connect() {
        if (!server.listen(dir.filePath(QStringLiteral("core.sock")))) {
            return false;
        }
        peer.connectToServer(server.fullServerName());
        return peer.waitForConnected(5000) && server.waitForNewConnection(5000);
    }
};

// `count` lines, each a JSON object with its number as its id.
QByteArray linesWithIds(int count) {
    QByteArray lines;
    for (int id = 0; id < count; ++id) {
        lines += QByteArrayLiteral("{\"id\":\"") + QByteArray::number(id) + QByteArrayLiteral("\"}\n");
    }
    return lines;
}

} // namespace

class TestCoreConnection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBurstOfLinesIsHandedOnInOrderOverSeveralTurns() {
        LocalPeer link;
        QVERIFY(link.connect());

        // A timer of the event loop's own counts its turns; each line is noted with the turn it came in.
        int turn = 0;
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&turn] { ++turn; });
        turns.start();
        QStringList ids;
        std::map<int, int> linesInTurn;
        bool endedAfterLast = false;
        constexpr int kLines = 200;
        CoreConnection connection(link.server.nextPendingConnection(), [&](ReadLine line) {
            ids.append(idOf(line).value_or(QStringLiteral("?")));
            ++linesInTurn[turn];
        });
        connect(&connection, &CoreConnection::streamEnded, this,
                [&] { endedAfterLast = ids.size() == kLines; });

        link.peer.write(linesWithIds(kLines));
        QVERIFY(link.peer.waitForBytesWritten(5000));
        link.peer.disconnectFromServer();

        QTRY_VERIFY_WITH_TIMEOUT(endedAfterLast, 10000);
        QStringList expected;
        for (int id = 0; id < kLines; ++id) {
            expected.append(QString::number(id));
        }
        QCOMPARE(ids, expected);
        int most = 0;
        for (const auto& [_, count] : linesInTurn) {
            most = std::max(most, count);
        }
        QVERIFY2(most <= CoreConnection::kLinesPerTurn,
                 qPrintable(QStringLiteral("%1 in one turn").arg(most)));
    }

    // An overlong line behind many short ones closes the link only after the short ones are handed on,
    // and the end of the stream follows.
    void anOverlongLineIsToldAfterTheLinesBeforeIt() {
        LocalPeer link;
        QVERIFY(link.connect());
        constexpr int kShortLines = 40;
        constexpr qsizetype kMaxLineBytes = 64;
        int handed = 0;
        int handedAtMisbehaving = -1;
        bool ended = false;
        CoreConnection connection(
            link.server.nextPendingConnection(), [&](ReadLine) { ++handed; }, kMaxLineBytes);
        connect(&connection, &CoreConnection::misbehaved, this, [&] { handedAtMisbehaving = handed; });
        connect(&connection, &CoreConnection::streamEnded, this, [&] { ended = true; });

        link.peer.write(linesWithIds(kShortLines) + QByteArray(kMaxLineBytes * 4, 'x') + '\n');
        QVERIFY(link.peer.waitForBytesWritten(5000));

        QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
        QCOMPARE(handedAtMisbehaving, kShortLines);
        QCOMPARE(handed, kShortLines);
    }
};

QTEST_GUILESS_MAIN(TestCoreConnection)
#include "tst_core_connection.moc"
