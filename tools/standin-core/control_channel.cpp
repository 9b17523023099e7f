/*
 * Answers JSON commands, one per line, over a local socket. When bytes arrive, each complete line
 * is parsed, passed to the handler if it is an object, and answered with one line, so replies keep
 * the order of the commands. A partial line waits in the socket's buffer for its end.
 */
#include "control_channel.h"

#include <QLocalSocket>

namespace nelmo::standin {

ControlChannel::ControlChannel(const QString& path, Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a crashed run would make listen fail.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        qWarning("stand-in core: cannot listen on the control socket %s: %s", qPrintable(path),
                 qPrintable(m_server.errorString()));
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is drained.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

void ControlChannel::serve(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        // A blank line gets no reply.
        if (line.isEmpty()) {
            continue;
        }
        QString error;
        try {
            const json::value command = parseJson(line);
            error = command.is_object() ? m_handler(command.get_object())
                                        : QStringLiteral("a command is an object");
        } catch (const JsonError& failure) {
            error = QString::fromUtf8(failure.what());
        }
        const json::object reply =
            error.isEmpty() ? json::object{{"ok", true}} : json::object{{"error", toJsonString(error)}};
        socket->write(serializeJson(reply) + '\n');
        // The answer must leave before an "exit" command ends the program.
        socket->flush();
    }
}

} // namespace nelmo::standin
