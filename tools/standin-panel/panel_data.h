#pragma once

// Everything a stand-in panel is seeded with: the form of a scenario file, also filled from C++.

#include "panel_records.h"

namespace nelmo::standin_panel {

struct PanelData {
    QList<Account> accounts;
    Account registration; // the plan and figures a newly registered account starts with
    QList<Plan> plans;
    QList<Order> orders;
    QList<Ticket> tickets;
    QList<Invites> invites;
    QList<PaymentMethod> paymentMethods;
    AppVersion appVersion;
    SubscriptionFile subscription;

    bool operator==(const PanelData&) const = default;
    static constexpr auto describe() {
        return record<PanelData>("PanelData", field("accounts", &PanelData::accounts),
                                 field("registration", &PanelData::registration),
                                 field("plans", &PanelData::plans), field("orders", &PanelData::orders),
                                 field("tickets", &PanelData::tickets), field("invites", &PanelData::invites),
                                 field("paymentMethods", &PanelData::paymentMethods).key("payment_methods"),
                                 field("appVersion", &PanelData::appVersion).key("app_version"),
                                 field("subscription", &PanelData::subscription));
    }
};

// Reads a scenario file (a path or a resource ":/..."); throws std::runtime_error naming the file and
// what is wrong in it.
PanelData readScenarioFile(const QString& path);

// The demo dataset built into the program (scenarios/demo.json).
PanelData demoPanelData();

} // namespace nelmo::standin_panel
