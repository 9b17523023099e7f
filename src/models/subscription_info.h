#pragma once

// The traffic quota and expiry that a subscription server reports in its "subscription-userinfo"
// header (or the panel reports for the account's plan).

#include "common/record.h"

#include <QString>
#include <optional>

namespace nelmo {

struct SubscriptionInfo {
    qint64 upload = 0;
    qint64 download = 0;
    // 0: no quota known.
    qint64 total = 0;
    // Seconds since the Unix epoch; 0: no expiry.
    qint64 expire = 0;
    // The panel's plan id; 0 when the figures come from a download header.
    qint64 planId = 0;

    // Reads a header value such as "upload=10; download=20; total=300; expire=0". No header gives the
    // zero record; keys are case-sensitive; a value that is no 64-bit integer (decimal or 0x hex) leaves
    // its field at 0. Empty parts (a trailing ";") are skipped; a non-empty part without "=" throws
    // std::invalid_argument.
    static SubscriptionInfo formHString(const std::optional<QString>& text);

    bool operator==(const SubscriptionInfo&) const = default;
    static constexpr auto describe() {
        return record<SubscriptionInfo>(
            "SubscriptionInfo", field("upload", &SubscriptionInfo::upload),
            field("download", &SubscriptionInfo::download), field("total", &SubscriptionInfo::total),
            field("expire", &SubscriptionInfo::expire), field("planId", &SubscriptionInfo::planId));
    }
};

} // namespace nelmo
