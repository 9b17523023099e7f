#pragma once

// A stand-in for a provider's panel: a real HTTP/1.1 server on 127.0.0.1 that answers the panel's API
// from an in-memory account store as a stock panel does, with per-route fault knobs and a journal of
// every request. It runs on the thread that creates it, on that thread's event loop.

#include "fault.h"
#include "http_connection.h"
#include "journal.h"
#include "panel_store.h"
#include "route_table.h"

#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <memory>

namespace nelmo::standin_panel {

struct PanelOptions {
    QString prefix;   // the API's path prefix ("/api/v1"); empty: the API is at the root
    quint16 port = 0; // 0: a free port, kept across a stop and a start
};

// A request's route: API paths live under the prefix, the subscription and payment pages at the origin.
struct RouteMatch {
    QString path;                 // the route path, without the prefix
    const Route* route = nullptr; // none: unknown (404)
};

class StandinPanel {
public:
    explicit StandinPanel(PanelData data = {}, PanelOptions options = {});
    ~StandinPanel();
    StandinPanel(const StandinPanel&) = delete;
    StandinPanel& operator=(const StandinPanel&) = delete;

    // Listens on 127.0.0.1; after a stop, on the same port again. Throws std::runtime_error when the
    // port cannot be had.
    void start();
    // Refuses from now on: the listener and every open connection close. Store and journal stay.
    void stop();
    bool isListening() const { return m_server.isListening(); }

    quint16 port() const { return m_port; }
    QString origin() const;              // "http://127.0.0.1:<port>"
    QString base() const;                // origin and prefix: what a client takes as the panel's address
    QUrl url(const QString& path) const; // base + path (and query)

    PanelStore& store() { return m_store; }
    // Called after each request the panel answered from its store (the program keeps its state then).
    std::function<void()> onAnswered;
    FaultBoard& faults() { return m_faults; }
    Journal& journal() { return m_journal; }

private:
    RouteMatch resolve(const QString& path) const;
    Exchange exchange(const HttpRequest& request);
    HttpAnswer stockAnswer(const Route* route, const HttpRequest& request);
    void accept();

    PanelOptions m_options;
    quint16 m_port = 0;
    PanelStore m_store;
    FaultBoard m_faults;
    Journal m_journal;
    RouteTable m_api;
    RouteTable m_site;
    QTcpServer m_server;
    QObject m_connections; // parent of the open connections
};

} // namespace nelmo::standin_panel
