#pragma once

// The composition that start-up builds, over a link to the stand-in core, as the tests of whole screens
// and of the control layer make it: no public-IP check, the application in the foreground, the
// configuration not saved. `database` gives the test's own database; none: the process's.

#include "controller/app_composition.h"
#include "support/standin_link.h"

#include <memory>

namespace nelmo::test {

inline std::unique_ptr<AppComposition> composeOverStandin(StandinLink& link, const Config& config,
                                                          std::function<Database&()> database = {}) {
    StoreServices services{.checkIp = [](std::shared_ptr<CancelToken>) -> QCoro::Task<Result<IpInfo>> {
                               co_return Result<IpInfo>{};
                           },
                           .database = std::move(database)};
    return std::make_unique<AppComposition>(
        AppState(), config, std::move(services),
        AppLinks{link.core(), link.events(), link.controller(), [] { return true; }, [](const Config&) {}});
}

} // namespace nelmo::test
