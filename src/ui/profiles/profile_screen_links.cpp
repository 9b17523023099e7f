/*
 * Keeps one process-wide pointer to the links the profile screens use, and turns reading it too
 * early into an exception.
 */
#include "ui/profiles/profile_screen_links.h"

#include <stdexcept>

namespace nelmo {

namespace {

const ProfileScreenLinks* g_profileScreenLinks = nullptr;

} // namespace

void ProfileScreenLinks::install(const ProfileScreenLinks* links) {
    // Only the pointer is kept, so the caller's object must outlive every use; installing null
    // makes installed() throw again.
    g_profileScreenLinks = links;
}

const ProfileScreenLinks& ProfileScreenLinks::installed() {
    if (!g_profileScreenLinks) {
        throw std::logic_error("the profile screens' links are not installed");
    }
    return *g_profileScreenLinks;
}

ProfilesActions& ProfileScreenLinks::installedActions() {
    ProfilesActions* actions = installed().actions;
    if (!actions) {
        throw std::logic_error("the profile screens' actions are not installed");
    }
    return *actions;
}

} // namespace nelmo
