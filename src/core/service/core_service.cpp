#include "core/service/core_service.h"

#include "common/common_print.h"
#include "common/ids.h"
#include "core/core_errors.h"
#include "core/event/core_event_manager.h"
#include "core/service/peer_credentials.h"
#include "core/service/unix_socket_path.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nelmo {

namespace {

using std::chrono::milliseconds;

milliseconds remaining(const QDeadlineTimer& deadline) {
    return milliseconds(std::max<qint64>(0, deadline.remainingTime()));
}

// An error reply made on this side, for a request whose own reply can no longer come or be read.
ActionResult failedReply(ActionMethod method, const QString& id, const QString& message) {
    return ActionResult{method, toJsonString(message), id, ResultType::error};
}

// Settles a launch with the empty text once the core has connected back, or with the sentence for a
// core that did not connect in time.
QCoro::Task<void> settleOnConnection(OneShot<QPointer<CoreConnection>> socketReady, OneShot<QString> settled,
                                     milliseconds limit) {
    auto waiting = socketReady.wait(limit);
    const bool connected = (co_await waiting).has_value();
    settled.resolve(
        connected
            ? QString()
            : QStringLiteral("The core did not connect within %1 s").arg(double(limit.count()) / 1000.0));
}

// Settles a launch with how the core ended, when it ends before it has connected back.
QCoro::Task<void> settleOnEnd(QPointer<CoreProcess> process, OneShot<QString> settled, milliseconds limit) {
    auto ending = process->ended().wait(limit);
    if (!(co_await ending) || !process) {
        co_return;
    }
    QString failure =
        QStringLiteral("The core ended before it connected back (%1)").arg(process->exitDescription());
    const QString output = process->lastOutput();
    if (!output.isEmpty()) {
        failure += QStringLiteral(": ") + output;
    }
    settled.resolve(failure);
}

} // namespace

CoreService::CoreService(CoreServiceOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options)) {
    if (m_options.corePath.isEmpty()) {
        m_options.corePath = QCoreApplication::applicationDirPath() + QStringLiteral("/NelmoCore");
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            attachSocket(socket);
        }
    });
    try {
        m_socketPath = m_options.socketPath.isEmpty() ? unixSocketPath() : m_options.socketPath;
        bind();
    } catch (const CoreLinkError& error) {
        m_bindError = error.message();
        m_serverReady.resolve(false);
    }
}

CoreService::~CoreService() {
    if (m_server.isListening()) {
        m_server.close();
        deleteSocketFile();
    }
}

void CoreService::bind() {
    // Owner-only socket inside an owner-only folder: only this user's processes can reach it, and the
    // peer check below narrows that to the launched core.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    for (int attempt = 0; attempt < 3; ++attempt) {
        deleteSocketFile();
        if (m_server.listen(m_socketPath)) {
            m_serverReady.resolve(true);
            return;
        }
        m_bindError = m_server.errorString();
    }
    m_bindError = QStringLiteral("Cannot open the core socket %1: %2").arg(m_socketPath, m_bindError);
    commonPrint().log(QStringLiteral("retry error: ") + m_bindError, LogLevel::error);
    m_serverReady.resolve(false);
}

void CoreService::deleteSocketFile() {
    if (QFileInfo::exists(m_socketPath)) {
        QFile::remove(m_socketPath);
    }
}

CoreEventManager& CoreService::events() const {
    return m_options.events ? *m_options.events : CoreEventManager::instance();
}

qint64 CoreService::coreProcessId() const {
    return m_coreProcess ? m_coreProcess->processId() : 0;
}

bool CoreService::isCompleted() const {
    return m_socketReady.isResolved();
}

QCoro::Task<bool> CoreService::waitConnected(milliseconds limit) {
    auto waiting = m_socketReady.wait(limit);
    const auto connection = co_await waiting;
    co_return connection.has_value();
}

void CoreService::attachSocket(QLocalSocket* socket) {
    // Only the process this service launched may speak for the core; anyone else is turned away
    // without touching the live connection.
    const std::optional<qint64> peer = peerProcessId(socket->socketDescriptor());
    const qint64 expected = coreProcessId();
    if (!peer || expected == 0 || *peer != expected) {
        commonPrint().log(QStringLiteral("Refused a connection to the core socket from process %1")
                              .arg(peer ? QString::number(*peer) : QStringLiteral("unknown")),
                          LogLevel::warning);
        socket->abort();
        socket->deleteLater();
        return;
    }
    dropConnection();
    auto* connection = new CoreConnection(
        socket, [this](ReadLine line) { handleLine(std::move(line)); }, m_options.maxLineBytes, this);
    connect(connection, &CoreConnection::misbehaved, this,
            [this, connection](const QString& reason) { connectionMisbehaved(connection, reason); });
    connect(connection, &CoreConnection::streamEnded, this,
            [this, connection] { connectionEnded(connection); });
    m_socketReady.resolve(QPointer<CoreConnection>(connection));
}

QPointer<CoreConnection> CoreService::dropConnection() {
    if (!m_socketReady.isResolved()) {
        return {};
    }
    QPointer<CoreConnection> connection = m_socketReady.value();
    m_socketReady = {};
    if (connection) {
        connection->closeForWriting();
    }
    return connection;
}

void CoreService::connectionMisbehaved(CoreConnection* connection, const QString& reason) {
    commonPrint().log(reason, LogLevel::error);
    // The connection closes after this, which raises the crash event like any lost core; until then
    // the waiting requests learn why no reply will come.
    if (m_socketReady.isResolved() && m_socketReady.value() == connection) {
        failPending(reason);
    }
}

void CoreService::connectionEnded(CoreConnection* connection) {
    // Only the end of the live connection is a crash; a connection this service dropped or replaced
    // ends quietly, so it can never take a newer link down with it.
    if (m_socketReady.isResolved() && m_socketReady.value() == connection) {
        m_socketReady = {};
        events().sendEvent(CoreEvent{CoreEventType::crash, json::string("socket done")});
    }
    connection->deleteLater();
}

void CoreService::handleLine(ReadLine line) {
    if (auto* result = std::get_if<ActionResult>(&line)) {
        handleResult(std::move(*result));
    } else {
        failUnreadableReply(std::get<UnreadableLine>(line));
    }
}

void CoreService::failUnreadableReply(const UnreadableLine& line) {
    // The line is dropped and reading goes on; a request it names fails now instead of at its time-out.
    auto pending = line.id ? m_pending.find(*line.id) : m_pending.end();
    if (pending == m_pending.end()) {
        return;
    }
    const PendingRequest request = std::move(pending->second);
    m_pending.erase(pending);
    const QString message = QStringLiteral("The core's reply to %1 could not be read: %2")
                                .arg(toStored(request.method), line.reason);
    commonPrint().log(message, LogLevel::warning);
    request.reply.resolve(failedReply(request.method, *line.id, message));
}

void CoreService::handleResult(ActionResult result) {
    if (result.isEvent()) {
        // Data that is no event object (unknown type, wrong shape) is dropped.
        if (const std::optional<CoreEvent> event = readPushedEvent(result)) {
            events().sendEvent(*event);
        }
        return;
    }
    if (!result.id) {
        return;
    }
    auto pending = m_pending.find(*result.id);
    if (pending == m_pending.end()) {
        return;
    }
    // Answered: the entry goes now, and the reply moves on to the one waiting request.
    const OneShot<std::optional<ActionResult>> reply = pending->second.reply;
    m_pending.erase(pending);
    reply.resolve(std::move(result));
}

QCoro::Task<std::optional<ActionResult>> CoreService::invoke(ActionMethod method, json::value data,
                                                             std::optional<milliseconds> timeout) {
    const milliseconds limit = timeout.value_or(m_options.timings.requestTimeout);
    const QString id = toStored(method) + u'#' + utils::id();
    const OneShot<std::optional<ActionResult>> reply;
    // Without an answer the entry stays until shortly after the time-out; an answer removes it, and its
    // cleanup with it.
    const QPointer<CoreService> self(this);
    ScheduledCall cleanup(limit + m_options.timings.cleanupDelay, [self, id] {
        if (self) {
            self->m_pending.erase(id);
        }
    });
    m_pending.emplace(id, PendingRequest{method, reply, std::move(cleanup)});
    sendMessage(actionLine(Action{method, std::move(data), id}), limit);
    auto waiting = reply.take(limit);
    std::optional<std::optional<ActionResult>> result = co_await waiting;
    co_return result ? std::move(*result) : std::nullopt;
}

QCoro::Task<void> CoreService::sendMessage(QByteArray line, milliseconds limit) {
    // Waits for a connection at most as long as the request itself waits for its reply.
    auto waiting = m_socketReady.wait(limit);
    const auto connection = co_await waiting;
    if (connection && *connection) {
        (*connection)->write(line);
    }
}

void CoreService::clearPending() {
    const auto answered = std::exchange(m_pending, {});
    for (const auto& [id, pending] : answered) {
        pending.reply.resolve(std::nullopt);
    }
}

void CoreService::failPending(const QString& reason) {
    const auto answered = std::exchange(m_pending, {});
    for (const auto& [id, pending] : answered) {
        pending.reply.resolve(failedReply(pending.method, id, reason));
    }
}

QCoro::Task<QString> CoreService::preload() {
    auto bound = m_serverReady.wait();
    co_await bound;
    if (!m_serverReady.value()) {
        // A copy: GCC 12 moves from a member named in co_return, which would leave the next caller an
        // empty text.
        const QString failure = m_bindError;
        co_return failure;
    }
    try {
        auto starting = start();
        co_await starting;
    } catch (const CoreConnectBackError& error) {
        co_return error.message();
    }
    co_return QString();
}

QCoro::Task<void> CoreService::start() {
    if (m_coreProcess) {
        auto stopping = shutdown(false);
        co_await stopping;
    }
    auto bound = m_serverReady.wait();
    co_await bound;
    if (!m_serverReady.value()) {
        throw CoreLinkError(m_bindError);
    }
    auto* process = new CoreProcess(m_options.timings.stopGrace, this);
    connect(process, &CoreProcess::output, this,
            [](const QString& text) { commonPrint().log(text, LogLevel::warning); });
    // Stored before the program runs: its connection may arrive before the start is confirmed.
    m_coreProcess = process;
    const milliseconds limit = m_options.timings.connectBackLimit;
    // Settled by whichever comes first: the connection, the program's end or the limit.
    const OneShot<QString> settled;
    settleOnConnection(m_socketReady, settled, limit);
    try {
        auto launching = process->start(m_options.corePath, {m_socketPath});
        co_await launching;
    } catch (const CoreLinkError&) {
        if (m_coreProcess == process) {
            m_coreProcess = nullptr;
        }
        process->stop();
        throw;
    }
    settleOnEnd(process, settled, limit);
    auto settling = settled.wait();
    const QString failure = (co_await settling).value_or(QString());
    if (!failure.isEmpty()) {
        if (m_coreProcess == process) {
            auto stopping = shutdown(false);
            co_await stopping;
        }
        throw CoreConnectBackError(failure);
    }
}

QCoro::Task<bool> CoreService::shutdown(bool wait) {
    if (!m_socketReady.isResolved() && !m_coreProcess) {
        co_return false;
    }
    const QPointer<CoreConnection> dropped = dropConnection();
    const OneShot<bool> streamEnded = dropped ? dropped->ended() : OneShot<bool>();
    clearPending();
    const QPointer<CoreProcess> process = std::exchange(m_coreProcess, nullptr);
    const OneShot<bool> processEnded = process ? process->ended() : OneShot<bool>();
    if (process) {
        process->stop();
    }
    if (!wait) {
        co_return true;
    }
    // Bounded: SIGKILL follows SIGTERM after the grace period, which ends the stream too; a moment more
    // is allowed for the kill to take effect before the connection is cut on this side.
    const QDeadlineTimer deadline(m_options.timings.stopGrace + milliseconds(1000));
    if (dropped) {
        auto ending = streamEnded.wait(remaining(deadline));
        co_await ending;
    }
    if (process) {
        auto ending = processEnded.wait(remaining(deadline));
        co_await ending;
    }
    if (dropped && !streamEnded.isResolved()) {
        dropped->abort();
    }
    co_return true;
}

QCoro::Task<bool> CoreService::destroy() {
    auto bound = m_serverReady.wait();
    co_await bound;
    auto stopping = shutdown(false);
    co_await stopping;
    m_server.close();
    deleteSocketFile();
    // The private folder was made for this socket alone.
    const QDir folder = QFileInfo(m_socketPath).dir();
    if (folder.dirName().startsWith(QStringLiteral("nelmo-"))) {
        QDir().rmdir(folder.path());
    }
    co_return true;
}

} // namespace nelmo
