/*
 * Forwards the profile screens' actions to the objects that do the work. Storing, deleting,
 * reordering and updating go straight to the profile operations, so an update's failure reaches
 * the caller; syncing and adding by URL run inside the controller's loadingRun under the profiles
 * tag. Previewing is a chain: set-up state, effective configuration, then YAML text. The object
 * holds only references, and its coroutines use them after suspending, so it must outlive every
 * task it has started.
 */
#include "controller/profiles_screen_operations.h"

#include "common/background_task.h"
#include "controller/app_controller.h"
#include "controller/profile_operations.h"
#include "controller/profiles_access.h"
#include "controller/settings_access.h"
#include "core/controller/core_controller.h"
#include "profile/profiles_ext.h"
#include "profile/yaml.h"

namespace nelmo {

ProfilesScreenOperations::ProfilesScreenOperations(AppController& controller, ProfileOperations& profiles,
                                                   const ProfilesAccess& stored, SettingsAccess& settings,
                                                   CoreController& core)
    : m_controller(controller)
    , m_profiles(profiles)
    , m_stored(stored)
    , m_settings(settings)
    , m_core(core) {}

void ProfilesScreenOperations::putProfile(const Profile& profile) {
    m_profiles.putProfile(profile);
}

void ProfilesScreenOperations::deleteProfile(qint64 id) {
    m_profiles.deleteProfile(id);
}

void ProfilesScreenOperations::reorder(const QList<Profile>& profiles) {
    m_profiles.reorder(profiles);
}

QCoro::Task<void> ProfilesScreenOperations::updateProfile(Profile profile, bool showLoading) {
    auto updating = m_profiles.updateProfile(std::move(profile), showLoading);
    co_await updating;
}

QCoro::Task<QList<UpdatingMessage>>
ProfilesScreenOperations::updateProfiles(QList<Profile> profiles, std::function<bool(const Profile&)> skip) {
    auto updating = m_profiles.updateProfiles(std::move(profiles), std::move(skip));
    co_return co_await updating;
}

QCoro::Task<void> ProfilesScreenOperations::syncProfile(Profile profile) {
    auto running = m_controller.loadingRun<void>(
        [this, profile]() { return m_profiles.updateProfile(profile, true); }, LoadingTag::profiles);
    co_await running;
}

QCoro::Task<void> ProfilesScreenOperations::addProfileFromUrl(QString url) {
    auto running = m_controller.loadingRun<void>([this, url]() { return downloadNewProfile(url); },
                                                 LoadingTag::profiles);
    co_await running;
}

QCoro::Task<void> ProfilesScreenOperations::downloadNewProfile(QString url) {
    // The local profile keeps the values it had before the download, so the stored one is looked
    // up again by this id. If the update throws, the lookup is never reached; if the id is not in
    // the list, nothing is stored a second time.
    const Profile profile = Profile::normal(url);
    auto updating = m_profiles.updateProfile(profile, true);
    co_await updating;
    // Stored by the update; stored once more through the operation that makes a first profile current.
    if (const std::optional<Profile> stored = ProfilesExt::getProfile(m_stored.profiles(), profile.id)) {
        m_profiles.putProfile(*stored);
    }
}

QCoro::Task<QString> ProfilesScreenOperations::previewProfile(qint64 id) {
    // The id may belong to a profile other than the current one; the patch is the current one
    // either way.
    auto reading = m_settings.setupState(id);
    SetupState setupState = co_await reading;
    auto building = m_controller.getProfile(m_settings.patchClashConfig(), std::move(setupState));
    json::object config = co_await building;
    // Encoding runs in the background, and the closure owns the configuration, so nothing is
    // shared with this coroutine while it is suspended.
    auto encoding =
        runInBackground([config = std::move(config)] { return Yaml::encode(json::value(config)); });
    co_return co_await encoding;
}

QCoro::Task<QString> ProfilesScreenOperations::checkConfig(QString text) {
    auto checking = m_core.validateConfigWithData(text);
    co_return co_await checking;
}

QCoro::Task<Profile> ProfilesScreenOperations::saveProfileFile(Profile profile, QByteArray bytes) {
    auto saving = m_controller.profileFiles().saveFile(std::move(profile), std::move(bytes));
    co_return co_await saving;
}

void ProfilesScreenOperations::autoApplyProfile() {
    m_controller.autoApplyProfile();
}

} // namespace nelmo
