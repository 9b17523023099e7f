/*
 * Carries out what the profile operations ask for by calling the store, the profile files, the
 * core or the controller. Store changes take effect within the call, while downloads, file
 * deletion and status changes are tasks whose failures reach whoever awaits them. The list entry
 * and the file of a profile are handled by separate calls, so removing a profile completely takes
 * both.
 */
#include "controller/store_profiles_host.h"

#include "controller/app_controller.h"
#include "core/controller/core_controller.h"
#include "profile/profile_files.h"
#include "state/store.h"

namespace nelmo {

StoreProfilesHost::StoreProfilesHost(Store& store, ProfileFiles& files, CoreController& core,
                                     AppController& controller)
    : m_store(store)
    , m_files(files)
    , m_core(core)
    , m_controller(controller) {}

QList<Profile> StoreProfilesHost::profiles() const {
    return m_store.profilesProvider.value();
}

void StoreProfilesHost::putProfile(const Profile& profile) {
    m_store.profilesProvider.put(profile);
}

// Takes the profile out of the list only; its file stays until `deleteFile` is called for it.
void StoreProfilesHost::removeProfile(qint64 id) {
    m_store.profilesProvider.del(id);
}

void StoreProfilesHost::reorderProfiles(const QList<Profile>& profiles) {
    m_store.profilesProvider.reorder(profiles);
}

std::optional<qint64> StoreProfilesHost::currentProfileId() const {
    return m_store.currentProfileIdProvider.value();
}

// nullopt leaves no profile current.
void StoreProfilesHost::setCurrentProfileId(std::optional<qint64> id) {
    m_store.currentProfileIdProvider.set(id);
}

void StoreProfilesHost::setIsUpdating(const QString& key, bool isUpdating) {
    m_store.isUpdatingProvider(key).set(isUpdating);
}

QCoro::Task<SavedProfile> StoreProfilesHost::downloadProfile(Profile profile) {
    auto downloading = m_files.update(std::move(profile));
    // If the download throws, the exception leaves here and the heap release below is skipped.
    SavedProfile saved = co_await downloading;
    // A download found unchanged is followed by no set-up, whose end would hand its buffers back.
    m_controller.releaseHeapOnceQuiet();
    co_return saved;
}

// Returns the core's reply unchanged; `shakingStore` treats a reply that is not empty as a
// complaint. The path is taken by value so that it lives as long as the request.
QCoro::Task<QString> StoreProfilesHost::deleteFile(QString path) {
    auto deleting = m_core.deleteFile(path);
    co_return co_await deleting;
}

void StoreProfilesHost::applyProfileDebounce() {
    m_controller.applyProfileDebounce();
}

void StoreProfilesHost::keepAppliedContent(const Profile& before, const Profile& after) {
    m_controller.keepAppliedContent(before, after);
}

QCoro::Task<void> StoreProfilesHost::updateStatus(bool isStart) {
    auto updating = m_controller.updateStatus(isStart);
    co_await updating;
}

} // namespace nelmo
