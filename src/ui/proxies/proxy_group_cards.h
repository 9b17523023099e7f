#pragma once

// Keeps a ProxyCardsModel showing one group of the proxies view: its members with their descriptions,
// the group's selection and the user's pin, and, while a view watches the model, one watch per member's
// delay, so that a delay answer reaches the rows of its node alone. A model no view watches costs the
// delay answers nothing; it reads its members' delays again when a view watches it.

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
    ~ProxyGroupCards();
    ProxyGroupCards(const ProxyGroupCards&) = delete;
    ProxyGroupCards& operator=(const ProxyGroupCards&) = delete;

    // Shows the group, or its new report: rows are kept when the members are the same.
    void show(const Group& group);

private:
    void showMarks(const QString& groupName);
    void watchMembersDelays();
    // Watches the delay of every member, keeping the watches it has.
    void watchDelays();
    Derived<std::optional<int>>& delayProvider(const QString& proxyName);

    ProxiesViewState& m_state;
    ProxyCardsModel& m_model;
    CardOrder m_order;
    QString m_groupName;
    std::optional<QString> m_testUrl;
    QList<Proxy> m_members;
    Subscription m_selected;
    Subscription m_pinned;
    std::unordered_map<QString, Subscription> m_delays;
    QMetaObject::Connection m_watched;
};

} // namespace nelmo
