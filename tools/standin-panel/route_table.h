#pragma once

// The panel's routes: path, method, who may call it, and the handler that makes the stock answer.

#include "http_message.h"
#include "panel_store.h"

#include <QHash>
#include <functional>

namespace nelmo::standin_panel {

struct RouteContext {
    const HttpRequest& request;
    PanelStore& store;
    QString origin;             // "http://127.0.0.1:<port>", for the addresses the panel hands out
    Account* account = nullptr; // the signed-in account, on a user route
    QString sessionToken;       // its session token, on a user route
};

enum class Access {
    guest, // anyone
    user,  // a live session token in Authorization, else 403
};

struct Route {
    QByteArray method;
    Access access = Access::guest;
    std::function<HttpAnswer(RouteContext&)> handle;
};

class RouteTable {
public:
    void add(const QString& path, QByteArray method, Access access,
             std::function<HttpAnswer(RouteContext&)> handle);
    const Route* find(const QString& path) const;

private:
    QHash<QString, Route> m_routes;
};

// The routes of a stock panel's API, under the panel's prefix.
void addPassportRoutes(RouteTable& table); // sign-in, registration, e-mail codes, password reset
void addGuestRoutes(RouteTable& table);    // probe and application version
void addUserRoutes(RouteTable& table);     // session, subscription, account, plans, invites
void addTicketRoutes(RouteTable& table);
void addOrderRoutes(RouteTable& table); // orders, checkout, payment methods
// The pages at the panel's origin: the subscription download and the payment page.
void addSiteRoutes(RouteTable& table);

} // namespace nelmo::standin_panel
