#pragma once

// The airport's profile operations in the running application: the store's profile list and current
// profile, the controller's profile operations, downloads under the profile list's busy indicator, and
// the window's status messages and dialogs.

#include "airport/airport_profiles_host.h"

#include <functional>

namespace nelmo {

class AppController;
class ProfileOperations;
class Store;

class StoreAirportHost : public AirportProfilesHost {
public:
    using UpdateOffer = std::function<void(const V2AppVersionInfo&)>;

    // Everything given must outlive the host; `offerUpdate` shows the new-version dialog.
    StoreAirportHost(Store& store, ProfileOperations& operations, AppController& controller,
                     UpdateOffer offerUpdate);

    QList<Profile> profiles() const override;
    std::optional<qint64> currentProfileId() const override;
    void setCurrentProfileId(qint64 id) override;
    void putProfile(const Profile& profile) override;
    void storeProfile(const Profile& profile) override;
    void deleteProfile(qint64 id) override;
    QCoro::Task<void> updateProfile(Profile profile, bool showLoading) override;
    QCoro::Task<std::optional<Profile>> addProfile(Profile profile) override;
    void applyProfileDebounce(bool force) override;
    void showMessage(const QString& text) override;
    void showFailure(std::exception_ptr failure) override;
    void showUpdateDialog(const V2AppVersionInfo& info) override;

private:
    Store& m_store;
    ProfileOperations& m_operations;
    AppController& m_controller;
    UpdateOffer m_offerUpdate;
};

} // namespace nelmo
