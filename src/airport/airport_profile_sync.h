#pragma once

// After a sign-in the account's subscription becomes a profile of the application: the one profile the
// sync owns, its id kept in the preferences. Later syncs update that profile in place, so its id, its added
// rules and its overwrite choice stay; the profiles the user added are never touched by a sync. After a
// sign-out all profiles go, and what the user added to them survives until the next sign-in: the rules
// added to the profiles and the current profile's overwrite choice are kept in the preferences and given
// to the new subscription profile.
//
// Only rules added to profiles are carried: global rules are not the profiles' and stay as they are,
// so carrying them would add them a second time. The carried rules are dropped from the preferences only
// once the new profile holds them, so a download that fails keeps them for the next attempt.

#include "airport/preserved_local_rules.h"
#include "models/profile.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace nelmo {

class AirportProfilesHost;
class AirportQuota;
class PanelApi;
class Preferences;
class RulesDao;

class AirportProfileSync {
public:
    // All of them must outlive the object.
    AirportProfileSync(AirportProfilesHost& host, RulesDao& rules, Preferences& preferences, PanelApi& api,
                       AirportQuota& quota);

    // Brings the subscription profile in step with the subscription: the one the sync made (or, made by a
    // version that kept no mark, the one with the subscription's address) is downloaded again in place
    // from `subscribeUrl`, labelled `label` (or its own label when that is empty), and made current when no
    // other profile is; without one, a new one is added and made current. The quota is refreshed at the
    // end. A failed update in place is passed on.
    QCoro::Task<void> syncAirportSubscription(QString label, QString subscribeUrl);
    // Whether a subscription profile the sync made is stored, so the sync updates it in place (also the
    // only profile, one with an address, of a version that kept no mark).
    bool updatesInPlace() const;
    // Whether that profile is stored with `subscribeUrl` as its address.
    bool holdsSubscription(const QString& subscribeUrl) const;
    // The account read again, as the user asks or after a payment (status messages on failure): its
    // figures (AirportQuota::refresh), and, when the plan has just become usable or the subscription's
    // address changed, the subscription profile brought in step, so a renewal shows without a restart.
    QCoro::Task<void> refreshAccount();
    // Signs out: the panel is told (its failures ignored), the token removed, the local rules kept for the
    // next sign-in (when there are profiles), every profile deleted, the account's figures forgotten.
    QCoro::Task<void> airportLogout();

    // The account's figures, which the screens read even without a profile.
    AirportQuota& quota() { return m_quota; }

    // The rules added to the profiles, in list order, the first of each rule line.
    QCoro::Task<QList<Rule>> mergedAddedRules(QList<Profile> profiles);

private:
    // The subscription profile the sync made: by its stored id, else by its address.
    std::optional<Profile> ownedProfile(const QString& subscribeUrl) const;
    // Adds the subscription profile, labelled `label` (or "Profile"), with what a sign-out kept.
    QCoro::Task<void> addSubscriptionProfile(QString label, QString subscribeUrl);
    // What a sign-out keeps: their rules and the anchor profile's overwrite choice.
    QCoro::Task<PreservedLocalRules> localRulesOf(QList<Profile> profiles);
    void deleteAll(const QList<Profile>& profiles);

    AirportProfilesHost& m_host;
    RulesDao& m_rules;
    Preferences& m_preferences;
    PanelApi& m_api;
    AirportQuota& m_quota;
};

// The profile whose id is the current one, else the first; the list must not be empty.
const Profile& anchorProfile(const QList<Profile>& profiles, std::optional<qint64> currentId);

} // namespace nelmo
