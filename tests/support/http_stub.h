#pragma once

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrl>
#include <functional>
#include <memory>

namespace nelmo::test {

// A local HTTP server on 127.0.0.1 with a free port, for tests that download or call web services.
// Routes are QHttpServer routes; `url("/path")` gives the address to request.
class HttpStub {
public:
    HttpStub();
    ~HttpStub();

    QHttpServer& server() { return *m_server; }
    quint16 port() const { return m_port; }
    QUrl url(const QString& path = QStringLiteral("/")) const;

    template <class... Args>
    void route(Args&&... args) {
        m_server->route(std::forward<Args>(args)...);
    }

private:
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};

} // namespace nelmo::test
