#pragma once

// What the profile operations need, in the running application: the store's profile list, current
// profile and busy markers, the profile files' download, the core's file deletion and the controller's
// set-up operations.

#include "controller/profile_operations.h"

namespace nelmo {

class AppController;
class CoreController;
class ProfileFiles;
class Store;

class StoreProfilesHost : public ProfilesHost {
public:
    // Everything given must outlive the host.
    StoreProfilesHost(Store& store, ProfileFiles& files, CoreController& core, AppController& controller);

    QList<Profile> profiles() const override;
    void putProfile(const Profile& profile) override;
    void removeProfile(qint64 id) override;
    void reorderProfiles(const QList<Profile>& profiles) override;
    std::optional<qint64> currentProfileId() const override;
    void setCurrentProfileId(std::optional<qint64> id) override;
    void setIsUpdating(const QString& key, bool isUpdating) override;
    QCoro::Task<SavedProfile> downloadProfile(Profile profile) override;
    QCoro::Task<QString> deleteFile(QString path) override;
    void applyProfileDebounce() override;
    void keepAppliedContent(const Profile& before, const Profile& after) override;
    QCoro::Task<void> updateStatus(bool isStart) override;

private:
    Store& m_store;
    ProfileFiles& m_files;
    CoreController& m_core;
    AppController& m_controller;
};

} // namespace nelmo
