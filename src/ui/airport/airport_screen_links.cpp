/*
 * Keeps the installed links for the whole process and settles which optional part serves a
 * request, such as the process's panel client when no api is given.
 */
#include "ui/airport/airport_screen_links.h"

#include "airport/airport_profile_sync.h"
#include "airport/airport_quota.h"
#include "airport/panel_api.h"

#include <stdexcept>

namespace nelmo {

namespace {

const AirportScreenLinks* g_screenLinks = nullptr;

} // namespace

const AirportScreenLinks& AirportScreenLinks::installed() {
    if (!g_screenLinks) {
        throw std::logic_error("The airport screens are made before start-up installed their links");
    }
    return *g_screenLinks;
}

void AirportScreenLinks::install(const AirportScreenLinks* links) {
    // Only the pointer is kept, so the struct must live as long as installed() is used.
    g_screenLinks = links;
}

PanelApi& AirportScreenLinks::panelApi() const {
    return api ? *api : PanelApi::instance();
}

QCoro::Task<void> AirportScreenLinks::refreshAccount() const {
    // The sync wins when both are present; with neither, the task ends without doing anything.
    if (sync) {
        auto refreshing = sync->refreshAccount();
        co_await refreshing;
    } else if (quota) {
        auto refreshing = quota->refresh();
        co_await refreshing;
    }
}

} // namespace nelmo
