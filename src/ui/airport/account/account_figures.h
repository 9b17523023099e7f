#pragma once

// What the account view, its traffic card and the no-VPN placeholder show of the account, all read from
// the current profile's figures (the panel's, copied by the quota refresh) and the panel's user record.

#include "airport/v2_account_records.h"
#include "models/profile.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace nelmo {

// The panel's free plan.
inline constexpr qint64 kFreePlanId = 3;

// The profile's label; "Unknown Account" without a profile or a label.
QString accountNameOf(const std::optional<Profile>& profile);
// "Free Account" for the free plan; "Paid Plan" otherwise, also without figures.
QString planLabelOf(const std::optional<SubscriptionInfo>& info);

struct ExpiryLabel {
    QString text;
    bool expired = false;

    bool operator==(const ExpiryLabel&) const = default;
};
// None for an expiry below 1; "Expired" once `now` is past it; else "Expires YYYY-MM-DD HH:mm" in local
// time.
std::optional<ExpiryLabel> expiryLabelOf(qint64 expireSeconds, const QDateTime& now);

// The panel's user id when it is above 0; else the name's first character in upper case, "U" for an
// empty name.
QString avatarLabelOf(const std::optional<V2UserInfo>& user, const QString& accountName);

struct TrafficFigures {
    bool hasQuota = false;
    qint64 used = 0;
    // used / total within [0, 1]; 0 without a quota.
    double ratio = 0;
    // total - used within [0, total]; 0 without a quota.
    qint64 remaining = 0;

    // The used column shows with a quota or once anything is used.
    bool showsUsed() const { return hasQuota || used > 0; }
    // Above nine tenths the bar turns red.
    bool nearlyUsedUp() const { return ratio > 0.9; }

    bool operator==(const TrafficFigures&) const = default;
};
TrafficFigures trafficFiguresOf(const std::optional<SubscriptionInfo>& info);

// "Refresh today" for 0 days, "Refresh in <n> day(s)" later; none while unknown.
std::optional<QString> resetDayTextOf(std::optional<qint64> days);

// Why the proxies page has nothing to show: no plan, the free plan used up, or an expired plan; the
// free-plan badge shows unless the plan is the free one.
QString noVpnDescriptionOf(const std::optional<SubscriptionInfo>& info);
bool offersFreePlanOf(const std::optional<SubscriptionInfo>& info);

} // namespace nelmo
