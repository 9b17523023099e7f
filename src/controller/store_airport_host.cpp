/*
 * Passes the airport's requests on to the store, the profile operations, the controller or the
 * notifier. Plain reads and the choice of the current profile go straight to the store, while
 * updating and deleting go through the profile operations. Adding a profile is the one request
 * with logic of its own: it downloads under a loading run and folds several outcomes into one
 * optional.
 */
#include "controller/store_airport_host.h"

#include "controller/app_controller.h"
#include "controller/error_wording.h"
#include "controller/global_state.h"
#include "controller/profile_operations.h"
#include "l10n/app_localizations.h"
#include "profile/profile_files.h"
#include "state/store.h"

namespace nelmo {

StoreAirportHost::StoreAirportHost(Store& store, ProfileOperations& operations, AppController& controller,
                                   UpdateOffer offerUpdate)
    : m_store(store)
    , m_operations(operations)
    , m_controller(controller)
    , m_offerUpdate(std::move(offerUpdate)) {}

QList<Profile> StoreAirportHost::profiles() const {
    return m_store.profilesProvider.value();
}

std::optional<qint64> StoreAirportHost::currentProfileId() const {
    return m_store.currentProfileIdProvider.value();
}

void StoreAirportHost::setCurrentProfileId(qint64 id) {
    m_store.currentProfileIdProvider.set(id);
}

void StoreAirportHost::putProfile(const Profile& profile) {
    m_operations.putProfile(profile);
}

// Writes to the store's list directly, whereas `putProfile` goes through the profile operations.
void StoreAirportHost::storeProfile(const Profile& profile) {
    m_store.profilesProvider.put(profile);
}

void StoreAirportHost::deleteProfile(qint64 id) {
    m_operations.deleteProfile(id);
}

QCoro::Task<void> StoreAirportHost::updateProfile(Profile profile, bool showLoading) {
    auto updating = m_operations.updateProfile(std::move(profile), showLoading);
    co_await updating;
}

namespace {

// Turns an empty subscription into a plain "no profile", so that the loading run around it does
// not see an error. Other exceptions still reach that run.
QCoro::Task<std::optional<Profile>> downloadUnlessEmpty(ProfileFiles& files, Profile profile) {
    try {
        auto updating = files.update(std::move(profile));
        co_return (co_await updating).profile;
    } catch (const EmptySubscriptionError&) {
        co_return std::nullopt;
    }
}

} // namespace

// Hands back the downloaded profile without putting it in the store's list itself; that is left to
// the caller.
QCoro::Task<std::optional<Profile>> StoreAirportHost::addProfile(Profile profile) {
    ProfileFiles& files = m_controller.profileFiles();
    // The lambda is no coroutine: it passes a copy of the profile to `downloadUnlessEmpty`, whose
    // own frame keeps it during the download, so nothing depends on the lambda's captures once it
    // has returned.
    auto adding = m_controller.loadingRun<std::optional<Profile>>(
        [&files, profile]() { return downloadUnlessEmpty(files, profile); }, LoadingTag::profiles, false,
        AppLocalizations::current().addProfile());
    const RunResult<std::optional<Profile>> added = co_await adding;
    // There are two layers here: the run may have no result at all, or its result may be an empty
    // optional. Both come out as nullopt.
    co_return added ? *added : std::nullopt;
}

void StoreAirportHost::applyProfileDebounce(bool force) {
    m_controller.applyProfileDebounce(force);
}

void StoreAirportHost::showMessage(const QString& text) {
    globalState().showNotifier(text);
}

void StoreAirportHost::showFailure(std::exception_ptr failure) {
    globalState().showNotifier(describeErrorForUser(failure));
}

// The callback may be empty, in which case the offer is dropped; calling an empty std::function
// would throw.
void StoreAirportHost::showUpdateDialog(const V2AppVersionInfo& info) {
    if (m_offerUpdate) {
        m_offerUpdate(info);
    }
}

} // namespace nelmo
