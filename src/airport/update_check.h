#pragma once

// The silent update check after a sign-in or a restored session: a little later it asks the panel,
// with the subscription token of the current profile's address, for the newest application version,
// and offers the download only when that version is newer. Missing token, errors and an up-to-date
// application show nothing.

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <optional>

namespace nelmo {

class AirportProfilesHost;
class PanelApi;

// The query parameter "token" of a subscription address; none when the address does not parse or has
// no or an empty token.
std::optional<QString> subscriptionTokenOf(const QString& address);

// Never fails. `runningVersion` is the application's version label.
QCoro::Task<void> autoCheckV2boardUpdate(AirportProfilesHost& host, PanelApi& api, QString runningVersion,
                                         std::chrono::milliseconds delay = std::chrono::seconds(2));

} // namespace nelmo
