/*
 * Turns a profile, subscription figures and a user record into the texts and numbers the account
 * screens show. The functions keep no state: the current time comes in as an argument and only the
 * interface language is read from outside. Missing figures travel as an empty optional, and each
 * function decides for itself what that means.
 */
#include "ui/airport/account/account_figures.h"

#include "common/date_time.h"
#include "l10n/app_localizations.h"

#include <algorithm>

namespace nelmo {

namespace {

// False without figures too, so a caller that must tell "no figures" from "another plan" tests the
// optional first, as noVpnDescriptionOf does.
bool isFreePlan(const std::optional<SubscriptionInfo>& info) {
    return info && info->planId == kFreePlanId;
}

} // namespace

QString accountNameOf(const std::optional<Profile>& profile) {
    if (!profile || profile->label.isEmpty()) {
        return AppLocalizations::current().unknownAccount();
    }
    return profile->label;
}

QString planLabelOf(const std::optional<SubscriptionInfo>& info) {
    return isFreePlan(info) ? AppLocalizations::current().freeAccount()
                            : AppLocalizations::current().paidPlan();
}

std::optional<ExpiryLabel> expiryLabelOf(qint64 expireSeconds, const QDateTime& now) {
    // Past the year 9999 is as good as never.
    const std::optional<DateTime> moment = DateTime::fromSecondsSinceEpoch(expireSeconds);
    // Zero seconds is the start of 1970, which could otherwise show as a plan long expired rather
    // than as no expiry.
    if (expireSeconds < 1 || !moment) {
        return std::nullopt;
    }
    const QDateTime at = moment->toQDateTime().toLocalTime();
    if (now > at) {
        return ExpiryLabel{.text = AppLocalizations::current().planExpired(), .expired = true};
    }
    return ExpiryLabel{
        .text = AppLocalizations::current().expireOn(at.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
        .expired = false};
}

QString avatarLabelOf(const std::optional<V2UserInfo>& user, const QString& accountName) {
    if (user && user->id > 0) {
        return QString::number(user->id);
    }
    return accountName.isEmpty() ? QStringLiteral("U") : accountName.left(1).toUpper();
}

TrafficFigures trafficFiguresOf(const std::optional<SubscriptionInfo>& info) {
    TrafficFigures figures;
    if (!info) {
        return figures;
    }
    figures.used = info->upload + info->download;
    figures.hasQuota = info->total > 0;
    // The test also keeps the division below from a zero total. With 30 up, 80 down and a total of
    // 100, used is 110, the ratio is held at 1.0 and remaining at 0 instead of -10.
    if (figures.hasQuota) {
        figures.ratio = std::clamp(double(figures.used) / double(info->total), 0.0, 1.0);
        figures.remaining = std::clamp(info->total - figures.used, qint64(0), info->total);
    }
    return figures;
}

std::optional<QString> resetDayTextOf(std::optional<qint64> days) {
    if (!days) {
        return std::nullopt;
    }
    return *days > 0 ? AppLocalizations::current().nextTrafficResetInDays(*days)
                     : AppLocalizations::current().nextTrafficResetToday();
}

QString noVpnDescriptionOf(const std::optional<SubscriptionInfo>& info) {
    if (!info) {
        return AppLocalizations::current().noVpnNoPlanDesc();
    }
    return isFreePlan(info) ? AppLocalizations::current().noVpnFreeUsedDesc()
                            : AppLocalizations::current().noVpnPaidExpiredDesc();
}

bool offersFreePlanOf(const std::optional<SubscriptionInfo>& info) {
    // True without figures as well, since isFreePlan is false then.
    return !isFreePlan(info);
}

} // namespace nelmo
