/*
 * Keeps copies of the store's traffic, plan, address and detection state and derives from them
 * what the status cards read. The constructor takes each provider's present value and then listens
 * to it, so the getters have data before the first change arrives. Each listener updates its copy
 * before it emits, because QML reads the properties again on the signal. The getters work from
 * these copies, while the two actions go out through the links.
 */
#include "ui/dashboard/dashboard_status.h"

#include "common/num_ext.h"
#include "controller/run_detached.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/dashboard/dashboard_figures.h"
#include "ui/kit/locale_follow.h"
#include "ui/monitor/monitoring.h"

namespace nelmo {

namespace {

QVariantList pointsForQml(const QList<QPointF>& points) {
    QVariantList out;
    out.reserve(points.size());
    for (const QPointF& point : points) {
        out.append(point);
    }
    return out;
}

QString planUsageName(PlanUsageKind kind) {
    switch (kind) {
    case PlanUsageKind::bar:
        return QStringLiteral("bar");
    case PlanUsageKind::usedAmount:
        return QStringLiteral("usedAmount");
    case PlanUsageKind::refreshHint:
        break;
    }
    // refreshHint leaves the switch by its break, so this line serves it and any value outside the
    // enum.
    return QStringLiteral("refreshHint");
}

QCoro::Task<void> showTip(UserFeedback& feedback) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto showing = feedback.showMessage(texts.detectionTip(), false, texts.tip());
    co_await showing;
}

} // namespace

// The links are held by reference and used again by the two actions, so they must outlive this
// object.
DashboardStatus::DashboardStatus(const MonitorLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links) {
    Store& store = links.store;
    takeSamples(store.trafficsProvider.value().list());
    m_samplesWatch = store.trafficsProvider.listen([this](const FixedList<Traffic>& samples) {
        takeSamples(samples.list());
        Q_EMIT speedChanged();
    });
    m_totals = store.totalTrafficProvider.value();
    m_totalsWatch = store.totalTrafficProvider.listen([this](const Traffic& totals) {
        // Equal totals emit nothing, which spares the traffic card a needless redraw.
        if (totals != m_totals) {
            m_totals = totals;
            Q_EMIT totalsChanged();
        }
    });
    const auto planOf = [](const std::optional<Profile>& profile) {
        // No profile and a profile without figures both end as nullopt, so the getters have one
        // empty case to handle.
        return profile ? profile->subscriptionInfo : std::nullopt;
    };
    m_plan = planOf(store.currentProfileProvider.value());
    // planOf is captured by copy because the local lambda is gone once the constructor returns.
    m_planWatch = store.currentProfileProvider.listen([this, planOf](const std::optional<Profile>& profile) {
        const std::optional<SubscriptionInfo> plan = planOf(profile);
        // The profile can change in other fields; only a difference in its plan figures reaches
        // the card.
        if (plan != m_plan) {
            m_plan = plan;
            Q_EMIT planChanged();
        }
    });
    m_localIp = store.localIpProvider.value();
    m_localIpWatch = store.localIpProvider.listen([this](const std::optional<QString>& address) {
        m_localIp = address;
        Q_EMIT localIpChanged();
    });
    m_detection = store.networkDetectionProvider.value();
    m_detectionWatch = store.networkDetectionProvider.listen([this](const NetworkDetectionState& state) {
        m_detection = state;
        Q_EMIT detectionChanged();
    });
    // The used amount's words.
    onLocaleChange(this, [this] { Q_EMIT planChanged(); });
}

// Rebuilds both series from the whole list, and leaves the signal to the caller so that the
// constructor can use it too. An empty list gives a default Traffic and just the two fixed points.
void DashboardStatus::takeSamples(const QList<Traffic>& samples) {
    m_lastSample = samples.isEmpty() ? Traffic{} : samples.last();
    const SpeedSeries series = speedSeries(samples);
    m_uploadSeries = pointsForQml(series.up);
    m_downloadSeries = pointsForQml(series.down);
}

QString DashboardStatus::speedText() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return nelmo::speedText(m_lastSample);
}

QString DashboardStatus::uploadValue() const {
    return traffic(m_totals.up.toDouble()).value;
}

QString DashboardStatus::uploadUnit() const {
    return traffic(m_totals.up.toDouble()).unit;
}

QString DashboardStatus::downloadValue() const {
    return traffic(m_totals.down.toDouble()).value;
}

QString DashboardStatus::downloadUnit() const {
    return traffic(m_totals.down.toDouble()).unit;
}

QVariantList DashboardStatus::donutValues() const {
    // One byte more each, so that two empty totals still make two equal slices.
    return {m_totals.up.toDouble() + 1, m_totals.down.toDouble() + 1};
}

QString DashboardStatus::planUsage() const {
    return planUsageName(planUsageKind(m_plan));
}

double DashboardStatus::planUpload() const {
    return m_plan ? double(m_plan->upload) : 0;
}

double DashboardStatus::planDownload() const {
    return m_plan ? double(m_plan->download) : 0;
}

double DashboardStatus::planTotal() const {
    return m_plan ? double(m_plan->total) : 0;
}

double DashboardStatus::planExpire() const {
    return m_plan ? double(m_plan->expire) : 0;
}

QString DashboardStatus::usedAmount() const {
    // The sentence is put together at each read, so a new locale shows once planChanged is
    // emitted.
    return m_plan ? AppLocalizations::current().usedTrafficAmount(nelmo::usedAmount(*m_plan)) : QString();
}

QString DashboardStatus::publicIp() const {
    return m_detection.ipInfo ? m_detection.ipInfo->ip : QString();
}

QString DashboardStatus::countryFlag() const {
    return m_detection.ipInfo ? countryFlagText(m_detection.ipInfo->countryCode) : QString();
}

void DashboardStatus::refreshQuota() {
    // The link may be unset, and then the call does nothing.
    if (m_links.refreshQuota) {
        m_links.refreshQuota();
    }
}

void DashboardStatus::showDetectionTip() {
    runDetached(showTip(m_links.feedback), QStringLiteral("detectionTip"));
}

} // namespace nelmo
