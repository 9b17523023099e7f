/*
 * Fetches the account's subscription record and spreads it through one coroutine, fetchInto, to
 * the account notifier, the current profile and the reset-day notifier. Its two callers differ in
 * what they need and how a failure ends: applyFromApi wants a session and a current profile and
 * logs, while refresh wants only a session and shows the failure. userInfo reads a separate record
 * and publishes nothing.
 */
#include "airport/airport_quota.h"

#include "airport/airport_profiles_host.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "common/common_print.h"
#include "common/exception_text.h"
#include "l10n/app_localizations.h"
#include "net/url_redaction.h"

namespace nelmo {

AirportQuota::AirportQuota(AirportProfilesHost& host, PanelApi& api)
    : nextResetDayProvider(QStringLiteral("airportNextResetDayProvider"),
                           [] { return std::optional<qint64>(); })
    , accountProvider(QStringLiteral("airportAccountProvider"),
                      [] { return std::optional<V2SubscribeData>(); })
    , m_host(host)
    , m_api(api) {}

QCoro::Task<void> AirportQuota::fetchInto(QString token) {
    V2boardClient client(m_api);
    auto fetching = client.getSubscribe(token);
    // A failure leaves here by exception, before anything is stored, so both notifiers and the
    // profile keep their former values.
    const V2SubscribeData subscription = co_await fetching;
    accountProvider.set(subscription);
    // Looked up after the wait: a copy taken earlier could belong to a profile no longer current,
    // and putting it back would undo changes made during the fetch.
    if (std::optional<Profile> current = m_host.currentProfile()) {
        current->subscriptionInfo = subscription.toSubscriptionInfo();
        m_host.putProfile(*current);
    }
    nextResetDayProvider.set(subscription.resetDay);
}

QCoro::Task<void> AirportQuota::applyFromApi() {
    const std::optional<QString> token = m_api.session().token();
    if (!token || !m_host.currentProfile()) {
        co_return;
    }
    try {
        auto fetching = fetchInto(*token);
        co_await fetching;
    } catch (...) {
        commonPrint().log(QStringLiteral("applyV2boardQuotaFromApi: ") +
                              redactUrls(errorText(std::current_exception())),
                          LogLevel::warning);
    }
}

QCoro::Task<void> AirportQuota::refresh() {
    const std::optional<QString> token = m_api.session().token();
    if (!token) {
        co_return;
    }
    // Without a profile (an account whose plan expired) the figures still come: they say why.
    std::exception_ptr failure;
    try {
        auto fetching = fetchInto(*token);
        co_await fetching;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        m_host.showFailure(failure);
    }
}

QCoro::Task<std::optional<V2UserInfo>> AirportQuota::userInfo() {
    const std::optional<QString> token = m_api.session().token();
    if (!token) {
        co_return std::nullopt;
    }
    try {
        V2boardClient client(m_api);
        auto fetching = client.getUserInfo(*token);
        co_return co_await fetching;
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace nelmo
