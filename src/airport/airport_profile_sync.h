#pragma once

// After a sign-in the account's subscription becomes the application's only profile; after a sign-out
// all profiles go. What the user added locally survives both: the rules added to the profiles and the
// profile's overwrite choice (added rules or a script) pass to the new profile when the profiles are
// replaced, and are kept in the preferences from a sign-out until the next sign-in.
//
// Only rules added to profiles are carried: global rules are not the profiles' and stay as they are,
// so carrying them would add them a second time. The carried rules are stored before the old profiles
// are deleted and dropped only once the new profile holds them, so a download that fails keeps them for
// the next attempt.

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

    // Brings the profiles in step with the subscription: a single subscription profile is downloaded
    // again in place (labelled `label`, or its own label when that is empty) and made current; in every
    // other case all profiles are replaced. The quota is refreshed at the end. A failed update of the
    // single profile is passed on.
    QCoro::Task<void> syncAirportSubscription(QString label, QString subscribeUrl);
    // Whether the sync updates the one stored subscription profile in place (else it replaces them all).
    bool updatesInPlace() const;
    // Replaces every profile by one downloaded from the subscription, labelled `label` (or "Profile"),
    // carrying the local rules of the old profiles, or those kept from a sign-out when there were none.
    QCoro::Task<void> replaceAllProfilesWithAirportSubscription(QString label, QString subscribeUrl);
    // Signs out: the panel is told (its failures ignored), the token removed, the local rules kept for the
    // next sign-in (when there are profiles), every profile deleted, the account's figures forgotten.
    QCoro::Task<void> airportLogout();

    // The account's figures, which the screens read even without a profile.
    AirportQuota& quota() { return m_quota; }

    // The rules added to the profiles, in list order, the first of each rule line.
    QCoro::Task<QList<Rule>> mergedAddedRules(QList<Profile> profiles);

private:
    // What the profiles' replacement carries: their rules and the anchor profile's overwrite choice.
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
