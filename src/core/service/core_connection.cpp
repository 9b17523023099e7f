#include "core/service/core_connection.h"

#include "core/service/strict_utf8.h"

#include <sys/socket.h>

namespace nelmo {

CoreConnection::CoreConnection(QLocalSocket* socket, qsizetype maxLineBytes, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_splitter(maxLineBytes) {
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
    take(m_socket->readAll());
    if (m_splitter.overflowed()) {
        // The rest of the overlong line cannot be told from the lines after it.
        abort();
    }
}

void CoreConnection::take(QByteArrayView bytes) {
    const bool overflowedBefore = m_splitter.overflowed();
    emitLines(m_splitter.feed(bytes));
    if (m_splitter.overflowed() && !overflowedBefore) {
        Q_EMIT misbehaved(QStringLiteral("The core sent a line longer than %1 bytes; its link is closed")
                              .arg(m_splitter.maxLineBytes()));
    }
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
    if (m_socket->isOpen()) {
        take(m_socket->readAll());
    }
    emitLines(m_splitter.finish());
    m_ended.resolve(true);
    Q_EMIT streamEnded();
}

} // namespace nelmo
