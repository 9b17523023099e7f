/*
 * Reads the session token and passes notices on for the ticket screens, and holds the one
 * process-wide pointer by which a model made without links finds them.
 */
#include "ui/airport/tickets/ticket_links.h"

#include "airport/panel_api.h"
#include "controller/user_feedback.h"

#include <stdexcept>

namespace nelmo {

namespace {

// Not owned: the installed object has to outlive its use here. Null means none is installed.
const TicketLinks* installedTicketLinks = nullptr;

} // namespace

std::optional<QString> TicketLinks::token() const {
    std::optional<QString> token = api.session().token();
    return token && !token->isEmpty() ? token : std::nullopt;
}

void TicketLinks::showNotice(const QString& text) const {
    if (!text.isEmpty()) {
        feedback.showNotifier(text);
    }
}

const TicketLinks& TicketLinks::installed() {
    if (!installedTicketLinks) {
        throw std::logic_error("The ticket screens are made before start-up installed their links");
    }
    return *installedTicketLinks;
}

void TicketLinks::install(const TicketLinks* links) {
    installedTicketLinks = links;
}

} // namespace nelmo
