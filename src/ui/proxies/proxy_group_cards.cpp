#include "ui/proxies/proxy_group_cards.h"

namespace nelmo {

ProxyGroupCards::ProxyGroupCards(ProxiesViewState& state, ProxyCardsModel& model)
    : m_state(state)
    , m_model(model) {}

void ProxyGroupCards::show(const Group& group) {
    if (group.name != m_groupName || group.testUrl != m_testUrl) {
        m_delays.clear();
    }
    m_groupName = group.name;
    m_testUrl = group.testUrl;

    QList<ProxyCardRow> rows;
    rows.reserve(group.all.size());
    std::unordered_map<QString, Subscription> delays;
    for (const Proxy& proxy : group.all) {
        auto& delay = m_state.getDelayProvider(DelayQuery{proxy.name, group.testUrl});
        rows.append(ProxyCardRow{proxy, m_state.getProxyDescProvider(proxy).value(), delay.value()});
        if (delays.contains(proxy.name)) {
            continue;
        }
        // A member already watched keeps its watch.
        auto kept = m_delays.extract(proxy.name);
        Subscription watch = kept ? std::move(kept.mapped()) : Subscription();
        if (!watch) {
            watch = delay.listen([this, name = proxy.name](const std::optional<int>& value) {
                m_model.setDelay(name, value);
            });
        }
        delays.emplace(proxy.name, std::move(watch));
    }
    m_delays = std::move(delays);
    m_model.setRows(rows);
    showMarks(group.name);
}

void ProxyGroupCards::showMarks(const QString& groupName) {
    auto& selected = m_state.getSelectedProxyNameProvider(groupName);
    auto& pinned = m_state.getProxyNameProvider(groupName);
    const auto update = [this, &selected, &pinned] {
        m_model.setMarks(selected.value().value_or(QString()), pinned.value().value_or(QString()));
    };
    m_selected = selected.listen([update](const std::optional<QString>&) { update(); });
    m_pinned = pinned.listen([update](const std::optional<QString>&) { update(); });
    update();
}

} // namespace nelmo
