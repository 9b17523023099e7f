#pragma once

// What the profile, override and script screens reach of the running application: the state container.
// The application installs the links before the window's QML loads; tests install their own.

namespace nelmo {

class Store;

struct ProfileScreenLinks {
    Store& store;

    static void install(const ProfileScreenLinks* links);
    // The installed links; throws std::logic_error while none are.
    static const ProfileScreenLinks& installed();
};

} // namespace nelmo
