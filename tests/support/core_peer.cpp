/*
 * Runs a core program as a child process and talks to it over a local socket, one JSON message per
 * line. Requests go out under fresh ids, and incoming lines are sorted into replies by id, pushed
 * events and dropped lines. The waiting methods poll those collections until something fits or
 * time runs out, so a message that arrives before its wait begins is still found. A start has to
 * succeed before requests can reach the core.
 */
#include "support/core_peer.h"

#include "models/core/action.h"
#include "support/wait.h"

namespace nelmo::test {

CorePeer::CorePeer(const QProcessEnvironment& environment) {
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Socket options take effect only when set before listening.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(socketPath());
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            // The newest connection is the link, as in the application.
            m_socket = socket;
            // Half a line left by the previous connection must not be joined to the first bytes of
            // this one.
            m_buffer.clear();
            m_streamEnded = false;
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket == m_socket) {
                    readLines();
                }
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                // A replaced socket that closes late must not mark the current stream as ended.
                if (socket == m_socket) {
                    m_streamEnded = true;
                }
            });
        }
    });
}

CorePeer::~CorePeer() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }
}

QString CorePeer::corePath() {
    const QString other = qEnvironmentVariable("NELMO_CORE_UNDER_TEST");
    return other.isEmpty() ? QStringLiteral(NELMO_BIN_DIR "/NelmoCore") : other;
}

// The limit applies to each of the two waits in turn, so a failing start can take up to twice
// timeoutMs.
bool CorePeer::start(int timeoutMs) {
    if (!m_server.isListening()) {
        return false;
    }
    m_process.start(corePath(), {socketPath()});
    return m_process.waitForStarted(timeoutMs) &&
           waitUntil([this] { return m_socket != nullptr; }, timeoutMs);
}

// Without a connection nothing is written, yet an id is still returned, and waiting on it simply
// times out.
QString CorePeer::send(ActionMethod method, const json::value& data) {
    const QString id = toStored(method) + u'#' + QString::number(++m_counter);
    if (m_socket) {
        m_socket->write(actionLine(Action{method, data, id}));
    }
    return id;
}

std::optional<ActionResult> CorePeer::waitForReply(const QString& id, int timeoutMs) {
    if (!waitUntil([&] { return m_replies.contains(id); }, timeoutMs)) {
        return std::nullopt;
    }
    // Taking the reply removes it, so a second wait for the same id finds nothing.
    return m_replies.take(id);
}

std::optional<ActionResult> CorePeer::request(ActionMethod method, const json::value& data, int timeoutMs) {
    return waitForReply(send(method, data), timeoutMs);
}

// Matching events stay collected: the same one is found again until clearEvents is called.
std::optional<CoreEvent> CorePeer::waitForEvent(const std::function<bool(const CoreEvent&)>& predicate,
                                                int timeoutMs) {
    std::optional<CoreEvent> found;
    waitUntil(
        [&] {
            for (const auto& event : std::as_const(m_events)) {
                if (predicate(event)) {
                    found = event;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool CorePeer::waitForStreamEnd(int timeoutMs) {
    return waitUntil([this] { return m_streamEnded; }, timeoutMs);
}

void CorePeer::readLines() {
    m_buffer += m_socket->readAll();
    // Lines end at a line feed, a carriage return and line feed, or a lone carriage return.
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_buffer.size(); ++i) {
        const char c = m_buffer[i];
        if (c != '\n' && c != '\r') {
            continue;
        }
        if (c == '\r' && i + 1 == m_buffer.size()) {
            break; // a line feed may still follow
        }
        // For "{a}\r\n{b}" the first line is the three bytes from 0, the line feed at 4 is skipped
        // and start becomes 5, which leaves "{b}" buffered for the next read.
        const QByteArray line = m_buffer.mid(start, i - start).trimmed();
        if (c == '\r' && m_buffer[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
        if (line.isEmpty()) {
            continue;
        }
        std::optional<ActionResult> result;
        try {
            result = readActionResult(parseJson(line));
        } catch (const JsonError&) {
        }
        if (!result) {
            m_dropped.append(line);
        } else if (result->isEvent()) {
            if (const auto event = readPushedEvent(*result)) {
                m_events.append(*event);
            } else {
                m_dropped.append(line);
            }
        } else if (result->id) {
            m_replies.insert(*result->id, *result);
        }
    }
    m_buffer.remove(0, start);
}

} // namespace nelmo::test
