// SetupControllerExt: gathering what the effective configuration of a profile needs and building it.

#include "controller/app_controller.h"
#include "controller/global_state.h"
#include "core/controller/core_controller.h"
#include "profile/make_real_profile.h"
#include "profile/script_file.h"
#include "storage/app_path.h"

namespace nelmo {

QCoro::Task<json::object> AppController::getProfile(ClashConfig patch, SetupState setupState) {
    if (!setupState.profileId) {
        co_return json::object();
    }
    const qint64 profileId = *setupState.profileId;
    // The user agent and settings are read before the first suspension, so a setting changed while
    // the core answers does not mix into this build.
    const QString defaultUA = globalState().packageInfo.ua();
    const NetworkProps network = settingsAccess().networkProps();
    const bool overrideDns = settingsAccess().overrideDns();

    auto reading = m_core.getConfig(profileId);
    json::object profile = co_await std::move(reading);

    // A script replaces the added rules; a script whose file is gone leaves the profile as it is.
    std::optional<QString> script;
    QList<Rule> addedRules;
    if (setupState.overwriteType == OverwriteType::script) {
        // A script overwrite without a stored script ends up like one whose file is gone: `script`
        // stays unset. `addedRules` is empty in both cases, so the rules kept in the set-up state
        // are not used as a fallback.
        script = setupState.script ? ScriptExt::content(*setupState.script) : std::nullopt;
    } else {
        addedRules = setupState.addedRules;
    }
    // Has to come before `patch` is moved into the build input below, as the TUN part is adapted
    // to the route mode in place.
    patch.tun = patch.tun.getRealTun(network.routeMode);
    // An empty script is not evaluated; the profile goes on as the core returned it.
    if (script && !script->isEmpty()) {
        auto evaluation = globalState().handleEvaluate(*script, profile);
        profile = co_await std::move(evaluation);
    }

    MakeRealProfileState input{
        .profilesPath = AppPath::instance().profilesPath(),
        .profileId = profileId,
        .rawConfig = std::move(profile),
        .realPatchConfig = std::move(patch),
        .overrideDns = overrideDns,
        .appendSystemDns = network.appendSystemDns,
        .addedRules = std::move(addedRules),
        .defaultUA = defaultUA,
    };
    auto building = makeRealProfileTask(std::move(input));
    co_return co_await std::move(building);
}

// Reads the stored set-up state of the given profile and builds from it with the current patch.
// Any exception, from the state, the core, the script or the build, becomes an empty object, so a
// caller cannot tell a failure from a configuration that is empty.
QCoro::Task<json::object> AppController::getProfileWithId(qint64 profileId) {
    try {
        auto reading = settingsAccess().setupState(profileId);
        SetupState setupState = co_await std::move(reading);
        auto building = getProfile(settingsAccess().patchClashConfig(), std::move(setupState));
        co_return co_await std::move(building);
    } catch (...) {
        co_return json::object();
    }
}

} // namespace nelmo
