#pragma once

// The operations that keep the profile list, the current profile and the profiles' files consistent
// (the application controller's profile concern): store, delete with its files, download again,
// update every profile that is due, reorder. What they read and change outside (the state container,
// the download, the core, the set-up) comes through ProfilesHost, which the controller implements.

#include "models/common_message.h"
#include "models/profile.h"
#include "profile/profile_files.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace nelmo {

class AppPath;

class ProfilesHost {
public:
    virtual ~ProfilesHost() = default;
    // The profile list in its stored order.
    virtual QList<Profile> profiles() const = 0;
    // Replaces the profile with its id or appends it, makes its label distinct and writes its row.
    virtual void putProfile(const Profile& profile) = 0;
    // Removes the profile from the list and its row from the database.
    virtual void removeProfile(qint64 id) = 0;
    // The list becomes the order; each profile whose order differs from its position takes it.
    virtual void reorderProfiles(const QList<Profile>& profiles) = 0;
    virtual std::optional<qint64> currentProfileId() const = 0;
    virtual void setCurrentProfileId(std::optional<qint64> id) = 0;
    // The busy marker of a visible update, by ProfileExt::updatingKey.
    virtual void setIsUpdating(const QString& key, bool isUpdating) = 0;
    // Downloads the profile from its URL, has the core check it and replaces its file; gives the profile
    // with its new quota and update time, and whether its content changed.
    virtual QCoro::Task<SavedProfile> downloadProfile(Profile profile) = 0;
    // The core's deletion of a file or folder: empty, or the core's complaint.
    virtual QCoro::Task<QString> deleteFile(QString path) = 0;
    // Applies the current profile after the quiet time when its set-up inputs changed.
    virtual void applyProfileDebounce() = 0;
    // The current profile's content is unchanged by an update from `before`: a set-up built from it
    // stands for the new update time as well.
    virtual void keepAppliedContent(const Profile& before, const Profile& after) = 0;
    // Starts or stops the proxy.
    virtual QCoro::Task<void> updateStatus(bool isStart) = 0;
};

class ProfileOperations {
public:
    // `host` and `paths` must outlive the operations.
    ProfileOperations(ProfilesHost& host, const AppPath& paths);

    // Stores the profile; it becomes current when none is.
    void putProfile(const Profile& profile);
    // Removes the profile at once; its files go and (for the last profile) the proxy stops afterwards.
    // When it was current, the first remaining profile becomes current.
    void deleteProfile(qint64 id);
    // Deletes the profile's file and asks the core to delete its provider folder.
    QCoro::Task<void> clearEffect(qint64 id);
    // Downloads the profile again, stores it and applies it when current. The busy marker is shown with
    // `showLoading` and always ends false; a failure is passed on and the stored profile stays.
    QCoro::Task<void> updateProfile(Profile profile, bool showLoading = false);
    // At most this many automatic updates download at once: a server that answers slowly holds back its
    // own profile, not the others.
    static constexpr int autoUpdateConcurrency = 4;

    // Updates every due profile, started in list order, at most autoUpdateConcurrency at once; a failure
    // is logged and the others go on. Completes when every due profile was tried.
    QCoro::Task<void> autoUpdateProfiles();
    // The user's update of every profile of the list that has a URL, in the same bounded pass, each with
    // its busy marker; a profile for which `skip` answers true when its turn comes (one already updating)
    // is left alone. Gives the failures (display label, error in the user's words) in the order they
    // happened.
    QCoro::Task<QList<UpdatingMessage>> updateProfiles(QList<Profile> profiles,
                                                       std::function<bool(const Profile&)> skip);
    void reorder(const QList<Profile>& profiles);

private:
    struct PassQueue;
    // Runs the pass's lanes and completes with the last of them.
    QCoro::Task<void> runPass(std::shared_ptr<PassQueue> queue);
    // Takes the next profile of the pass until none is left and updates it unless the pass skips it.
    QCoro::Task<void> passLane(std::shared_ptr<PassQueue> queue);

    ProfilesHost& m_host;
    const AppPath& m_paths;
};

// Whether an automatic update of the profile is due now: automatic update on, a URL, and never updated
// or last updated longer ago than its interval.
bool isAutoUpdateDue(const Profile& profile, const DateTime& now);

} // namespace nelmo
