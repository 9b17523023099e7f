/*
 * Logs each connectivity report, starts a detached local address lookup, and asks for a public-IP
 * check when VPN presence matches the previous report.
 */
#include "controller/connectivity_handler.h"

#include "common/common_print.h"
#include "common/value_codec.h"
#include "controller/app_controller.h"
#include "controller/run_detached.h"

namespace nelmo {

void ConnectivityHandler::onChanged(const QList<ConnectivityResult>& kinds) {
    commonPrint().log(QStringLiteral("connectivityChanged ") + toText(kinds));
    runDetached(m_controller.updateLocalIp(), QStringLiteral("updateLocalIp"));
    const bool isVpn = kinds.contains(ConnectivityResult::vpn);
    // m_preIsVpn starts false, so a first report that already contains a VPN skips the check.
    if (isVpn == m_preIsVpn) {
        m_controller.addCheckIp();
    }
    m_preIsVpn = isVpn;
}

} // namespace nelmo
