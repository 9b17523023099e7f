/*
 * Relays HTTP traffic between clients of the local port and loopback origins, with one Tunnel for
 * each accepted client. Client bytes are collected until the request head is complete, then the
 * origin is connected, and from there bytes are copied and counted in both directions. The socket
 * handlers hold raw Tunnel pointers, so a tunnel must end through finish, which cuts those
 * handlers before it frees the tunnel. A tunnel is listed, and can be closed by id, only once its
 * origin has connected.
 */
#include "mixed_proxy.h"

#include <QUrl>
#include <algorithm>

namespace nelmo::standin {

namespace {

// 65536 bytes: a head that has grown past this without its closing blank line is answered with 431
// instead of being buffered further.
constexpr qsizetype kMaxHead = 64 * 1024;

// Only loopback destinations are reached, and no name is looked up except "localhost".
std::optional<QHostAddress> loopbackAddress(const QString& host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) {
        return QHostAddress(QHostAddress::LocalHost);
    }
    const QHostAddress address(host);
    if (address.isNull() || !address.isLoopback()) {
        return std::nullopt;
    }
    return address;
}

// "host:port" or "[v6]:port".
bool splitAuthority(const QString& authority, QString& host, quint16& port) {
    // The last colon is taken because an IPv6 host has colons of its own: "[::1]:443" gives host
    // "::1" and port 443. A missing colon, an empty host, port 0 or a port above 65535 makes the
    // result false, and the caller then ignores both outputs.
    const qsizetype colon = authority.lastIndexOf(u':');
    if (colon <= 0) {
        return false;
    }
    host = authority.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        host = host.mid(1, host.size() - 2);
    }
    bool ok = false;
    port = authority.mid(colon + 1).toUShort(&ok);
    return ok && port != 0 && !host.isEmpty();
}

// These headers concern only the hop between client and proxy. The name is compared in lower case,
// so "Proxy-Connection: keep-alive" matches too.
bool isHopHeader(const QByteArray& line) {
    const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
    return name == "proxy-connection" || name == "proxy-authorization" || name == "connection" ||
           name == "keep-alive";
}

} // namespace

// Owned by m_tunnels, while the two sockets belong to their Qt parents and are released in finish.
// The client is set from the start; upstream stays null until open accepts the destination.
struct MixedProxy::Tunnel {
    QString id;
    QTcpSocket* client = nullptr;
    QTcpSocket* upstream = nullptr;
    QByteArray head;
    bool headDone = false;
    // Set when the origin has connected. Until then id, start and chains are unset, and a failure
    // can still be answered with an HTTP status.
    bool tracked = false;
    bool connectMethod = false;
    // The name the client asked for, or empty when it gave a literal address; destination holds
    // the address in both cases.
    QString host;
    QHostAddress destination;
    quint16 destinationPort = 0;
    QList<QString> chains;
    QDateTime start;
    qint64 up = 0;
    qint64 down = 0;
};

MixedProxy::MixedProxy(std::function<QList<QString>()> chains, QObject* parent)
    : QObject(parent)
    , m_chains(std::move(chains)) {
    connect(&m_server, &QTcpServer::newConnection, this, &MixedProxy::accept);
}

// Tunnels must end while the members still exist, because the socket handlers reach into them.
MixedProxy::~MixedProxy() {
    closeAll();
}

// Starting again on the current port changes nothing. For another port only the listener is
// replaced: tunnels already open go on, and if the new port cannot be bound nothing listens any
// more.
bool MixedProxy::start(quint16 port) {
    if (m_server.isListening()) {
        if (m_server.serverPort() == port) {
            return true;
        }
        m_server.close();
    }
    const bool ok = m_server.listen(QHostAddress::LocalHost, port);
    Q_EMIT message(ok ? QStringLiteral("info") : QStringLiteral("error"),
                   ok ? QStringLiteral("Mixed(http) proxy listening at: 127.0.0.1:%1").arg(port)
                      : QStringLiteral("Start Mixed(http) server error: %1").arg(m_server.errorString()));
    return ok;
}

void MixedProxy::stop() {
    // The listener closes first, so no new client is taken in while the open tunnels are ended.
    m_server.close();
    closeAll();
}

void MixedProxy::accept() {
    // One newConnection signal may stand for several waiting clients, hence the loop.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto tunnel = std::make_unique<Tunnel>();
        tunnel->client = socket;
        // The pointer stays valid when the vector grows, since only the unique_ptr moves and not
        // the Tunnel.
        Tunnel* raw = tunnel.get();
        m_tunnels.push_back(std::move(tunnel));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { readClient(raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] { finish(raw); });
    }
}

void MixedProxy::readClient(Tunnel* tunnel) {
    if (tunnel->headDone) {
        // While the origin is still connecting, the bytes are left in the client socket; the
        // connected handler calls readClient again to fetch them.
        if (tunnel->upstream && tunnel->upstream->state() == QAbstractSocket::ConnectedState) {
            forwardUp(tunnel, tunnel->client->readAll());
        }
        return;
    }
    tunnel->head += tunnel->client->readAll();
    const qsizetype end = tunnel->head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (tunnel->head.size() > kMaxHead) {
            refuse(tunnel, "431 Request Header Fields Too Large");
        }
        return;
    }
    tunnel->headDone = true;
    QList<QByteArray> lines = tunnel->head.left(end).split('\n');
    // Whatever came after the blank line, such as the start of a body, is kept and sent behind the
    // head.
    const QByteArray rest = tunnel->head.mid(end + 4);
    for (auto& line : lines) {
        line = line.trimmed();
    }
    const QList<QByteArray> request = lines.first().split(' ');
    if (request.size() != 3) {
        // refuse frees the tunnel, so the return must follow at once here and after the other
        // refusals.
        refuse(tunnel, "400 Bad Request");
        return;
    }
    const QByteArray& method = request[0];
    const QString target = QString::fromLatin1(request[1]);
    QString host;
    quint16 port = 0;
    if (method == "CONNECT") {
        if (!splitAuthority(target, host, port)) {
            refuse(tunnel, "400 Bad Request");
            return;
        }
        open(tunnel, host, port, rest, true);
        return;
    }
    const QUrl url(target);
    if (url.scheme() != u"http" || url.host().isEmpty()) {
        refuse(tunnel, "400 Bad Request");
        return;
    }
    host = url.host();
    // A URL without a port means port 80.
    port = quint16(url.port(80));
    // The origin sees the path only, and one request per connection.
    const qsizetype pathStart = target.indexOf(u'/', target.indexOf(u"//") + 2);
    QByteArray forwarded = method + ' ' +
                           (pathStart < 0 ? QByteArray("/") : target.mid(pathStart).toLatin1()) + ' ' +
                           request[2] + "\r\n";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!isHopHeader(lines[i])) {
            forwarded += lines[i] + "\r\n";
        }
    }
    // Later client bytes are relayed unparsed, so a second request on this connection would miss
    // the rewriting above; asking the origin to close prevents that reuse.
    forwarded += "Connection: close\r\n\r\n";
    open(tunnel, host, port, forwarded + rest, false);
}

void MixedProxy::open(Tunnel* tunnel, const QString& host, quint16 port, QByteArray firstBytes,
                      bool connectMethod) {
    const auto address = loopbackAddress(host);
    if (!address) {
        Q_EMIT message(QStringLiteral("warning"),
                       QStringLiteral("[TCP] %1:%2 refused: the stand-in reaches loopback destinations only")
                           .arg(host)
                           .arg(port));
        refuse(tunnel, "403 Forbidden");
        return;
    }
    tunnel->connectMethod = connectMethod;
    tunnel->host = QHostAddress(host).isNull() ? host : QString();
    tunnel->destination = *address;
    tunnel->destinationPort = port;
    tunnel->upstream = new QTcpSocket(this);
    QTcpSocket* upstream = tunnel->upstream;
    connect(upstream, &QTcpSocket::connected, this, [this, tunnel, firstBytes] {
        // A running number padded to 12 digits: the first connection gets the id
        // 00000000-0000-4000-8000-000000000001.
        tunnel->id = QStringLiteral("00000000-0000-4000-8000-%1").arg(m_nextId++, 12, 10, QChar(u'0'));
        tunnel->start = QDateTime::currentDateTimeUtc();
        // The chain is fixed at this moment; a later change of mode or selection does not alter a
        // tunnel already open.
        tunnel->chains = m_chains();
        tunnel->tracked = true;
        // Must be written before any origin byte is relayed, as the client waits for this answer
        // before it starts its own protocol.
        if (tunnel->connectMethod) {
            tunnel->client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        }
        forwardUp(tunnel, firstBytes);
        Q_EMIT message(QStringLiteral("info"),
                       QStringLiteral("[TCP] %1:%2 --> %3:%4 match Match using %5")
                           .arg(tunnel->client->peerAddress().toString())
                           .arg(tunnel->client->peerPort())
                           .arg(tunnel->host.isEmpty() ? tunnel->destination.toString() : tunnel->host)
                           .arg(tunnel->destinationPort)
                           .arg(tunnel->chains.value(0)));
        // Emitted after the first bytes are sent, so the upload count in the event already
        // includes them.
        Q_EMIT connectionOpened(trackerOf(*tunnel));
        readClient(tunnel);
    });
    connect(upstream, &QTcpSocket::readyRead, this, [this, tunnel] { forwardDown(tunnel); });
    // The last bytes of the origin are passed on before the tunnel ends; finish without abort lets
    // them drain to the client.
    connect(upstream, &QTcpSocket::disconnected, this, [this, tunnel] {
        forwardDown(tunnel);
        finish(tunnel);
    });
    // Before the origin has connected the client can still be told 502. Afterwards the stream
    // carries the origin's own data, so a status line would corrupt it and the tunnel just ends.
    connect(upstream, &QTcpSocket::errorOccurred, this, [this, tunnel](QAbstractSocket::SocketError) {
        if (!tunnel->tracked) {
            refuse(tunnel, "502 Bad Gateway");
        } else {
            finish(tunnel);
        }
    });
    upstream->connectToHost(*address, port);
}

void MixedProxy::forwardUp(Tunnel* tunnel, const QByteArray& bytes) {
    // Each byte is counted twice: per tunnel for its tracker and in the proxy's total, which
    // outlives the tunnel.
    tunnel->up += bytes.size();
    m_totalUp += bytes.size();
    tunnel->upstream->write(bytes);
}

void MixedProxy::forwardDown(Tunnel* tunnel) {
    const QByteArray bytes = tunnel->upstream->readAll();
    tunnel->down += bytes.size();
    m_totalDown += bytes.size();
    tunnel->client->write(bytes);
}

void MixedProxy::refuse(Tunnel* tunnel, const QByteArray& status) {
    tunnel->client->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    finish(tunnel);
}

// May be called more than once for a tunnel: the pointer is only compared with those held, and an
// unknown one is ignored. With abort, unsent bytes are dropped.
void MixedProxy::finish(Tunnel* tunnel, bool abort) {
    const auto found = std::find_if(m_tunnels.begin(), m_tunnels.end(),
                                    [tunnel](const auto& held) { return held.get() == tunnel; });
    if (found == m_tunnels.end()) {
        return;
    }
    // Taken out of the list first but kept alive to the end of this function, since its sockets
    // are still needed.
    std::unique_ptr<Tunnel> owned = std::move(*found);
    m_tunnels.erase(found);
    for (QTcpSocket* socket : {owned->client, owned->upstream}) {
        if (!socket) {
            continue;
        }
        // Closing a socket can emit disconnected at once; without this cut the handler would call
        // back in with a tunnel that is going away.
        socket->disconnect(this);
        if (abort) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Pending bytes are still written before the socket closes; then it deletes itself.
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            socket->deleteLater();
        } else {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
        }
    }
}

bool MixedProxy::close(const QString& id) {
    for (const auto& tunnel : m_tunnels) {
        if (tunnel->tracked && tunnel->id == id) {
            // finish erases from the vector being walked, so the loop must not go on after it.
            finish(tunnel.get(), true);
            return true;
        }
    }
    return false;
}

void MixedProxy::closeAll() {
    // Each finish removes the last entry, which is what ends this loop.
    while (!m_tunnels.empty()) {
        finish(m_tunnels.back().get(), true);
    }
}

json::array MixedProxy::connections() const {
    json::array out;
    for (const auto& tunnel : m_tunnels) {
        if (tunnel->tracked) {
            out.push_back(trackerOf(*tunnel));
        }
    }
    return out;
}

// A snapshot of the counters at the time of the call. It reads the peer from the client socket, so
// the tunnel must not have been finished yet. Ports are given as text, byte counts as numbers.
json::object MixedProxy::trackerOf(const Tunnel& tunnel) const {
    json::array chains;
    for (const auto& name : tunnel.chains) {
        chains.emplace_back(toJsonString(name));
    }
    json::object metadata{
        {"network", "tcp"},
        {"type", tunnel.connectMethod ? "HTTPS" : "HTTP"},
        {"sourceIP", toJsonString(tunnel.client->peerAddress().toString())},
        {"destinationIP", toJsonString(tunnel.destination.toString())},
        {"sourcePort", toJsonString(QString::number(tunnel.client->peerPort()))},
        {"destinationPort", toJsonString(QString::number(tunnel.destinationPort))},
        {"host", toJsonString(tunnel.host)},
        {"dnsMode", "normal"},
        {"uid", 0},
        {"process", ""},
        {"processPath", ""},
        {"specialProxy", ""},
        {"specialRules", ""},
        {"remoteDestination", toJsonString(tunnel.destination.toString())},
        {"sourceGeoIP", json::array()},
        {"destinationGeoIP", json::array()},
        {"sourceIPASN", ""},
        {"destinationIPASN", ""},
    };
    return json::object{
        {"id", toJsonString(tunnel.id)},
        {"metadata", std::move(metadata)},
        {"upload", tunnel.up},
        {"download", tunnel.down},
        {"start", toJsonString(tunnel.start.toString(Qt::ISODateWithMs))},
        {"chains", std::move(chains)},
        {"rule", "Match"},
        {"rulePayload", ""},
    };
}

} // namespace nelmo::standin
