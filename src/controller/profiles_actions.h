#pragma once

// What the profile screens (the profiles page, its cards, the add and edit sheets) ask of the application
// besides reading the state: storing, deleting, ordering and downloading profiles, the core's check of a
// configuration text, the preview of a profile's effective configuration and the set-up when a sheet
// closes. The application implements it over its profile operations; tests give their own world.

#include "models/common_message.h"
#include "models/profile.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

namespace nelmo {

class ProfilesActions {
public:
    virtual ~ProfilesActions() = default;

    // Stores the profile; it becomes current when none is.
    virtual void putProfile(const Profile& profile) = 0;
    // Removes the profile and its files; see ProfileOperations::deleteProfile.
    virtual void deleteProfile(qint64 id) = 0;
    // The list becomes the stored order.
    virtual void reorder(const QList<Profile>& profiles) = 0;
    // Downloads the profile from its URL, stores it and applies it when current; a failure is passed on
    // and the stored profile stays.
    virtual QCoro::Task<void> updateProfile(Profile profile, bool showLoading) = 0;
    // The user's update of every URL profile of the list in the bounded pass; a profile for which `skip`
    // answers true is left alone. The failures in the order they happened.
    virtual QCoro::Task<QList<UpdatingMessage>> updateProfiles(QList<Profile> profiles,
                                                               std::function<bool(const Profile&)> skip) = 0;
    // A card's Sync: the update with the profiles page's busy indicator on; a failure shows in a dialog
    // and is not passed on.
    virtual QCoro::Task<void> syncProfile(Profile profile) = 0;
    // Downloads a new profile from the URL and stores it (current when none is), with the busy indicator
    // on; a failure shows in a dialog and is not passed on.
    virtual QCoro::Task<void> addProfileFromUrl(QString url) = 0;
    // The effective configuration of the profile as YAML; fails with the reason when it cannot be built.
    virtual QCoro::Task<QString> previewProfile(qint64 id) = 0;
    // The core's complaint about a configuration text; empty when it is valid. Fails when the core cannot
    // check it.
    virtual QCoro::Task<QString> checkConfig(QString text) = 0;
    // Replaces the profile's file with the bytes once the core accepted them; the profile with its new
    // update time. Fails with the core's complaint, the file left as it was.
    virtual QCoro::Task<Profile> saveProfileFile(Profile profile, QByteArray bytes) = 0;
    // Applies the current profile after the next frame when its set-up inputs changed.
    virtual void autoApplyProfile() = 0;
};

} // namespace nelmo
