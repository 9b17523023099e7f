#pragma once

// The account's own record (the data of GET "/user/info") and the newest application version the
// panel publishes (the data of GET "/client/app/getVersion").

#include "airport/panel_readers.h"
#include "common/record.h"

#include <QString>
#include <optional>

namespace nelmo {

struct V2UserInfo {
    qint64 id = 0;
    QString email;
    // Cents.
    qint64 balance = 0;
    qint64 commissionBalance = 0;

    bool operator==(const V2UserInfo&) const = default;
    static constexpr auto describe() {
        return record<V2UserInfo>("V2UserInfo", field("id", &V2UserInfo::id).readWith(tolerantInt),
                                  field("email", &V2UserInfo::email).readWith(textForm),
                                  field("balance", &V2UserInfo::balance).readWith(tolerantInt),
                                  field("commissionBalance", &V2UserInfo::commissionBalance)
                                      .key("commission_balance")
                                      .readWith(tolerantInt));
    }
};

struct V2AppVersionInfo {
    // As published, possibly with a leading "v".
    QString version;
    std::optional<QString> downloadUrl;

    // None when the version is missing or empty; a JsonError when a member is not a text.
    static std::optional<V2AppVersionInfo> fromPlatformJson(const json::value& value);

    bool operator==(const V2AppVersionInfo&) const = default;
    static constexpr auto describe() {
        return record<V2AppVersionInfo>("V2AppVersionInfo",
                                        field("version", &V2AppVersionInfo::version).readWith(strictText),
                                        field("downloadUrl", &V2AppVersionInfo::downloadUrl)
                                            .key("download_url")
                                            .readWith(strictOptionalText));
    }
};

} // namespace nelmo
