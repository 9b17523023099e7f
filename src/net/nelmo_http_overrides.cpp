/*
 * Decides for each request whether it goes direct or through the local mixed port. Both entry
 * points, handleFindProxy and Qt's queryProxy, ask proxyPortFor and only word its answer
 * differently. The state is static, so the instances made by install and useFor all follow the
 * latest update.
 */
#include "net/nelmo_http_overrides.h"

#include "common/common_print.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace nelmo {

std::atomic<bool> NelmoHttpOverrides::s_isStart = false;
std::atomic<int> NelmoHttpOverrides::s_mixedPort = 7890;

namespace {

void logLookup(const QString& host, bool isStart) {
    const QString line = QStringLiteral("find %1 proxy:%2").arg(host, isStart ? u"true" : u"false");
    // Qt may ask from its own threads; the log list belongs to the main thread.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        commonPrint().log(line);
    } else {
        QMetaObject::invokeMethod(
            app, [line] { commonPrint().log(line); }, Qt::QueuedConnection);
    }
}

} // namespace

std::optional<quint16> NelmoHttpOverrides::proxyPortFor(const QString& host) {
    // Returns before logging, so requests to this address leave no line. Only this exact text
    // matches; "localhost" follows the running state.
    if (host == QStringLiteral("127.0.0.1")) {
        return std::nullopt;
    }
    const bool isStart = s_isStart.load();
    const int mixedPort = s_mixedPort.load();
    logLookup(host, isStart);
    if (!isStart) {
        return std::nullopt;
    }
    return quint16(mixedPort);
}

QString NelmoHttpOverrides::handleFindProxy(const QUrl& url) {
    const std::optional<quint16> port = proxyPortFor(url.host());
    return port ? QStringLiteral("PROXY localhost:%1").arg(*port) : QStringLiteral("DIRECT");
}

void NelmoHttpOverrides::update(bool isStart, int mixedPort) {
    // The port is stored first and proxyPortFor reads the flag first, so a thread that sees the
    // proxy newly started also sees the port that belongs to it.
    s_mixedPort = mixedPort;
    s_isStart = isStart;
}

void NelmoHttpOverrides::install() {
    QNetworkProxyFactory::setApplicationProxyFactory(new NelmoHttpOverrides);
}

void NelmoHttpOverrides::useFor(QNetworkAccessManager& manager) {
    manager.setProxyFactory(new NelmoHttpOverrides);
}

QList<QNetworkProxy> NelmoHttpOverrides::queryProxy(const QNetworkProxyQuery& query) {
    const std::optional<quint16> port = proxyPortFor(query.peerHostName());
    if (!port) {
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    }
    return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("localhost"), *port)};
}

} // namespace nelmo
