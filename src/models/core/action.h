#pragma once

// One request to the core: written as a single JSON line with the keys "method", "data", "id".

#include "common/record.h"

#include <QByteArray>

namespace nelmo {

struct Action {
    ActionMethod method = ActionMethod::message;
    // The argument; null when the action takes none. Parameter records travel as their JSON text
    // (see core_params.h), plain arguments as themselves.
    json::value data;
    // "<method>#<unique id>", chosen by the sender.
    QString id;

    bool operator==(const Action&) const = default;
    static constexpr auto describe() {
        return record<Action>("Action", field("method", &Action::method), field("data", &Action::data),
                              field("id", &Action::id));
    }
};

// The bytes written to the socket: the JSON object followed by one line feed, UTF-8.
QByteArray actionLine(const Action& action);

// The 27 actions the application sends; the other 12 names are valid in replies only.
bool isSentByApplication(ActionMethod method);

} // namespace nelmo
