/*
 * Builds the state from the given services and applies the overrides last, in list order; a plain
 * global pointer, null until install() sets it, gives access to one store.
 */
#include "providers/store.h"

namespace nelmo {

namespace {

Store* installedStore = nullptr;

StorageAccess storageAccess(const StoreServices& services) {
    return {services.database ? services.database : [] -> Database& { return Database::instance(); },
            services.showMessage};
}

} // namespace

Store::Store(StoreServices services, const Overrides& overrides)
    : RuntimeState(services.checkIp)
    , StoredData(storageAccess(services)) {
    for (const Override& each : overrides) {
        each.apply(*this);
    }
}

Store* Store::installed() {
    return installedStore;
}

void Store::install(Store* store) {
    installedStore = store;
}

} // namespace nelmo
