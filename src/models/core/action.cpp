/*
 * Encodes an action through the record layer as newline-terminated JSON and classifies action
 * names by sender.
 */
#include "models/core/action.h"

namespace nelmo {

QByteArray actionLine(const Action& action) {
    QByteArray line = serializeJson(toJson(action));
    line.append('\n');
    return line;
}

bool isSentByApplication(ActionMethod method) {
    // Just the reply-only names are listed, so an enumerator added later counts as sent by the
    // application until it is put here.
    switch (method) {
    case ActionMethod::message:
    case ActionMethod::shutdown:
    case ActionMethod::updateExternalProvider:
    case ActionMethod::sideLoadExternalProvider:
    case ActionMethod::getCountryCode:
    case ActionMethod::setState:
    case ActionMethod::startTun:
    case ActionMethod::stopTun:
    case ActionMethod::getRunTime:
    case ActionMethod::updateDns:
    case ActionMethod::getAndroidVpnOptions:
    case ActionMethod::getCurrentProfileName:
        return false;
    default:
        return true;
    }
}

} // namespace nelmo
