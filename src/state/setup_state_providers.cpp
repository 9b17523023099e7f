/*
 * Computes a profile's set-up inputs in two stages. An inner derived value gathers what can be
 * read at once: profile, DNS settings, script and the state of the added-rule stream. Its listener
 * then reports an error or loading, or starts a coroutine that fetches the added rules and
 * completes the state. The current profile's value is read from the same family, through the
 * current profile id.
 */
#include "state/setup_state_providers.h"

#include "state/derived.h"
#include "state/derived/setup_state_ext.h"

namespace nelmo {

namespace {

// The synchronous part of a profile's set-up inputs, and what decides when to compute them again.
struct SetupInputs {
    SetupState partial;
    // Holds an optional inside an optional: no data means the scripts are not loaded, data without
    // a script means the lookup is done and gave none.
    AsyncValue<std::optional<Script>> script;
    // Serves as a trigger and an error source only; the rules put into the result come from
    // allAddedRules. Absent without a profile id.
    std::optional<AsyncValue<QList<Rule>>> ruleStream;

    bool operator==(const SetupInputs&) const = default;
};

// Both parameters are taken by value, so they live in the coroutine frame and stay valid across
// the suspension after the caller's locals are gone. Without a profile id no query is made and
// addedRules stays as passed in.
QCoro::Task<SetupState> completeSetupState(SetupState state,
                                           std::function<QCoro::Task<QList<Rule>>(qint64)> allAddedRules) {
    if (state.profileId) {
        auto query = allAddedRules(*state.profileId);
        state.addedRules = co_await query;
    }
    co_return SetupState(state);
}

// A source that keeps an inner derived value alive and listened to while the notifier is used.
template <class T>
std::shared_ptr<void> keepListening(std::shared_ptr<Derived<T>> inputs,
                                    std::function<void(const T&)> onInputs) {
    auto subscription = std::make_shared<Subscription>(inputs->listen(std::move(onInputs), true));
    // A pair destroys its second member first, so the subscription ends while the derived value it
    // listens to still exists.
    return std::make_shared<std::pair<std::shared_ptr<Derived<T>>, std::shared_ptr<Subscription>>>(
        std::move(inputs), std::move(subscription));
}

} // namespace

// m_sources is declared last and so initialised last; the lambdas reach it through this and must
// not run before construction ends. config and proxies are captured by reference and must outlive
// this object.
SetupStateProviders::SetupStateProviders(ConfigState& config, ProxiesViewState& proxies, SetupSources sources)
    : scriptProvider(QStringLiteral("scriptProvider"),
                     [this](const std::optional<qint64>& scriptId, QString name) {
                         return std::make_unique<AsyncNotifier<std::optional<Script>>>(
                             name, [this, scriptId](AsyncNotifier<std::optional<Script>>& target) {
                                 return std::make_shared<Subscription>(m_sources.scripts.listen(
                                     [&target, scriptId](const AsyncValue<QList<Script>>& scripts) {
                                         // An error wins even if data is present, and the loading
                                         // test must come before the dereference of the data
                                         // below.
                                         if (scripts.hasError()) {
                                             target.setError(scripts.error);
                                         } else if (scripts.isLoading()) {
                                             target.setLoading();
                                         } else {
                                             target.setData(ScriptsExt::get(*scripts.data, scriptId));
                                         }
                                     },
                                     true));
                             });
                     })
    , setupStateProvider(
          QStringLiteral("setupStateProvider"),
          [this, &config, &proxies](const std::optional<qint64>& profileId, QString name) {
              return std::make_unique<AsyncNotifier<SetupState>>(
                  name, [this, &config, &proxies, profileId, name](AsyncNotifier<SetupState>& target) {
                      auto inputs = std::make_shared<Derived<SetupInputs>>(
                          name + QStringLiteral(".inputs"),
                          [this, &config, &proxies, profileId](Ref& ref) {
                              const std::optional<Profile> profile =
                                  ref.watch(proxies.profileProvider(profileId));
                              SetupInputs in;
                              // The id comes from the family key, not from the profile found, so
                              // it is set, and the rules are queried, even when the lookup finds
                              // no profile.
                              in.partial.profileId = profileId;
                              if (profile) {
                                  in.partial.profileLastUpdateDate =
                                      SetupStateExt::updateMillis(profile->lastUpdateDate);
                              }
                              in.partial.overwriteType =
                                  profile ? profile->overwriteType : OverwriteType::standard;
                              in.partial.dns = ref.select(config.patchClashConfigProvider,
                                                          [](const ClashConfig& c) { return c.dns; });
                              in.partial.overrideDns = ref.watch(config.overrideDnsProvider);
                              // Without a script id the member for nullopt is watched; it listens
                              // to the script list too, so even then the result waits for the
                              // scripts to load.
                              in.script =
                                  ref.watch(scriptProvider(profile ? profile->scriptId : std::nullopt));
                              if (profileId) {
                                  in.ruleStream = ref.watch(m_sources.addedRuleStream(*profileId));
                              }
                              return in;
                          },
                          Lifetime::autoDispose);
                      return keepListening<SetupInputs>(
                          std::move(inputs), [this, &target](const SetupInputs& in) {
                              if (in.script.hasError()) {
                                  target.setError(in.script.error);
                              } else if (in.ruleStream && in.ruleStream->hasError()) {
                                  target.setError(in.ruleStream->error);
                              } else if (!in.script.data) {
                                  // Only the script is waited for. A rule stream that is still
                                  // loading does not hold the result back.
                                  target.setLoading();
                              } else {
                                  SetupState partial = in.partial;
                                  partial.script = *in.script.data;
                                  target.follow(completeSetupState(partial, m_sources.allAddedRules));
                              }
                          });
                  });
          })
    , currentSetupStateProvider(QStringLiteral("currentSetupStateProvider"),
                                [this, &config](Ref& ref) {
                                    const auto profileId = ref.watch(config.currentProfileIdProvider);
                                    // Passes on only the data, so an error reaches readers of this
                                    // value merely as whatever data is held, or none.
                                    return ref.watch(setupStateProvider(profileId)).data;
                                })
    , m_sources(std::move(sources)) {}

} // namespace nelmo
