#pragma once

// One call of the panel's HTTP API as the client builds it, and the answer as it reads it. The request
// names no address: its base is chosen when it is sent (ApiEndpointResolver), and the URL is that base
// immediately followed by the path, so a base may carry a path prefix of its own.

#include "common/json.h"

#include <QList>
#include <QString>
#include <optional>
#include <string_view>
#include <utility>

namespace nelmo {

enum class PanelMethod { get, post };

struct PanelRequest {
    PanelMethod method = PanelMethod::get;
    QString path;
    // Appended percent-encoded, in this order.
    QList<std::pair<QString, QString>> query;
    // The body of a POST: exactly these members.
    json::object body;
    // The session token of a user call, sent unchanged as the whole "Authorization" header.
    std::optional<QString> authorization;
    // Set on the copy that the failover sends to another base: it is never repeated again.
    bool retried = false;
};

// A status from 200 to 299 with its body.
struct PanelAnswer {
    int status = 0;
    // The body read as JSON; a body that is not JSON is kept as a JSON text.
    json::value body;

    // The member of the body when the body is a JSON object; null otherwise (a missing member too).
    const json::value& member(std::string_view name) const;
    const json::value& data() const { return member("data"); }
};

} // namespace nelmo
