/*
 * Waits, reads the token from the current profile's address and asks the panel for a newer
 * version. `host` and `api` are held by reference across both suspensions, so they must outlive
 * the task.
 */
#include "airport/update_check.h"

#include "airport/airport_profiles_host.h"
#include "airport/v2board_client.h"
#include "common/future_ext.h"

#include <QUrl>
#include <QUrlQuery>

namespace nelmo {

std::optional<QString> subscriptionTokenOf(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    // Percent codes are decoded, so "token=a%2Bb" gives "a+b".
    const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    return token.isEmpty() ? std::nullopt : std::optional<QString>(token);
}

QCoro::Task<void> autoCheckV2boardUpdate(AirportProfilesHost& host, PanelApi& api, QString runningVersion,
                                         std::chrono::milliseconds delay) {
    auto waiting = delayFor(delay);
    co_await waiting;
    // Read after the wait, so a profile that changed meanwhile is the one used.
    const std::optional<Profile> current = host.currentProfile();
    const std::optional<QString> token = current ? subscriptionTokenOf(current->url) : std::nullopt;
    if (!token) {
        co_return;
    }
    try {
        V2boardClient client(api);
        auto checking = client.checkAppVersion(*token, runningVersion);
        const AppVersionCheck check = co_await checking;
        if (check.info) {
            host.showUpdateDialog(*check.info);
        }
    } catch (...) {
    }
}

} // namespace nelmo
