/*
 * Runs a local HTTP server that turns each request into an answer plus the way to deliver it.
 * accept() wraps every new socket in a connection whose callback is exchange(), which resolves the
 * route, journals the request, takes a fault for its path and lets stockAnswer() run the handler
 * unless the fault stands in for it. The handlers share one store, which outlives a stop and a new
 * start. The route tables are filled in the constructor, before the server can listen.
 */
#include "standin_panel.h"

#include "panel_answers.h"

#include <QTcpSocket>
#include <stdexcept>

namespace nelmo::standin_panel {

// The port is read from m_options because the parameter has been moved from by then; this needs
// m_options to stay declared before m_port.
StandinPanel::StandinPanel(PanelData data, PanelOptions options)
    : m_options(std::move(options))
    , m_port(m_options.port)
    , m_store(std::move(data)) {
    addPassportRoutes(m_api);
    addGuestRoutes(m_api);
    addUserRoutes(m_api);
    addTicketRoutes(m_api);
    addOrderRoutes(m_api);
    addSiteRoutes(m_site);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

StandinPanel::~StandinPanel() {
    stop();
}

void StandinPanel::start() {
    if (m_server.isListening()) {
        return;
    }
    if (!m_server.listen(QHostAddress::LocalHost, m_port)) {
        throw std::runtime_error("the stand-in panel cannot listen on 127.0.0.1:" + std::to_string(m_port) +
                                 ": " + m_server.errorString().toStdString());
    }
    // With port 0 the system picks a free one. Storing it makes origin() correct and lets the next
    // start ask for the same number.
    m_port = m_server.serverPort();
}

void StandinPanel::stop() {
    m_server.close();
    // findChildren returns a list of its own, so deleting a child does not disturb the loop. The
    // delete is immediate, so these connections are gone when stop() returns.
    for (auto* connection : m_connections.findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly)) {
        connection->drop();
        delete connection;
    }
}

QString StandinPanel::origin() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString StandinPanel::base() const {
    return origin() + m_options.prefix;
}

QUrl StandinPanel::url(const QString& path) const {
    return QUrl(base() + path);
}

void StandinPanel::accept() {
    // One signal may stand for several waiting sockets, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* connection = new HttpConnection(
            socket, [this](const HttpRequest& request) { return exchange(request); }, &m_connections);
        // Deletion waits for the event loop, as the signal comes from the object that is to be
        // deleted.
        QObject::connect(connection, &HttpConnection::finished, connection, &QObject::deleteLater);
    }
}

RouteMatch StandinPanel::resolve(const QString& path) const {
    const QString& prefix = m_options.prefix;
    // The slash keeps the match to whole segments: with the prefix "/api/v1", "/api/v1/user/info"
    // becomes "/user/info", but "/api/v10/user/info" is not under it. With an empty prefix, "/sub"
    // is tried as an API path first and then found among the site routes.
    const bool underPrefix = path.startsWith(prefix + u'/');
    const QString apiPath = underPrefix ? path.mid(prefix.size()) : path;
    if (const Route* route = underPrefix ? m_api.find(apiPath) : nullptr) {
        return {.path = apiPath, .route = route};
    }
    if (const Route* route = m_site.find(path)) {
        return {.path = path, .route = route};
    }
    // An unknown path under the prefix still loses it, so the journal and the faults name it the
    // same way as a known one.
    return {.path = apiPath};
}

Exchange StandinPanel::exchange(const HttpRequest& request) {
    const RouteMatch match = resolve(request.path());
    const auto entry = m_journal.record({.arrivedAt = std::chrono::steady_clock::now(),
                                         .method = request.method,
                                         .path = match.path,
                                         .target = request.target,
                                         .query = request.query(),
                                         .headers = request.headers,
                                         .body = request.body});
    const Fault fault = m_faults.take(match.path).value_or(Fault{});
    // A fault that replaces the answer normally keeps the handler from running, so the store does
    // not change. With stillHandled the handler runs and its changes stay, and only its status and
    // body are overwritten below.
    HttpAnswer answer = !fault.replacesAnswer() || fault.stillHandled
                            ? stockAnswer(match.route, request)
                            : HttpAnswer{.headers = {{"Content-Type", "application/json"}}};
    if (fault.replacesAnswer()) {
        answer.status = fault.status.value_or(200);
        answer.body = fault.body.value_or(QByteArray());
    }
    for (const auto& [name, value] : fault.headers) {
        answer.setHeader(name, value);
    }
    // Called for every request, also one that a fault or a 404 answered, and before the answer
    // goes back to the connection.
    if (onAnswered) {
        onAnswered();
    }
    return {.answer = std::move(answer),
            .delivery = fault.delivery,
            .delay = fault.delay,
            .heldUntil = fault.heldUntil,
            .dribbleInterval = fault.dribbleInterval,
            .entry = entry};
}

HttpAnswer StandinPanel::stockAnswer(const Route* route, const HttpRequest& request) {
    if (!route) {
        return messageAnswer(404, QStringLiteral("Not Found"));
    }
    if (route->method != request.method) {
        return messageAnswer(
            405, QStringLiteral("The %1 method is not supported for this route. Supported methods: %2.")
                     .arg(QString::fromLatin1(request.method), QString::fromLatin1(route->method)));
    }
    RouteContext context{.request = request, .store = m_store, .origin = origin()};
    if (route->access == Access::user) {
        // The session token travels bare in Authorization, without a scheme word.
        context.sessionToken = QString::fromUtf8(request.header("Authorization"));
        context.account = m_store.sessionAccount(context.sessionToken);
        // Handlers of user routes rely on this check and use context.account without testing it;
        // on guest routes it stays null.
        if (!context.account) {
            return notLoggedIn(request);
        }
    }
    return route->handle(context);
}

} // namespace nelmo::standin_panel
