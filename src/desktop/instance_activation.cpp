#include "desktop/instance_activation.h"

#include <QDeadlineTimer>
#include <QLocalSocket>

namespace nelmo {

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
const QByteArray shownReply = QByteArrayLiteral("shown\n");

} // namespace

InstanceActivation::InstanceActivation(QObject* parent)
    : QObject(parent) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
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
        return;
    }
    if (socket->readLine() == showRequest) {
        socket->write(shownReply);
        socket->flush();
        Q_EMIT showRequested();
    }
    socket->disconnectFromServer();
}

bool InstanceActivation::requestShow(const QString& path, std::chrono::milliseconds timeout) {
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
