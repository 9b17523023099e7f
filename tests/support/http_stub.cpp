/*
 * Listens on a loopback port that the system picks and builds request addresses from it; a failed
 * listen throws, so every constructed stub has a port.
 */
#include "support/http_stub.h"

#include <QHostAddress>
#include <stdexcept>

namespace nelmo::test {

HttpStub::HttpStub()
    : m_server(std::make_unique<QHttpServer>()) {
    m_port = quint16(m_server->listen(QHostAddress::LocalHost, 0));
    if (m_port == 0) {
        throw std::runtime_error("HttpStub: could not listen on 127.0.0.1");
    }
}

HttpStub::~HttpStub() = default;

QUrl HttpStub::url(const QString& path) const {
    // The path brings its own leading slash, as nothing is put between it and the port.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

} // namespace nelmo::test
