#pragma once

// The mixed port of the stand-in: a real HTTP proxy on 127.0.0.1 that understands CONNECT and
// absolute-URI requests and forwards them to loopback destinations only. Every proxied connection is
// tracked with its byte counts, so connections, traffic and request events are real in tests.

#include "common/json.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <vector>

namespace nelmo::standin {

class MixedProxy : public QObject {
    Q_OBJECT
public:
    // `chains` names the proxies a new connection passes through (innermost first).
    explicit MixedProxy(std::function<QList<QString>()> chains, QObject* parent = nullptr);
    ~MixedProxy() override;

    bool start(quint16 port);
    void stop();
    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    json::array connections() const;
    bool close(const QString& id);
    void closeAll();

    qint64 totalUp() const { return m_totalUp; }
    qint64 totalDown() const { return m_totalDown; }

Q_SIGNALS:
    void connectionOpened(const json::object& tracker);
    void message(const QString& level, const QString& text);

private:
    struct Tunnel;

    void accept();
    void readClient(Tunnel* tunnel);
    void open(Tunnel* tunnel, const QString& host, quint16 port, QByteArray firstBytes, bool connectMethod);
    void forwardUp(Tunnel* tunnel, const QByteArray& bytes);
    void forwardDown(Tunnel* tunnel);
    void refuse(Tunnel* tunnel, const QByteArray& status);
    void finish(Tunnel* tunnel, bool abort = false);
    json::object trackerOf(const Tunnel& tunnel) const;

    std::function<QList<QString>()> m_chains;
    QTcpServer m_server;
    std::vector<std::unique_ptr<Tunnel>> m_tunnels;
    qint64 m_nextId = 1;
    qint64 m_totalUp = 0;
    qint64 m_totalDown = 0;
};

} // namespace nelmo::standin
