#pragma once

// The controller's reads and writes of the stored profiles and scripts.

#include "models/profile.h"
#include "models/script.h"

#include <QCoroTask>
#include <QList>
#include <optional>

namespace nelmo {

class ProfilesAccess {
public:
    virtual ~ProfilesAccess() = default;

    virtual std::optional<Profile> currentProfile() const = 0;
    // Stores the profile (and its database row).
    virtual QCoro::Task<void> putProfile(Profile profile) = 0;
    virtual QList<Profile> profiles() const = 0;
    // The stored scripts, once their list has been read.
    virtual QCoro::Task<QList<Script>> scripts() = 0;
};

} // namespace nelmo
