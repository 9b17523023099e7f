#pragma once

// The profile screens' actions as the running application carries them out: the profile operations,
// the controller's busy indicator and dialogs, the core's checks.

#include "controller/profiles_actions.h"

namespace nelmo {

class AppController;
class CoreController;
class ProfileOperations;
class ProfilesAccess;
class SettingsAccess;

class ProfilesScreenOperations : public ProfilesActions {
public:
    // Everything given must outlive the operations.
    ProfilesScreenOperations(AppController& controller, ProfileOperations& profiles,
                             const ProfilesAccess& stored, SettingsAccess& settings, CoreController& core);

    void putProfile(const Profile& profile) override;
    void deleteProfile(qint64 id) override;
    void reorder(const QList<Profile>& profiles) override;
    QCoro::Task<void> updateProfile(Profile profile, bool showLoading) override;
    QCoro::Task<QList<UpdatingMessage>> updateProfiles(QList<Profile> profiles,
                                                       std::function<bool(const Profile&)> skip) override;
    QCoro::Task<void> syncProfile(Profile profile) override;
    QCoro::Task<void> addProfileFromUrl(QString url) override;
    QCoro::Task<QString> previewProfile(qint64 id) override;
    QCoro::Task<QString> checkConfig(QString text) override;
    QCoro::Task<Profile> saveProfileFile(Profile profile, QByteArray bytes) override;
    void autoApplyProfile() override;

private:
    // Downloads the new profile and stores it as the first of the list would be.
    QCoro::Task<void> downloadNewProfile(QString url);

    AppController& m_controller;
    ProfileOperations& m_profiles;
    const ProfilesAccess& m_stored;
    SettingsAccess& m_settings;
    CoreController& m_core;
};

} // namespace nelmo
