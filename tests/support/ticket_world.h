#pragma once

// The ticket screens over a stand-in panel of their own: the panel client over it, the screens' links
// installed for the world's life with the status messages they show kept in order, and tickets of the
// demo account made to measure.

#include "support/fake_user_feedback.h"
#include "support/panel_client_world.h"
#include "support/standin_panel.h"
#include "ui/airport/tickets/ticket_links.h"

#include <QStringList>

namespace nelmo::test {

inline const QString kTicketAccount = QStringLiteral("demo@example.com");

struct TicketWorld {
    explicit TicketWorld(standin_panel::PanelData data = standin_panel::demoPanelData())
        : panel(std::move(data)) {
        TicketLinks::install(&links);
    }
    ~TicketWorld() { TicketLinks::install(nullptr); }
    TicketWorld(const TicketWorld&) = delete;
    TicketWorld& operator=(const TicketWorld&) = delete;

    void signIn() { client.api.session().setToken(panel.signIn(kTicketAccount)); }
    void signOut() { client.api.session().setToken(std::nullopt); }
    qint64 accountId() { return panel.store().findAccountByEmail(kTicketAccount)->id; }

    // A ticket of the account with `messages` alternating between the user and the support (the user
    // first); its times count up from `updatedAt`. Returns its id.
    qint64 addTicket(const QString& subject, int status, int replyStatus, qint64 updatedAt, int messages = 0,
                     const QString& text = QStringLiteral("Message")) {
        standin_panel::PanelStore& store = panel.store();
        standin_panel::Ticket ticket{.id = store.nextTicketId(),
                                     .userId = accountId(),
                                     .subject = subject,
                                     .level = 1,
                                     .status = status,
                                     .replyStatus = replyStatus,
                                     .createdAt = updatedAt,
                                     .updatedAt = updatedAt};
        for (int i = 0; i < messages; ++i) {
            ticket.messages.append({.id = store.nextTicketMessageId() + i,
                                    .ticketId = ticket.id,
                                    .userId = i % 2 == 0 ? ticket.userId : 0,
                                    .message = text + QString::number(i),
                                    .createdAt = updatedAt + i});
        }
        store.tickets.append(ticket);
        return ticket.id;
    }

    StandinPanelFixture panel;
    PanelClientWorld client{QStringList{panel.base()}};
    FakeUserFeedback feedback;
    TicketLinks links{.api = client.api, .feedback = feedback};
};

} // namespace nelmo::test
