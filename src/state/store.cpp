/*
 * Assembles the store from its base classes and then applies the seeding overrides. The helpers
 * turn the outside services into the database access and rule sources that the stored data and
 * set-up providers need.
 */
#include "state/store.h"

#include "storage/database/rules_dao.h"

namespace nelmo {

namespace {

StorageAccess storageAccess(const StoreServices& services) {
    return {services.database ? services.database : []() -> Database& { return Database::instance(); },
            services.showMessage};
}

SetupSources setupSources(StoredData& stored, StorageAccess access) {
    // The sources refer to stored, so it must outlive them; here both are parts of the same store.
    return {stored.scriptsProvider,
            [&stored](qint64 profileId) -> Provider<AsyncValue<QList<Rule>>>& {
                return stored.addedRuleStreamProvider(profileId);
            },
            [access](qint64 profileId) -> QCoro::Task<QList<Rule>> {
                const auto query = access.database().rulesDao().allAddedRules(profileId);
                auto rules = query.get();
                co_return co_await rules;
            }};
}

} // namespace

// Bases are built in the order the class lists them, whatever the order here, so ConfigState,
// default-constructed, is ready before the derived parts receive it.
Store::Store(StoreServices services, const Overrides& overrides)
    : RuntimeState(services.checkIp)
    , StoredData(storageAccess(services))
    , ProxiesViewState(*this, *this, profilesProvider)
    , NavigationLayoutState(*this, *this, profilesProvider, *this)
    , CoreFacingProviders(*this, *this, *this, *this)
    , SetupStateProviders(*this, *this, setupSources(*this, storageAccess(services))) {
    for (const Override& each : overrides) {
        each.apply(*this);
    }
}

} // namespace nelmo
