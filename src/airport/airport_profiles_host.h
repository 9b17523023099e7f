#pragma once

// What the airport's profile operations need of the application (its controller implements it; tests
// give a fake): the profile list and the current profile, the controller's profile operations, and
// the top-level view's status messages and dialogs.

#include "airport/v2_account_records.h"
#include "models/profile.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <exception>
#include <optional>

namespace nelmo {

class AirportProfilesHost {
public:
    virtual ~AirportProfilesHost() = default;

    // In their stored order.
    virtual QList<Profile> profiles() const = 0;
    virtual std::optional<qint64> currentProfileId() const = 0;
    virtual void setCurrentProfileId(qint64 id) = 0;
    // Replaces the profile with its id (or adds it) and writes it; it becomes current when none is.
    virtual void putProfile(const Profile& profile) = 0;
    // Replaces the profile with its id (or adds it) and writes it; the current profile stays.
    virtual void storeProfile(const Profile& profile) = 0;
    // Removes the profile and its files; the first remaining profile becomes current, and without one
    // the proxy stops.
    virtual void deleteProfile(qint64 id) = 0;
    // Downloads the profile again, stores it and applies it when it is current; a failure is passed on.
    virtual QCoro::Task<void> updateProfile(Profile profile, bool showLoading) = 0;
    // Downloads a new profile (checked by the core) under the profile list's busy indicator; a failure is
    // shown as a dialog titled "Add Profile" and gives none. An empty subscription (an account without a
    // usable plan, which the screens explain) gives none without a dialog.
    virtual QCoro::Task<std::optional<Profile>> addProfile(Profile profile) = 0;
    // A forced or unforced apply of the current profile after the quiet time.
    virtual void applyProfileDebounce(bool force) = 0;

    // A status message over the top-level view, while it exists.
    virtual void showMessage(const QString& text) = 0;
    // The failure in the user's words as a status message, while the top-level view exists; nothing when
    // those words are empty (a refused session).
    virtual void showFailure(std::exception_ptr failure) = 0;
    // The new-version dialog over the top-level view, while it exists; not waited for.
    virtual void showUpdateDialog(const V2AppVersionInfo& info) = 0;

    // The current profile of the list, if any.
    std::optional<Profile> currentProfile() const;
};

} // namespace nelmo
