#pragma once

// Keeps a ProxyCardsModel showing one group of the proxies view: its members with their descriptions,
// the group's selection and the user's pin, and one watch per member's delay, so that a delay answer
// reaches the rows of its node alone.

#include "state/proxies_view_state.h"
#include "ui/proxies/proxy_cards_model.h"
#include "ui/proxies/region_names.h"

#include <unordered_map>

namespace nelmo {

// How the members are ordered: as the group lists them (the list's grid), or gathered by region with
// each row naming its region (a group page of the tab style).
enum class CardOrder { listed, byRegion };

class ProxyGroupCards {
public:
    // Both must outlive the binding.
    ProxyGroupCards(ProxiesViewState& state, ProxyCardsModel& model, CardOrder order = CardOrder::listed);

    // Shows the group, or its new report: rows are kept when the members are the same.
    void show(const Group& group);

private:
    void showMarks(const QString& groupName);

    ProxiesViewState& m_state;
    ProxyCardsModel& m_model;
    CardOrder m_order;
    QString m_groupName;
    std::optional<QString> m_testUrl;
    Subscription m_selected;
    Subscription m_pinned;
    std::unordered_map<QString, Subscription> m_delays;
};

} // namespace nelmo
