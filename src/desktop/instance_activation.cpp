/*
 * Runs both ends of a one-line exchange over a local socket: the request to show the window and
 * its confirmation. On the listening side accept admits a connection into m_open, answer handles
 * its line, and drop is where each admitted one ends. requestShow is the other end and blocks,
 * needing no event loop.
 */
#include "desktop/instance_activation.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

namespace nelmo {

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownReply = QByteArrayLiteral("shown\n");

} // namespace

InstanceActivation::InstanceActivation(Limits limits, QObject* parent)
    : QObject(parent)
    , m_limits(limits) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            accept(socket);
        }
    });
}

void InstanceActivation::accept(QLocalSocket* socket) {
    if (m_open.size() >= m_limits.connections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_open.insert(socket);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    // A request's line is all that is read; more waits unread in the socket, not here.
    socket->setReadBufferSize(m_limits.lineBytes);
    // The time runs from acceptance and is not extended by arriving data. With the socket as
    // context, the timer is cancelled when the socket is deleted.
    QTimer::singleShot(m_limits.idle, socket, [this, socket] { drop(socket); });
}

void InstanceActivation::drop(QLocalSocket* socket) {
    // Counted out at once, not when deleted: a deferred deletion waits for the event loop's turn.
    if (m_open.remove(socket)) {
        // abort() can emit disconnected, which leads back here; the socket has already left
        // m_open, so that second call does nothing.
        socket->abort();
        socket->deleteLater();
    }
}

bool InstanceActivation::listen(const QString& path) {
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void InstanceActivation::close() {
    m_server.close();
}

void InstanceActivation::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        // With the limit at 64, 63 bytes without a line end still wait for more, while 64 fill the
        // read buffer and no line can complete.
        if (socket->bytesAvailable() >= m_limits.lineBytes) {
            drop(socket);
        }
        return;
    }
    if (socket->readLine() == showRequest) {
        socket->write(shownReply);
        // Sent before the signal, so the waiting launch is not held up by what the slots do.
        socket->flush();
        Q_EMIT showRequested();
    }
    socket->disconnectFromServer();
}

bool InstanceActivation::requestShow(const QString& path, std::chrono::milliseconds timeout) {
    // One deadline covers connecting, writing and reading, so the three waits together stay within
    // the timeout.
    const QDeadlineTimer deadline(timeout);
    const auto remainingMs = [&] { return int(deadline.remainingTime()); };
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs())) {
        return false;
    }
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(remainingMs())) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remainingMs())) {
            return false;
        }
    }
    return socket.readLine() == shownReply;
}

} // namespace nelmo
