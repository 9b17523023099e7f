/*
 * Searches the profile list for the current id on each call and returns a copy, or none when no
 * profile matches.
 */
#include "airport/airport_profiles_host.h"

namespace nelmo {

std::optional<Profile> AirportProfilesHost::currentProfile() const {
    const std::optional<qint64> id = currentProfileId();
    if (!id) {
        return std::nullopt;
    }
    for (const Profile& profile : profiles()) {
        if (profile.id == *id) {
            return profile;
        }
    }
    return std::nullopt;
}

} // namespace nelmo
