/*
 * Keeps the host's profile list, the current profile and the files on disk in step, and runs bulk
 * updates through a few coroutine lanes. Both bulk updates build a PassQueue and go through
 * runPass() and passLane() to updateProfile(); they differ in which profiles they leave out and
 * where a failure ends up. The queue has no lock: the lanes interleave only at their waits, so
 * they must all resume on the same thread.
 */
#include "controller/profile_operations.h"

#include "common/common_print.h"
#include "common/timer_source.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "net/url_redaction.h"
#include "profile/profiles_ext.h"
#include "storage/app_path.h"
#include "storage/file_ext.h"

#include <QFileInfo>
#include <vector>

namespace nelmo {

bool isAutoUpdateDue(const Profile& profile, const DateTime& now) {
    if (!profile.autoUpdate || profile.url.isEmpty()) {
        return false;
    }
    // The comparison is strict: with a last update at 10:00 and an interval of one hour, the
    // profile is not yet due at exactly 11:00, only after it.
    return !profile.lastUpdateDate ||
           profile.lastUpdateDate->addMicroseconds(profile.autoUpdateDuration.count()) < now;
}

ProfileOperations::ProfileOperations(ProfilesHost& host, const AppPath& paths)
    : m_host(host)
    , m_paths(paths) {}

void ProfileOperations::putProfile(const Profile& profile) {
    m_host.putProfile(profile);
    if (!m_host.currentProfileId()) {
        m_host.setCurrentProfileId(profile.id);
    }
}

void ProfileOperations::deleteProfile(qint64 id) {
    m_host.removeProfile(id);
    runDetached(clearEffect(id), QStringLiteral("clearEffect"));
    // With no current profile the empty optional also differs from the id, so that case ends here
    // too.
    if (m_host.currentProfileId() != id) {
        return;
    }
    // Read after the removal, so the deleted profile cannot be chosen as the new current one.
    const QList<Profile> remaining = m_host.profiles();
    if (!remaining.isEmpty()) {
        m_host.setCurrentProfileId(remaining.first().id);
        return;
    }
    m_host.setCurrentProfileId(std::nullopt);
    runDetached(m_host.updateStatus(false), QStringLiteral("updateStatus"));
}

QCoro::Task<void> ProfileOperations::clearEffect(qint64 id) {
    const QString idText = QString::number(id);
    const QString file = m_paths.getProfilePath(idText);
    if (QFileInfo::exists(file)) {
        FileSystemEntityExt::safeDelete(file);
    }
    // Named: GCC 12 destroys temporaries of a co_await expression twice.
    auto deleting = m_host.deleteFile(m_paths.getProvidersDirPath(idText));
    co_await deleting;
}

QCoro::Task<void> ProfileOperations::updateProfile(Profile profile, bool showLoading) {
    // Taken once from the profile as passed in, so that the marker is cleared under the key it was
    // set with, whatever the download changes in the saved copy.
    const QString key = ProfileExt::updatingKey(profile);
    if (showLoading) {
        m_host.setIsUpdating(key, true);
    }
    // Holds the exception until the marker is cleared, so success and failure share that one step.
    std::exception_ptr failure;
    try {
        auto downloading = m_host.downloadProfile(profile);
        const SavedProfile saved = co_await downloading;
        m_host.putProfile(saved.profile);
        // Asked after the download, because the current profile can change during the wait.
        if (m_host.currentProfileId() == saved.profile.id) {
            // One set-up per change: content the core has been given already is not given again.
            if (saved.changed) {
                m_host.applyProfileDebounce();
            } else {
                m_host.keepAppliedContent(profile, saved.profile);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    m_host.setIsUpdating(key, false);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The profile list of one pass, shared by its lanes, each profile taken once and in list order.
struct ProfileOperations::PassQueue {
    QList<Profile> profiles;
    // Asked when a profile's turn comes, not when the pass is built; an empty function skips none.
    std::function<bool(const Profile&)> skip;
    // The user's pass shows each update and collects its failures; the automatic one logs them.
    bool visible = false;
    QList<UpdatingMessage> failures;
    qsizetype next = 0;
};

QCoro::Task<void> ProfileOperations::autoUpdateProfiles() {
    auto queue = std::make_shared<PassQueue>(
        PassQueue{.profiles = m_host.profiles(), .skip = [](const Profile& profile) {
                      // The clock is read anew for each profile, so one that falls due while
                      // earlier downloads run is still taken in this pass.
                      return !isAutoUpdateDue(profile, timerSource().now());
                  }});
    auto running = runPass(std::move(queue));
    co_await running;
}

QCoro::Task<QList<UpdatingMessage>>
ProfileOperations::updateProfiles(QList<Profile> profiles, std::function<bool(const Profile&)> skip) {
    profiles.removeIf([](const Profile& profile) { return profile.url.isEmpty(); });
    // Kept here as well as in the lanes, since the failures are read from it once the pass has
    // ended.
    const auto queue = std::make_shared<PassQueue>(
        PassQueue{.profiles = std::move(profiles), .skip = std::move(skip), .visible = true});
    auto running = runPass(queue);
    co_await running;
    co_return queue->failures;
}

QCoro::Task<void> ProfileOperations::runPass(std::shared_ptr<PassQueue> queue) {
    // The lanes start at once; the pass ends with the last of them.
    std::vector<QCoro::Task<void>> lanes;
    for (int i = 0; i < autoUpdateConcurrency; ++i) {
        // A QCoro task runs as soon as it is called, up to its first wait. With six profiles, none
        // skipped, the four lanes take indexes 0 to 3 here, and the first lane to finish takes 4.
        lanes.push_back(passLane(queue));
    }
    for (auto& lane : lanes) {
        co_await lane;
    }
}

QCoro::Task<void> ProfileOperations::passLane(std::shared_ptr<PassQueue> queue) {
    while (queue->next < queue->profiles.size()) {
        // The index advances before any wait, so no other lane can take the same profile.
        const Profile profile = queue->profiles.at(queue->next++);
        if (queue->skip && queue->skip(profile)) {
            continue;
        }
        // Caught inside the loop, so that a failed profile costs the lane only that turn and it
        // goes on to the next.
        try {
            auto updating = updateProfile(profile, queue->visible);
            co_await updating;
        } catch (const std::exception& error) {
            if (queue->visible) {
                queue->failures.append(
                    {ProfileExt::realLabel(profile), describeErrorForUser(std::current_exception())});
            } else {
                commonPrint().log(redactUrls(QString::fromUtf8(error.what())), LogLevel::warning);
            }
        }
    }
}

void ProfileOperations::reorder(const QList<Profile>& profiles) {
    m_host.reorderProfiles(profiles);
}

} // namespace nelmo
