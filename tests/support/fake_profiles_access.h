#pragma once

// The stored profiles and scripts as the controller sees them, held in plain fields a test sets and
// reads.

#include "controller/profiles_access.h"

namespace nelmo::test {

class FakeProfilesAccess : public ProfilesAccess {
public:
    std::optional<Profile> profile;
    QList<Profile> putProfiles;
    QList<Profile> profileList;
    QList<Script> scriptList;

    std::optional<Profile> currentProfile() const override { return profile; }
    QCoro::Task<void> putProfile(Profile value) override {
        putProfiles.append(value);
        profile = value;
        co_return;
    }
    QList<Profile> profiles() const override { return profileList; }
    QCoro::Task<QList<Script>> scripts() override { co_return QList<Script>(scriptList); }
};

} // namespace nelmo::test
