/*
 * Reads the published version and treats an empty version text as no version at all.
 */
#include "airport/v2_account_records.h"

namespace nelmo {

std::optional<V2AppVersionInfo> V2AppVersionInfo::fromPlatformJson(const json::value& value) {
    V2AppVersionInfo info = recordFromJson<V2AppVersionInfo>(value);
    if (info.version.isEmpty()) {
        return std::nullopt;
    }
    return info;
}

} // namespace nelmo
