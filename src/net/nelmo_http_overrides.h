#pragma once

// The route of every HTTP request of the process: while the proxy runs, through the core's mixed port,
// so that downloads and panel calls leave the way the user's other traffic does; direct while it is
// stopped, and always direct to 127.0.0.1 (the core itself, local stand-ins).
//
// Installed once at start-up as the application's proxy factory, and given to each HTTP client the
// application makes (useFor): Qt's application-wide lookup sends "localhost" and loopback addresses
// direct before it asks the factory, while a client's own factory is asked for every host. The route is
// pushed in by whoever watches the running state and the mixed port (update), and read on whatever
// thread Qt asks for a proxy.

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QString>
#include <QUrl>
#include <atomic>
#include <optional>

namespace nelmo {

class NelmoHttpOverrides : public QNetworkProxyFactory {
public:
    // The directive for a request: "DIRECT" or "PROXY localhost:<mixed port>". Logs
    // "find <host> proxy:<true|false>" (the host only: path and query may carry tokens).
    static QString handleFindProxy(const QUrl& url);

    // The proxy running state and the mixed port of the user's core configuration.
    static void update(bool isStart, int mixedPort);

    // Makes this the application's proxy factory (Qt takes ownership of it).
    static void install();
    // Gives the client its own instance, so that every request of it is routed here (the platform's HTTP
    // client with the application's proxy lookup).
    static void useFor(QNetworkAccessManager& manager);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query = QNetworkProxyQuery()) override;

private:
    // The mixed port to go through, or none for a direct connection; logs the lookup.
    static std::optional<quint16> proxyPortFor(const QString& host);

    static std::atomic<bool> s_isStart;
    static std::atomic<int> s_mixedPort;
};

} // namespace nelmo
