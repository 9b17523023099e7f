#pragma once

// What the profile, override and script screens reach of the running application: the state container,
// the user feedback, and the profile screens' actions and the controller's set-up of the current profile. The
// application installs the links before the window's QML loads; tests install their own.

#include "common/json.h"

#include <QCoroTask>
#include <functional>

namespace nelmo {

class ProfilesActions;
class Store;
class UserFeedback;

struct ProfileScreenLinks {
    Store& store;
    UserFeedback& feedback;
    // None where only the scripts page is shown.
    ProfilesActions* actions = nullptr;
    // Sets the current profile up again after the next frame, when its set-up inputs changed.
    std::function<void()> applyIfChanged;
    // The configuration the set-up would write for a profile; an empty map on any failure.
    std::function<QCoro::Task<json::object>(qint64 profileId)> effectiveConfig;

    static void install(const ProfileScreenLinks* links);
    // The installed links; throws std::logic_error while none are.
    static const ProfileScreenLinks& installed();
    // The installed actions; throws std::logic_error while none are.
    static ProfilesActions& installedActions();
};

} // namespace nelmo
