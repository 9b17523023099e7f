/*
 * Builds the key of a group page: profile 7 and group "Auto" give "7_proxiesTabList_Auto".
 */
#include "ui/proxies/scroll_positions.h"

namespace nelmo {

QString ScrollPositions::groupPageKey(std::optional<qint64> profileId, const QString& groupName) {
    const QString profile = profileId ? QString::number(*profileId) : QStringLiteral("null");
    return profile + QStringLiteral("_proxiesTabList_") + groupName;
}

} // namespace nelmo
