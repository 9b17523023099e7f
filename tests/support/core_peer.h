#pragma once

#include "models/core/action_result.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace nelmo::test {

// The application's side of the core link, reduced to what protocol tests need: it listens on a
// private unix socket, starts a core program with the socket path as its one argument, and sends
// requests and collects replies and pushed events. The core under test is $NELMO_CORE_UNDER_TEST, else
// the stand-in NelmoCore built beside the tests.
class CorePeer : public QObject {
public:
    explicit CorePeer(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~CorePeer() override;

    static QString corePath();

    // Starts the core and waits until it has connected back.
    bool start(int timeoutMs = 10000);
    // One request; none when no reply came in time.
    std::optional<ActionResult> request(ActionMethod method, const json::value& data = nullptr,
                                        int timeoutMs = 10000);
    // Writes a request without waiting; the reply is collected under the returned id.
    QString send(ActionMethod method, const json::value& data = nullptr);
    std::optional<ActionResult> waitForReply(const QString& id, int timeoutMs = 10000);

    const QList<CoreEvent>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    // The first event (from now on or already collected) that satisfies the predicate.
    std::optional<CoreEvent> waitForEvent(const std::function<bool(const CoreEvent&)>& predicate,
                                          int timeoutMs = 5000);
    // Lines that were not a readable ActionResult (kept for tests of malformed output).
    const QList<QByteArray>& droppedLines() const { return m_dropped; }

    bool waitForStreamEnd(int timeoutMs = 5000);
    bool streamEnded() const { return m_streamEnded; }
    QProcess& process() { return m_process; }
    QString socketPath() const { return m_dir.filePath(QStringLiteral("core.sock")); }

private:
    void readLines();

    QTemporaryDir m_dir;
    QLocalServer m_server;
    QLocalSocket* m_socket = nullptr;
    QProcess m_process;
    QByteArray m_buffer;
    QHash<QString, ActionResult> m_replies;
    QList<CoreEvent> m_events;
    QList<QByteArray> m_dropped;
    bool m_streamEnded = false;
    int m_counter = 0;
};

} // namespace nelmo::test
