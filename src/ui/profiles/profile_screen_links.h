#pragma once

// What the profile, override and script screens reach of the running application: the state container
// and the profile screens' actions. The application installs the links before the window's QML loads;
// tests install their own.

namespace nelmo {

class ProfilesActions;
class Store;

struct ProfileScreenLinks {
    Store& store;
    // None where only the scripts page is shown.
    ProfilesActions* actions = nullptr;

    static void install(const ProfileScreenLinks* links);
    // The installed links; throws std::logic_error while none are.
    static const ProfileScreenLinks& installed();
    // The installed actions; throws std::logic_error while none are.
    static ProfilesActions& installedActions();
};

} // namespace nelmo
