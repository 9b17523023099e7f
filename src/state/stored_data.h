#pragma once

// The notifiers whose values mirror stored rows. An operation sets the new value at once, so every
// watcher shows the change, then writes it through the data-access objects; when the write has changed
// the table, the watched query delivers the stored rows, which replace the value.

#include "models/profile.h"
#include "models/rule.h"
#include "models/script.h"
#include "state/async_list_notifier.h"
#include "state/family.h"
#include "state/notifier.h"
#include "state/write_through.h"
#include "storage/database/database.h"

#include <QCoroTask>
#include <functional>

namespace nelmo {

// What the stored-data notifiers write to and whom they tell of a failed write.
struct StorageAccess {
    // The database, looked up at first use.
    std::function<Database&()> database;
    ShowMessage showMessage;
};

// The stored profiles: the latest delivery of the profiles query (empty before the first), or what an
// operation set since.
class Profiles : public Notifier<QList<Profile>> {
public:
    Profiles(QString name, AsyncListNotifier<Profile, ValueChange>& stream, StorageAccess access);

    // Replaces the profile with its id in place, or appends it; its label is made distinct first.
    void put(const Profile& profile);
    void del(qint64 id);
    // Nothing happens (and nothing is written) when no profile has the id.
    void updateProfile(qint64 id, const std::function<Profile(const Profile&)>& update);
    // Writes, in one batch, only the profiles whose position changed.
    void reorder(const QList<Profile>& profiles);
    // The table holds exactly these profiles afterwards, each at its position.
    void setAndReorder(const QList<Profile>& profiles);

private:
    template <class T>
    void writeThrough(QCoro::Task<T> write);

    AsyncListNotifier<Profile, ValueChange>& m_stream;
    Subscription m_deliveries;
    StorageAccess m_access;
};

class Scripts : public AsyncListNotifier<Script> {
public:
    Scripts(QString name, StorageAccess access);

    void put(const Script& script);
    // Nothing happens (and nothing is written) when no script has the id.
    void del(qint64 id);
    // Whether a script of the current list bears exactly this label.
    bool isExits(const QString& label);

private:
    StorageAccess m_access;
};

// The rules of one scope: the global ones (no profile) or those added to one profile.
class RulesNotifier : public AsyncListNotifier<Rule> {
public:
    RulesNotifier(QString name, StorageAccess access, std::optional<qint64> profileId);

    // Shows the rule at once: in place of the rule with its id (keeping that rule's order key, so an
    // edit does not move it), else first, where the stored list keeps it; completes when stored.
    QCoro::Task<void> put(const Rule& rule);
    QCoro::Task<void> delAll(const QList<qint64>& ruleIds);

protected:
    StorageAccess m_access;
    std::optional<qint64> m_profileId;
};

class GlobalRules : public RulesNotifier {
public:
    GlobalRules(QString name, StorageAccess access);
};

class ProfileAddedRules : public RulesNotifier {
public:
    ProfileAddedRules(QString name, StorageAccess access, qint64 profileId);

    // Moves the rule at `oldIndex` to the gap `newIndex` of a reorderable list (counted before the
    // rule is taken out) and stores its new order key between its neighbours'. When some rules have no
    // key yet, or its new neighbours share one key (older stored data), the whole list is given keys in
    // its shown order, so the move is always stored where it shows.
    QCoro::Task<void> order(qsizetype oldIndex, qsizetype newIndex);
};

// The ids of the rules switched off for one profile.
class ProfileDisabledRuleIds : public AsyncListNotifier<qint64, ValueChange> {
public:
    ProfileDisabledRuleIds(QString name, StorageAccess access, qint64 profileId);

    // An id already present keeps its place (the link is written again); a new one goes first.
    void put(qint64 ruleId);
    void del(qint64 ruleId);

private:
    StorageAccess m_access;
    qint64 m_profileId;
};

class StoredData {
public:
    explicit StoredData(StorageAccess access);

    AsyncListNotifier<Profile, ValueChange> profilesStreamProvider;
    Profiles profilesProvider;
    Family<qint64, AsyncListNotifier<Rule, ValueChange>> addedRuleStreamProvider;
    Scripts scriptsProvider;
    GlobalRules globalRulesProvider;
    Family<qint64, ProfileAddedRules> profileAddedRulesProvider;
    Family<qint64, ProfileDisabledRuleIds> profileDisabledRuleIdsProvider;
};

} // namespace nelmo
