// StateControllerExt: what the rest of the application reads of the state container through the
// controller, at the moment of the call.

#include "common/string_ext.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "state/derived/proxies_view.h"

namespace nelmo {

bool AppController::isStart() const {
    return coreRunAccess().isStart();
}

std::optional<Profile> AppController::currentProfile() const {
    return profilesAccess().currentProfile();
}

QList<Group> AppController::groups() const {
    return groupsAccess().groups();
}

QString AppController::ua() const {
    return takeFirstValid(settingsAccess().patchClashConfig().globalUa, {globalState().packageInfo.ua()});
}

std::optional<QString> AppController::getCurrentGroupName() const {
    const std::optional<Profile> profile = profilesAccess().currentProfile();
    return profile ? profile->currentGroupName : std::nullopt;
}

QString AppController::getRealTestUrl(const std::optional<QString>& url) const {
    return realTestUrl(url, settingsAccess().appSetting().testUrl);
}

} // namespace nelmo
