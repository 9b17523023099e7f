/*
 * Formats an upload and download pair as text through the shared number formatter.
 */
#include "models/traffic.h"

#include "common/num_ext.h"

namespace nelmo {

QString desc(const Traffic& traffic) {
    // The nelmo:: qualifier is needed because the parameter hides the function of the same name.
    return nelmo::traffic(traffic.up.toDouble()).show() + QStringLiteral(" ↑ ") +
           nelmo::traffic(traffic.down.toDouble()).show() + QStringLiteral(" ↓");
}

QString speedText(const Traffic& traffic) {
    return QStringLiteral("↑ ") + nelmo::traffic(traffic.up.toDouble()).show() + QStringLiteral("/s   ↓ ") +
           nelmo::traffic(traffic.down.toDouble()).show() + QStringLiteral("/s");
}

} // namespace nelmo
