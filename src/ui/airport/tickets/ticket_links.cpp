#include "ui/airport/tickets/ticket_links.h"

#include "airport/panel_api.h"
#include "controller/global_state.h"

namespace nelmo {

namespace {

const TicketLinks* installedTicketLinks = nullptr;

} // namespace

std::optional<QString> TicketLinks::token() const {
    std::optional<QString> token = api.session().token();
    return token && !token->isEmpty() ? token : std::nullopt;
}

void TicketLinks::showNotice(const QString& text) const {
    if (!text.isEmpty()) {
        notify(text);
    }
}

const TicketLinks& TicketLinks::installed() {
    static const TicketLinks application{
        .api = PanelApi::instance(), .notify = [](const QString& text) { globalState().showNotifier(text); }};
    return installedTicketLinks ? *installedTicketLinks : application;
}

void TicketLinks::install(const TicketLinks* links) {
    installedTicketLinks = links;
}

} // namespace nelmo
