#pragma once

// What the ticket screens reach: the panel (its client and the session token) and the status messages
// at the bottom of the window. Start-up installs the application's; a test installs its own.

#include <QString>
#include <optional>

namespace nelmo {

class PanelApi;
class UserFeedback;

struct TicketLinks {
    PanelApi& api;
    UserFeedback& feedback;

    // The session token; none when there is none or it is empty.
    std::optional<QString> token() const;
    // Shows nothing for an empty text (a refused session, whose sign-out says enough).
    void showNotice(const QString& text) const;

    // The installed links; throws when none are.
    static const TicketLinks& installed();
    static void install(const TicketLinks* links);
};

} // namespace nelmo
