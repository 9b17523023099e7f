#pragma once

// What the ticket screens reach: the panel (its client and the session token) and the status messages
// at the bottom of the window. The application's are the process's panel and status queue; a test
// installs its own.

#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

class PanelApi;

struct TicketLinks {
    PanelApi& api;
    std::function<void(const QString&)> notify;

    // The session token; none when there is none or it is empty.
    std::optional<QString> token() const;
    // Shows nothing for an empty text (a refused session, whose sign-out says enough).
    void showNotice(const QString& text) const;

    // The installed links, else the application's.
    static const TicketLinks& installed();
    static void install(const TicketLinks* links);
};

} // namespace nelmo
