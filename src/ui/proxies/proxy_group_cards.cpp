/*
 * Turns a group report into card rows and keeps their delays, selection and pin current through
 * subscriptions. show() stores the group's name, test URL and members, then hands the rows and
 * marks to the model. Delay subscriptions exist only while the model is watched, so both show()
 * and the model's watchedChanged signal can create them. Delay lookups use the stored test URL,
 * which is why show() stores it before it touches a delay.
 */
#include "ui/proxies/proxy_group_cards.h"

namespace nelmo {

namespace {

// The members in the order the page shows them, each with the region it stands under.
QList<std::pair<Proxy, QString>> orderedMembers(const QList<Proxy>& members, CardOrder order) {
    QList<std::pair<Proxy, QString>> out;
    out.reserve(members.size());
    if (order == CardOrder::listed) {
        for (const Proxy& proxy : members) {
            out.append({proxy, QString()});
        }
        return out;
    }
    // The names stay parallel to members, so the indices the grouping returns address members
    // directly. With "[JP] Tokyo 01", "[US] Dallas 01" and "[JP] Osaka 02" the groups are JP {0,
    // 2} and US {1}, and the output order is 0, 2, 1.
    QList<QString> names;
    names.reserve(members.size());
    for (const Proxy& proxy : members) {
        names.append(proxy.name);
    }
    const QList<RegionGroup> regions = groupByRegion(names);
    // When no headers are due the rows carry an empty region, though they still come out in
    // grouped order.
    const bool headed = showsRegions(regions);
    for (const RegionGroup& region : regions) {
        for (const int index : region.indices) {
            out.append({members.at(index), headed ? region.key : QString()});
        }
    }
    return out;
}

} // namespace

ProxyGroupCards::ProxyGroupCards(ProxiesViewState& state, ProxyCardsModel& model, CardOrder order)
    : m_state(state)
    , m_model(model)
    , m_order(order)
    , m_watched(QObject::connect(&model, &ProxyCardsModel::watchedChanged, &model,
                                 [this] { watchMembersDelays(); })) {
    // The model may already be watched at this point, and then no signal would come to start the
    // delays.
    watchMembersDelays();
}

ProxyGroupCards::~ProxyGroupCards() {
    // The connection's context object is the model, which outlives this binding, so Qt would not
    // drop it here and the lambda would run on a dead `this`.
    QObject::disconnect(m_watched);
}

void ProxyGroupCards::show(const Group& group) {
    // watchDelays() reuses subscriptions by proxy name alone. Those made for another test URL have
    // to go first, or they would keep reporting delays of the old URL.
    if (group.name != m_groupName || group.testUrl != m_testUrl) {
        m_delays.clear();
    }
    m_groupName = group.name;
    m_testUrl = group.testUrl;
    m_members = group.all;
    const bool watched = m_model.watched();
    if (watched) {
        watchDelays();
    }

    QList<ProxyCardRow> rows;
    rows.reserve(group.all.size());
    for (const auto& [proxy, region] : orderedMembers(group.all, m_order)) {
        // Unwatched, a row keeps the delay it shows until it is watched again.
        const std::optional<int> delay =
            watched ? delayProvider(proxy.name).value() : m_model.delayOf(proxy.name);
        rows.append(ProxyCardRow{proxy, m_state.getProxyDescProvider(proxy).value(), delay, region});
    }
    m_model.setRows(rows);
    m_model.setTestUrl(group.testUrl.value_or(QString()));
    showMarks(group.name);
}

void ProxyGroupCards::watchMembersDelays() {
    if (!m_model.watched()) {
        m_delays.clear();
        return;
    }
    watchDelays();
    // A subscription reports later changes, so the values that changed while nothing watched are
    // read here once.
    m_model.readDelays([this](const QString& proxyName) { return delayProvider(proxyName).value(); });
}

void ProxyGroupCards::watchDelays() {
    std::unordered_map<QString, Subscription> delays;
    for (const Proxy& proxy : std::as_const(m_members)) {
        // A name listed twice needs one subscription, since setDelay() addresses rows by name.
        if (delays.contains(proxy.name)) {
            continue;
        }
        // Kept subscriptions move into the new map. Those of members that left the group stay
        // behind in the old map and go when it is replaced.
        auto kept = m_delays.extract(proxy.name);
        delays.emplace(proxy.name,
                       kept ? std::move(kept.mapped())
                            : delayProvider(proxy.name)
                                  .listen([this, name = proxy.name](const std::optional<int>& value) {
                                      m_model.setDelay(name, value);
                                  }));
    }
    m_delays = std::move(delays);
}

Derived<std::optional<int>>& ProxyGroupCards::delayProvider(const QString& proxyName) {
    return m_state.getDelayProvider(DelayQuery{proxyName, m_testUrl});
}

void ProxyGroupCards::showMarks(const QString& groupName) {
    auto& selected = m_state.getSelectedProxyNameProvider(groupName);
    auto& pinned = m_state.getProxyNameProvider(groupName);
    const auto update = [this, &selected, &pinned] {
        m_model.setMarks(selected.value().value_or(QString()), pinned.value().value_or(QString()));
    };
    // Assigning replaces the subscriptions of the group shown before. Either change sends both
    // marks, because the model takes them together.
    m_selected = selected.listen([update](const std::optional<QString>&) { update(); });
    m_pinned = pinned.listen([update](const std::optional<QString>&) { update(); });
    update();
}

} // namespace nelmo
