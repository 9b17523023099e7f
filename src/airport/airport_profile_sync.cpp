/*
 * Ties one of the host's profiles to the panel's subscription. A refresh of the account compares
 * the figures before and after and, when the plan came back or the address moved, runs the sync,
 * which updates the owned profile or adds one. Signing out packs the local rules into a payload in
 * the preferences and deletes the profiles; adding a subscription profile later unpacks that
 * payload into the new one. The preferences also hold the id that marks the owned profile, so the
 * steps find each other's results there.
 */
#include "airport/airport_profile_sync.h"

#include "airport/airport_profiles_host.h"
#include "airport/airport_quota.h"
#include "airport/panel_api.h"
#include "airport/v2board_client.h"
#include "l10n/app_localizations.h"
#include "profile/profile_files.h"
#include "storage/database/rules_dao.h"
#include "storage/preferences.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

namespace nelmo {

namespace {

// A plan the subscription serves: there is one, it has not expired and its traffic is not used up.
bool isUsable(const V2SubscribeData& account) {
    // An expiry of 0 or less counts as no expiry; one equal to the current second has already
    // expired.
    const bool expired = account.expiredAt > 0 && account.expiredAt <= QDateTime::currentSecsSinceEpoch();
    // Both directions count against the limit: 60 up and 40 down use up a limit of 100. A limit of
    // 0 is never used up.
    const bool usedUp =
        account.transferEnable > 0 && account.upload + account.download >= account.transferEnable;
    return account.hasPlan() && !expired && !usedUp;
}

} // namespace

// Falls back to the first profile when the id is absent or matches none, so the list must not be
// empty. The result refers into `profiles`, which has to outlive it.
const Profile& anchorProfile(const QList<Profile>& profiles, std::optional<qint64> currentId) {
    for (const Profile& profile : profiles) {
        if (profile.id == currentId) {
            return profile;
        }
    }
    return profiles.first();
}

AirportProfileSync::AirportProfileSync(AirportProfilesHost& host, RulesDao& rules, Preferences& preferences,
                                       PanelApi& api, AirportQuota& quota)
    : m_host(host)
    , m_rules(rules)
    , m_preferences(preferences)
    , m_api(api)
    , m_quota(quota) {}

// The stored id goes before the address, in a pass of its own, so a profile that merely shares the
// address cannot win by standing earlier in the list.
std::optional<Profile> AirportProfileSync::ownedProfile(const QString& subscribeUrl) const {
    const QList<Profile> profiles = m_host.profiles();
    const std::optional<qint64> ownedId = m_preferences.getAirportProfileId();
    for (const Profile& profile : profiles) {
        if (ownedId && profile.id == *ownedId) {
            return profile;
        }
    }
    // An empty address matches nothing, so passing one asks by the stored id alone, as
    // updatesInPlace does.
    for (const Profile& profile : profiles) {
        if (!subscribeUrl.isEmpty() && profile.url == subscribeUrl) {
            return profile;
        }
    }
    return std::nullopt;
}

bool AirportProfileSync::updatesInPlace() const {
    if (ownedProfile({})) {
        return true;
    }
    // Kept by a version that stored no mark, when the sync made the only profile there was: the sync's
    // match by address then finds it.
    const QList<Profile> profiles = m_host.profiles();
    // A stored id that no longer names a profile gives false here: the owned profile is gone, and
    // there is nothing to update.
    return !m_preferences.getAirportProfileId() && profiles.size() == 1 && !profiles.first().url.isEmpty();
}

bool AirportProfileSync::holdsSubscription(const QString& subscribeUrl) const {
    const std::optional<Profile> owned = ownedProfile(subscribeUrl);
    return owned && owned->url == subscribeUrl;
}

QCoro::Task<void> AirportProfileSync::syncAirportSubscription(QString label, QString subscribeUrl) {
    std::optional<Profile> owned = ownedProfile(subscribeUrl);
    if (!owned) {
        auto adding = addSubscriptionProfile(std::move(label), std::move(subscribeUrl));
        co_await adding;
        co_return;
    }
    Profile profile = *owned;
    // Marked before the address changes: a profile found only by its old address is from now on
    // found by id.
    m_preferences.setAirportProfileId(profile.id);
    if (!label.isEmpty()) {
        profile.label = label;
    }
    // A new token gives a new address; the profile stays the same, with its rules and script.
    profile.url = subscribeUrl;
    // Any other exception leaves the coroutine here, before the current profile and the quota are
    // touched.
    try {
        auto updating = m_host.updateProfile(profile, true);
        co_await updating;
    } catch (const EmptySubscriptionError&) {
        // No usable plan (expired or used up): the stored profile is kept, the figures below say why.
    }
    // The user's choice of one of their own profiles stands.
    const std::optional<qint64> current = m_host.currentProfileId();
    // A current id that names none of the profiles counts as no choice.
    const QList<Profile> profiles = m_host.profiles();
    if (!current ||
        std::none_of(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.id == *current; })) {
        m_host.setCurrentProfileId(profile.id);
    }
    auto applying = m_quota.applyFromApi();
    co_await applying;
}

QCoro::Task<void> AirportProfileSync::addSubscriptionProfile(QString label, QString subscribeUrl) {
    std::optional<PreservedLocalRules> carried;
    if (const std::optional<QString> payload = m_preferences.takeAirportPreservedLocalRulesPayload()) {
        carried = parsePreservedLocalRules(*payload);
    }
    // Kept until the new profile holds them: a download that fails leaves them for the next attempt.
    if (carried) {
        m_preferences.setAirportPreservedLocalRulesPayload(encodePreservedLocalRules(*carried));
    }
    const PreservedLocalRules carry = carried.value_or(PreservedLocalRules{});

    auto adding = m_host.addProfile(
        Profile::normal(subscribeUrl, label.isEmpty() ? AppLocalizations::current().profile() : label));
    std::optional<Profile> added = co_await adding;
    // Without an added profile the payload and the stored id stay as they are; only the quota is
    // still applied.
    if (added) {
        added->overwriteType = carry.overwriteType;
        added->scriptId = carry.scriptId;
        m_host.storeProfile(*added);
        m_preferences.setAirportProfileId(added->id);
        if (!carry.rules.isEmpty()) {
            auto restoring = m_rules.putAllProfileAddedRules(added->id, carry.rules);
            co_await restoring;
        }
        // Made current only once it holds the carried rules: the switch then sets it up once, from all
        // of its inputs.
        if (m_host.currentProfileId() == added->id) {
            m_host.applyProfileDebounce(true);
        } else {
            m_host.setCurrentProfileId(added->id);
        }
        // Cleared last, so an exception while the rules are being stored leaves the payload for
        // another attempt.
        m_preferences.clearAirportPreservedLocalRulesPayload();
    }
    auto applying = m_quota.applyFromApi();
    co_await applying;
}

QCoro::Task<void> AirportProfileSync::refreshAccount() {
    // Copied before the refresh, because the figures afterwards are read from the same provider.
    const std::optional<V2SubscribeData> before = m_quota.accountProvider.value();
    auto refreshing = m_quota.refresh();
    co_await refreshing;
    const std::optional<V2SubscribeData> after = m_quota.accountProvider.value();
    if (!after || !isUsable(*after)) {
        co_return;
    }
    // Only from a known state: the sign-in and the start's restore make the profile in the first place.
    const bool becameUsable = before && !isUsable(*before);
    // A changed address alone never adds a profile: updatesInPlace must first find one to update.
    // A plan that became usable has no such condition, so its sync may add one.
    const bool addressChanged = updatesInPlace() && !holdsSubscription(after->subscribeUrl);
    if (becameUsable || addressChanged) {
        const QString label = after->email.isEmpty() ? AppLocalizations::current().profile() : after->email;
        auto syncing = syncAirportSubscription(label, after->subscribeUrl);
        co_await syncing;
    }
}

QCoro::Task<void> AirportProfileSync::airportLogout() {
    // The panel is told first, since the call needs the token that is dropped right after.
    if (const std::optional<QString> token = m_api.session().token()) {
        V2boardClient client(m_api);
        auto loggingOut = client.logout(*token);
        co_await loggingOut;
    }
    m_api.session().setToken(std::nullopt);
    m_quota.accountProvider.set(std::nullopt);
    m_preferences.setAirportProfileId(std::nullopt);
    const QList<Profile> profiles = m_host.profiles();
    // With no profiles, a payload kept from earlier is not overwritten by an empty one.
    if (!profiles.isEmpty()) {
        auto reading = localRulesOf(profiles);
        const PreservedLocalRules local = co_await reading;
        m_preferences.setAirportPreservedLocalRulesPayload(encodePreservedLocalRules(local));
    }
    // Comes after the rules are read and stored, because they are looked up by profile id. Every
    // profile goes, not only the owned one.
    deleteAll(m_host.profiles());
}

// Joins the profiles' added rules in list order and keeps the first of equal texts: x, y from one
// profile and y, z from the next give x, y, z. Global rules are left out by id, not by text. The
// list is taken by value because it is still read after the coroutine has been suspended.
QCoro::Task<QList<Rule>> AirportProfileSync::mergedAddedRules(QList<Profile> profiles) {
    auto readingGlobal = m_rules.get().get();
    const QList<Rule> global = co_await readingGlobal;
    QSet<qint64> globalIds;
    for (const Rule& rule : global) {
        globalIds.insert(rule.id);
    }
    QList<Rule> merged;
    QSet<QString> lines;
    for (const Profile& profile : profiles) {
        auto reading = m_rules.allProfileAddedRules(profile.id).get();
        const QList<Rule> added = co_await reading;
        for (const Rule& rule : added) {
            if (!globalIds.contains(rule.id) && !lines.contains(rule.value)) {
                lines.insert(rule.value);
                merged.append(rule);
            }
        }
    }
    co_return merged;
}

QCoro::Task<PreservedLocalRules> AirportProfileSync::localRulesOf(QList<Profile> profiles) {
    auto merging = mergedAddedRules(profiles);
    QList<Rule> rules = co_await merging;
    // The rules come from all profiles, but the overwrite type and script from this one. It refers
    // into the coroutine's own copy of the list, which lives until the result is made.
    const Profile& anchor = anchorProfile(profiles, m_host.currentProfileId());
    co_return PreservedLocalRules{
        .rules = std::move(rules), .overwriteType = anchor.overwriteType, .scriptId = anchor.scriptId};
}

void AirportProfileSync::deleteAll(const QList<Profile>& profiles) {
    for (const Profile& profile : profiles) {
        m_host.deleteProfile(profile.id);
    }
}

} // namespace nelmo
