#include "core/service/core_connection.h"

#include "core/service/strict_utf8.h"

#include <sys/socket.h>

namespace nelmo {

CoreConnection::CoreConnection(QLocalSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket) {
    m_socket->setParent(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &CoreConnection::readAvailable);
    connect(m_socket, &QLocalSocket::disconnected, this, &CoreConnection::finish);
    if (m_socket->state() != QLocalSocket::ConnectedState) {
        QMetaObject::invokeMethod(this, &CoreConnection::finish, Qt::QueuedConnection);
    } else if (m_socket->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &CoreConnection::readAvailable, Qt::QueuedConnection);
    }
}

void CoreConnection::write(const QByteArray& line) {
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->write(line);
    }
}

void CoreConnection::closeForWriting() {
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->flush();
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    }
}

void CoreConnection::abort() {
    m_socket->abort();
    finish();
}

void CoreConnection::readAvailable() {
    emitLines(m_splitter.feed(m_socket->readAll()));
}

void CoreConnection::emitLines(const QList<QByteArray>& lines) {
    for (const QByteArray& raw : lines) {
        const std::optional<QString> text = decodeUtf8Strictly(raw);
        if (!text) {
            continue;
        }
        const QString line = text->trimmed();
        if (!line.isEmpty()) {
            Q_EMIT lineReceived(line);
        }
    }
}

void CoreConnection::finish() {
    if (m_ended.isResolved()) {
        return;
    }
    emitLines(m_splitter.feed(m_socket->readAll()));
    emitLines(m_splitter.finish());
    m_ended.resolve(true);
    Q_EMIT streamEnded();
}

} // namespace nelmo
