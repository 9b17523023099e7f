#pragma once

// One profile the user keeps: a Clash file under the home directory (downloaded from a subscription URL
// or saved from a local file) and the user's choices for it.

#include "common/record.h"
#include "models/subscription_info.h"

#include <QString>
#include <chrono>
#include <optional>

namespace nelmo {

struct Profile {
    qint64 id = 0;
    // May be blank; the id is shown then.
    QString label;
    // The proxy group last chosen in the proxies view.
    std::optional<QString> currentGroupName;
    // Empty for a profile saved from a local file.
    QString url;
    std::optional<DateTime> lastUpdateDate;
    std::chrono::microseconds autoUpdateDuration{0};
    std::optional<SubscriptionInfo> subscriptionInfo;
    bool autoUpdate = true;
    // Group name to the name of the proxy selected in it.
    OrderedMap<QString, QString> selectedMap;
    // Groups shown unfolded in the proxies list view.
    OrderedSet<QString> unfoldSet;
    OverwriteType overwriteType = OverwriteType::standard;
    // The script that transforms the configuration when overwriteType is script.
    std::optional<qint64> scriptId;
    // Position in the profile list, as the data-access layer wrote it.
    std::optional<int> order;

    // A new profile for a subscription URL: fresh Snowflake id, daily automatic updates.
    static Profile normal(const QString& url, const QString& label = {});

    bool operator==(const Profile&) const = default;
    static constexpr auto describe() {
        return record<Profile>(
            "Profile", field("id", &Profile::id).required(), field("label", &Profile::label),
            field("currentGroupName", &Profile::currentGroupName), field("url", &Profile::url),
            field("lastUpdateDate", &Profile::lastUpdateDate),
            field("autoUpdateDuration", &Profile::autoUpdateDuration).required(),
            field("subscriptionInfo", &Profile::subscriptionInfo), field("autoUpdate", &Profile::autoUpdate),
            field("selectedMap", &Profile::selectedMap), field("unfoldSet", &Profile::unfoldSet),
            field("overwriteType", &Profile::overwriteType), field("scriptId", &Profile::scriptId),
            field("order", &Profile::order));
    }
};

} // namespace nelmo
