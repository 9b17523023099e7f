/*
 * Keeps the routes in a hash by exact path alone, so adding a path again replaces its route, even
 * under another method.
 */
#include "route_table.h"

namespace nelmo::standin_panel {

void RouteTable::add(const QString& path, QByteArray method, Access access,
                     std::function<HttpAnswer(RouteContext&)> handle) {
    m_routes.insert(path, Route{.method = std::move(method), .access = access, .handle = std::move(handle)});
}

// The pointer leads into the hash, so a later add can invalidate it.
const Route* RouteTable::find(const QString& path) const {
    const auto found = m_routes.constFind(path);
    return found == m_routes.constEnd() ? nullptr : &*found;
}

} // namespace nelmo::standin_panel
