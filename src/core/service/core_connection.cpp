#include "core/service/core_connection.h"

#include <sys/socket.h>
#include <utility>

namespace nelmo {

namespace {

// What the socket reads ahead for us; beyond it the core's writes wait in the system's buffer. Small
// enough that each piece comes from the heap's free memory rather than from pages mapped afresh for it
// (and unmapped again once read), which cost the main thread more than the copying.
constexpr qint64 kSocketReadAhead = 64 * 1024;
// The most taken from the socket in one turn of the event loop: a reply of megabytes taken whole held the
// thread for tens of milliseconds, copying and growing one array; in steps like this the screens draw in
// between.
constexpr qint64 kReadStep = kSocketReadAhead;

} // namespace

CoreConnection::CoreConnection(QLocalSocket* socket, LineHandler onLine, qsizetype maxLineBytes,
                               QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_onLine(std::move(onLine))
    , m_maxLineBytes(maxLineBytes)
    , m_reader(maxLineBytes, this, [this](ReadBatch batch) { take(std::move(batch)); }) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kSocketReadAhead);
    connect(m_socket, &QLocalSocket::readyRead, this, &CoreConnection::readAvailable);
    connect(m_socket, &QLocalSocket::disconnected, this, &CoreConnection::finishReading);
    if (m_socket->state() != QLocalSocket::ConnectedState) {
        QMetaObject::invokeMethod(this, &CoreConnection::finishReading, Qt::QueuedConnection);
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
    finishReading();
}

void CoreConnection::readAvailable() {
    // While the reader is behind or lines wait to be handed on, nothing more is taken from the socket
    // (what the reader holds still comes); the next batch, or the last line handed on, brings us back.
    if (m_finishing || m_reader.isBehind() || !m_waiting.empty()) {
        return;
    }
    m_reader.push(m_socket->read(kReadStep));
    if (m_socket->bytesAvailable() > 0 && !m_readQueued) {
        m_readQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_readQueued = false;
                readAvailable();
            },
            Qt::QueuedConnection);
    }
}

void CoreConnection::finishReading() {
    if (m_finishing) {
        return;
    }
    m_finishing = true;
    if (m_socket->isOpen()) {
        m_reader.push(m_socket->readAll());
    }
    m_reader.finish();
}

void CoreConnection::take(ReadBatch batch) {
    for (ReadLine& line : batch.lines) {
        m_waiting.push_back(std::move(line));
    }
    m_overflowed = m_overflowed || batch.overflowed;
    m_streamDone = m_streamDone || batch.ended;
    // Only the queued call hands lines on, so that one turn never hands on more than its share, also
    // when several batches arrive in it.
    queueHandOn();
}

void CoreConnection::queueHandOn() {
    if (m_handOnQueued) {
        return;
    }
    m_handOnQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_handOnQueued = false;
            handOnWaiting();
        },
        Qt::QueuedConnection);
}

void CoreConnection::handOnWaiting() {
    for (qsizetype handed = 0; handed < kLinesPerTurn && !m_waiting.empty(); ++handed) {
        ReadLine line = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_onLine(std::move(line));
    }
    if (!m_waiting.empty()) {
        queueHandOn();
        return;
    }
    if (std::exchange(m_overflowed, false)) {
        Q_EMIT misbehaved(QStringLiteral("The core sent a line longer than %1 bytes; its link is closed")
                              .arg(m_maxLineBytes));
        // The rest of the overlong line cannot be told from the lines after it.
        abort();
    }
    if (std::exchange(m_streamDone, false)) {
        m_ended.resolve(true);
        Q_EMIT streamEnded();
        return;
    }
    readAvailable();
}

} // namespace nelmo
