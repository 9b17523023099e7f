/*
 * Hands each delivered Config to the shared debouncer in a closure that needs nothing from this
 * object.
 */
#include "state/config_autosave.h"

#include "common/debouncer.h"

namespace nelmo {

ConfigAutosave::ConfigAutosave(Provider<Config>& config, Save save)
    : m_subscription(config.listen([save = std::move(save)](const Config& next) {
        debouncer().call(FunctionTag::savePreferences, [save, next] { save(next); });
    })) {}

} // namespace nelmo
