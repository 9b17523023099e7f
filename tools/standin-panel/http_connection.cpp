/*
 * Serves one client socket: arriving bytes go to a parser, and each complete request is handed to
 * the responder, whose exchange is then held by its gate, delayed, and written whole, dribbled,
 * stalled or cut off. m_pending marks the exchange in progress; while it is set, further bytes are
 * only buffered. A completed answer leads back to answerNext(), so pipelined requests are answered
 * in order. m_closedByServer has to be set before the server ends the socket, since socketGone()
 * reads it to tell that from a client giving up.
 */
#include "http_connection.h"

#include <QTcpSocket>
#include <sys/socket.h>

namespace nelmo::standin_panel {

namespace {

HttpAnswer badRequest() {
    return {.status = 400,
            .headers = {{"Content-Type", "application/json"}},
            .body = R"({"message":"Bad Request"})"};
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, Responder respond, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_respond(std::move(respond)) {
    m_socket->setParent(this);
    // A coarse timer may fire 5 % early: a delay meant to outlast a client's time-out would not.
    m_delay.setTimerType(Qt::PreciseTimer);
    m_dribble.setTimerType(Qt::PreciseTimer);
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &HttpConnection::deliver);
    connect(&m_dribble, &QTimer::timeout, this, &HttpConnection::dribbleOneByte);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::socketGone);
}

HttpConnection::~HttpConnection() {
    // The child socket is destroyed after this object's own members, and closing it can emit
    // disconnected; cut here, the signal cannot reach socketGone() on a half-destroyed object.
    m_socket->disconnect(this);
}

void HttpConnection::drop() {
    m_closedByServer = true;
    m_delay.stop();
    m_dribble.stop();
    m_socket->abort();
}

void HttpConnection::read() {
    m_parser.feed(m_socket->readAll());
    if (!m_pending) {
        answerNext();
    }
}

void HttpConnection::answerNext() {
    std::optional<HttpRequest> request = m_parser.next();
    if (!request) {
        // Bytes that arrive after a malformed request lead here again; the flag keeps a second 400
        // from being written.
        if (m_parser.isMalformed() && !m_closedByServer) {
            m_closedByServer = true;
            m_socket->write(answerHead(badRequest(), false) + badRequest().body);
            m_socket->disconnectFromHost();
        }
        return;
    }
    m_keepAlive = request->keepsAlive();
    m_pending = m_respond(*request);
    const AnswerGate* const gate = m_pending->heldUntil.get();
    if (gate && !gate->isOpen()) {
        connect(gate, &AnswerGate::opened, this, &HttpConnection::waitDelay, Qt::SingleShotConnection);
    } else {
        waitDelay();
    }
}

void HttpConnection::waitDelay() {
    // Either side may have ended the connection while the answer was held.
    if (!m_pending || m_closedByServer) {
        return;
    }
    if (m_pending->delay.count() > 0) {
        m_delay.start(m_pending->delay);
    } else {
        deliver();
    }
}

void HttpConnection::deliver() {
    switch (m_pending->delivery) {
    case Delivery::whole:
        m_socket->write(answerHead(m_pending->answer, m_keepAlive) + m_pending->answer.body);
        completeAnswer();
        return;
    case Delivery::dribble:
        m_socket->write(answerHead(m_pending->answer, m_keepAlive));
        m_dribbled = 0;
        m_dribble.start(m_pending->dribbleInterval);
        // The first byte goes at once and the others one per tick, so a body of 3 bytes takes two
        // intervals.
        dribbleOneByte();
        return;
    // m_pending stays set, so later requests on this connection wait too, until the client leaves
    // or drop() is called.
    case Delivery::stall:
        return;
    case Delivery::close:
    case Delivery::reset:
        serverCloses(m_pending->delivery);
        return;
    }
}

void HttpConnection::dribbleOneByte() {
    const QByteArray& body = m_pending->answer.body;
    if (m_dribbled < body.size()) {
        m_socket->write(body.mid(m_dribbled, 1));
        ++m_dribbled;
    }
    // An empty body passes this test on the first call (0 == 0), so it completes without waiting
    // for a tick.
    if (m_dribbled == body.size()) {
        m_dribble.stop();
        completeAnswer();
    }
}

void HttpConnection::completeAnswer() {
    m_pending.reset();
    if (!m_keepAlive) {
        m_closedByServer = true;
        m_socket->disconnectFromHost();
        return;
    }
    // The next request may already lie in the parser, and no further readyRead would announce it.
    answerNext();
}

void HttpConnection::serverCloses(Delivery delivery) {
    m_pending.reset();
    m_closedByServer = true;
    if (delivery == Delivery::reset) {
        // A zero linger time makes close() send RST instead of FIN.
        const linger abortive{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        m_socket->abort();
    } else {
        m_socket->disconnectFromHost();
    }
}

void HttpConnection::socketGone() {
    m_delay.stop();
    m_dribble.stop();
    // A finished answer has cleared m_pending, so an idle client that disconnects marks nothing.
    if (m_pending && !m_closedByServer) {
        m_pending->entry->aborted = true;
    }
    m_pending.reset();
    Q_EMIT finished();
}

} // namespace nelmo::standin_panel
