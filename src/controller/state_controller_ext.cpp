// StateControllerExt: what the rest of the application reads of the state container through the
// controller, at the moment of the call.

#include "common/string_ext.h"
#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "controller/state_access.h"
#include "state/derived/proxies_view.h"

namespace nelmo {

bool AppController::isStart() const {
    return ref().isStart();
}

std::optional<Profile> AppController::currentProfile() const {
    return ref().currentProfile();
}

QList<Group> AppController::groups() const {
    return ref().groups();
}

QString AppController::ua() const {
    return takeFirstValid(ref().patchClashConfig().globalUa, {globalState().packageInfo.ua()});
}

std::optional<QString> AppController::getCurrentGroupName() const {
    const std::optional<Profile> profile = ref().currentProfile();
    return profile ? profile->currentGroupName : std::nullopt;
}

QString AppController::getRealTestUrl(const std::optional<QString>& url) const {
    return realTestUrl(url, ref().appSetting().testUrl);
}

} // namespace nelmo
