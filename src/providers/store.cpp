#include "providers/store.h"

namespace nelmo {

namespace {
Store* installedStore = nullptr;
}

Store::Store(StoreServices services, const Overrides& overrides)
    : RuntimeState(std::move(services.checkIp)) {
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
