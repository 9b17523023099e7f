/*
 * Builds the queries behind the stored lists and turns each edit into two steps: the new list is
 * set in memory, then a database write is started inside the query notifier's whileWriting, with
 * that notifier's reloader to run if it fails. Scripts, rules and disabled rule ids are query
 * notifiers themselves; Profiles instead keeps its own value, fed by a separate profiles stream
 * that it only refers to. StoredData constructs them all and hands each one the same storage
 * access.
 */
#include "state/stored_data.h"

#include "common/indexing.h"
#include "profile/profiles_ext.h"
#include "storage/database/conversions.h"
#include "storage/database/profiles_dao.h"
#include "storage/database/rules_dao.h"
#include "storage/database/scripts_dao.h"
#include "storage/database/tables.h"

#include <algorithm>
#include <stdexcept>

namespace nelmo {

namespace {

// Filter of the single-row deletes below; ?1 takes the first bound value, which is the id passed
// as toSql(id).
const std::string byId = R"("id" = ?1)";

// Gives -1 when no item has the id, so callers test for a negative index before they use it.
template <class T>
qsizetype indexOfId(const QList<T>& items, qint64 id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& each) { return each.id == id; });
    return found == items.end() ? -1 : found - items.begin();
}

} // namespace

// The builder captures `this` before m_stream is bound, which works only because it runs on first
// read and not inside the base constructor. The stream is held by reference and must outlive this
// notifier.
Profiles::Profiles(QString name, AsyncListNotifier<Profile, ValueChange>& stream, StorageAccess access)
    : Notifier(std::move(name),
               [this] {
                   // Built on first read: from then on every delivery of the query replaces the value.
                   m_deliveries = m_stream.listen([this](const AsyncValue<QList<Profile>>& delivered) {
                       set(delivered.data.value_or(QList<Profile>()));
                   });
                   return m_stream.value().data.value_or(QList<Profile>());
               })
    , m_stream(stream)
    , m_access(std::move(access)) {}

// A template because the writes yield different result types, none of which is used. The stream
// owns the query, so both whileWriting and the reloader come from it; the reloaded rows reach this
// value through the listener set up by the constructor's builder.
template <class T>
void Profiles::writeThrough(QCoro::Task<T> write) {
    // Reading the stored rows again brings the value back to them.
    writeInBackground(m_stream.whileWriting(std::move(write)), QStringLiteral("profiles"),
                      m_access.showMessage, m_stream.reloader());
}

void Profiles::put(const Profile& profile) {
    // The result carries the list and the profile as it was put there. That profile is written,
    // not the argument, so the stored label equals the shown one.
    const ProfilesExt::PutResult result = ProfilesExt::copyAndAddProfile(value(), profile);
    set(result.profiles);
    // The qualified name is needed: inside the class a plain `put` finds the member function, not
    // the free template.
    writeThrough(nelmo::put<ProfilesTable>(m_access.database(), toCompanion(result.profile)));
}

// Has no early return for an unknown id: the list is then set unchanged and the delete still runs.
void Profiles::del(qint64 id) {
    QList<Profile> next = value();
    next.removeIf([&](const Profile& each) { return each.id == id; });
    set(std::move(next));
    writeThrough(remove<ProfilesTable>(m_access.database(), byId, {toSql(id)}));
}

void Profiles::updateProfile(qint64 id, const std::function<Profile(const Profile&)>& update) {
    const qsizetype index = indexOfId(value(), id);
    if (index < 0) {
        return;
    }
    QList<Profile> next = value();
    next[index] = update(next[index]);
    // Copied out before `next` is moved from, so that the row written is the entry just shown.
    const Profile updated = next[index];
    set(std::move(next));
    writeThrough(nelmo::put<ProfilesTable>(m_access.database(), toCompanion(updated)));
}

void Profiles::reorder(const QList<Profile>& profiles) {
    set(profiles);
    QList<ProfilesCompanion> moved;
    for (int position = 0; position < profiles.size(); ++position) {
        // Compares with the order each passed profile carries. If A, B, C hold 0, 1, 2 and arrive
        // as B, A, C, then B (1 at position 0) and A (0 at position 1) are written, while C (2 at
        // position 2) is skipped.
        if (profiles[position].order != position) {
            moved.append(toCompanion(profiles[position], position));
        }
    }
    if (moved.isEmpty()) {
        return;
    }
    ProfilesDao& dao = m_access.database().profilesDao();
    writeThrough(dao.putAll(std::move(moved)));
}

void Profiles::setAndReorder(const QList<Profile>& profiles) {
    set(profiles);
    ProfilesDao& dao = m_access.database().profilesDao();
    writeThrough(dao.setAll(profiles));
}

// The base is initialised first, so the lambda copies access.database before `access` is moved
// into m_access. The lambda calls it only when the query is built, which keeps the database lookup
// late.
Scripts::Scripts(QString name, StorageAccess access)
    : AsyncListNotifier(std::move(name), std::function<Query<Script>()>([database = access.database] {
                            return database().scriptsDao().all();
                        }))
    , m_access(std::move(access)) {}

void Scripts::put(const Script& script) {
    QList<Script> next = items();
    const qsizetype index = indexOfId(next, script.id);
    if (index < 0) {
        // A new script goes last, whereas a new rule or a newly disabled id goes first.
        next.append(script);
    } else {
        next[index] = script;
    }
    setItems(std::move(next));
    writeInBackground(whileWriting(nelmo::put<ScriptsTable>(m_access.database(), toCompanion(script))),
                      QStringLiteral("scripts"), m_access.showMessage, reloader());
}

void Scripts::del(qint64 id) {
    QList<Script> next = items();
    const qsizetype index = indexOfId(next, id);
    if (index < 0) {
        return;
    }
    next.removeAt(index);
    setItems(std::move(next));
    writeInBackground(whileWriting(remove<ScriptsTable>(m_access.database(), byId, {toSql(id)})),
                      QStringLiteral("scripts"), m_access.showMessage, reloader());
}

// The comparison is case-sensitive: "Home" and "home" count as different labels.
bool Scripts::isExits(const QString& label) {
    const QList<Script> scripts = items();
    return std::any_of(scripts.begin(), scripts.end(),
                       [&](const Script& each) { return each.label == label; });
}

RulesNotifier::RulesNotifier(QString name, StorageAccess access, std::optional<qint64> profileId)
    : AsyncListNotifier(std::move(name),
                        std::function<Query<Rule>()>([database = access.database, profileId] {
                            RulesDao& dao = database().rulesDao();
                            // The scope is fixed at construction: the same id selects the query
                            // here and, as m_profileId, the link that put writes, so reads and
                            // writes stay in one scope.
                            return profileId ? dao.allProfileAddedRules(*profileId) : dao.get();
                        }))
    , m_access(std::move(access))
    , m_profileId(profileId) {}

// Not a coroutine itself, as it has no co_await: the list has already changed when the task is
// returned, whether or not the caller has begun to wait for it.
QCoro::Task<void> RulesNotifier::put(const Rule& rule) {
    const QList<Rule> current = items();
    const qsizetype index = indexOfId(current, rule.id);
    Rule shown = rule;
    // Any order key in the argument is ignored. A known rule takes the key from the current list,
    // and a new one carries none.
    shown.order = index < 0 ? std::nullopt : current[index].order;
    setItems(RulesExt::copyAndPut(current, shown));
    // The stored link, not the list, knows the rule's key: the list may still be loading, or hold a
    // key that a move has just replaced.
    RulesDao& dao = m_access.database().rulesDao();
    // Scene and profile go together: a rule of a profile is linked as added, a global rule has
    // neither.
    const std::optional<RuleScene> scene = m_profileId ? std::optional(RuleScene::added) : std::nullopt;
    return writeAwaited(whileWriting(dao.putWhereShown(shown, m_profileId, scene)), QStringLiteral("rules"),
                        reloader());
}

// Ids that are not in the current list are still passed on to the database delete.
QCoro::Task<void> RulesNotifier::delAll(const QList<qint64>& ruleIds) {
    QList<Rule> next = items();
    next.removeIf([&](const Rule& each) { return ruleIds.contains(each.id); });
    setItems(std::move(next));
    RulesDao& dao = m_access.database().rulesDao();
    return writeAwaited(whileWriting(dao.delAll(ruleIds)), QStringLiteral("rules"), reloader());
}

GlobalRules::GlobalRules(QString name, StorageAccess access)
    : RulesNotifier(std::move(name), std::move(access), std::nullopt) {}

ProfileAddedRules::ProfileAddedRules(QString name, StorageAccess access, qint64 profileId)
    : RulesNotifier(std::move(name), std::move(access), profileId) {}

QCoro::Task<void> ProfileAddedRules::order(qsizetype oldIndex, qsizetype newIndex) {
    QList<Rule> rules = items();
    // oldIndex must name a rule, but newIndex names a gap, so it may equal the size (the end of
    // the list). The exception leaves from the call itself, not through the task, and before
    // anything is shown or written.
    if (oldIndex < 0 || oldIndex >= rules.size() || newIndex < 0 || newIndex > rules.size()) {
        throw std::out_of_range("Rule move outside the list: " + std::to_string(oldIndex) + " to " +
                                std::to_string(newIndex) + " of " + std::to_string(rules.size()));
    }
    // Taking the rule out shifts the later gaps down by one. In A, B, C, D, moving 0 to gap 3
    // inserts at 2 and gives B, C, A, D; moving 3 to gap 1 inserts at 1 and gives A, D, B, C. Gaps
    // oldIndex and oldIndex + 1 both leave the rule where it is.
    const qsizetype insertion = oldIndex < newIndex ? newIndex - 1 : newIndex;
    const Rule moved = rules.takeAt(oldIndex);
    rules.insert(insertion, moved);
    setItems(rules);

    // Always holds a value here, because the constructor takes a plain id.
    const qint64 profileId = *m_profileId;
    Batch batch;
    const bool allKeyed =
        std::all_of(rules.begin(), rules.end(), [](const Rule& rule) { return rule.order.has_value(); });
    // Highest key first: the upper neighbour holds the larger key.
    const auto keyAt = [&](qsizetype index) {
        // No key past either end, which leaves that side open for generateKeyBetween.
        return index >= 0 && index < rules.size() ? rules[index].order : std::nullopt;
    };
    // Shown from the top with keys c, b, a, moving the last rule to gap 1 gives c, a, b: below is
    // b, above is c, and the moved rule's new key must sort between them.
    const std::optional<QString> below = keyAt(insertion + 1);
    const std::optional<QString> above = keyAt(insertion - 1);
    // Older stored data may give two rules one key: no key fits between them.
    const bool roomBetween = !below || !above || *below < *above;
    if (allKeyed && roomBetween) {
        const QString key = indexing::generateKeyBetween(below, above);
        // One link is enough, since the other rules keep their keys.
        RulesDao::orderWithBatch(batch, key, moved.id, profileId, RuleScene::added);
    } else {
        // Keys for the whole list as shown, from the bottom up, in one transaction.
        std::optional<QString> previous;
        // Starts at the bottom with no bounds, then makes each key larger than the one before. Of
        // three rules, index 2 gets the smallest key and index 0 the largest, matching the
        // highest-first display.
        for (qsizetype index = rules.size() - 1; index >= 0; --index) {
            previous = indexing::generateKeyBetween(previous, std::nullopt);
            RulesDao::orderWithBatch(batch, *previous, rules[index].id, profileId, RuleScene::added);
        }
    }
    return writeAwaited(whileWriting(m_access.database().batch(std::move(batch))), QStringLiteral("rules"),
                        reloader());
}

ProfileDisabledRuleIds::ProfileDisabledRuleIds(QString name, StorageAccess access, qint64 profileId)
    : AsyncListNotifier(std::move(name),
                        std::function<Query<Rule>()>([database = access.database, profileId] {
                            // The query yields whole rules; the converter below keeps just their
                            // ids, which is why the items are qint64.
                            return database().rulesDao().allProfileDisabledRules(profileId);
                        }),
                        RowToItem<Rule>([](const Rule& rule) { return rule.id; }))
    , m_access(std::move(access))
    , m_profileId(profileId) {}

void ProfileDisabledRuleIds::put(qint64 ruleId) {
    QList<qint64> next = items();
    if (!next.contains(ruleId)) {
        next.prepend(ruleId);
    }
    setItems(std::move(next));
    RulesDao& dao = m_access.database().rulesDao();
    writeInBackground(whileWriting(dao.putDisabledLink(m_profileId, ruleId)),
                      QStringLiteral("disabled rules"), m_access.showMessage, reloader());
}

// An id that is not in the list changes nothing on screen, but the link delete is still sent.
void ProfileDisabledRuleIds::del(qint64 ruleId) {
    QList<qint64> next = items();
    next.removeAll(ruleId);
    setItems(std::move(next));
    RulesDao& dao = m_access.database().rulesDao();
    writeInBackground(whileWriting(dao.delDisabledLink(m_profileId, ruleId)),
                      QStringLiteral("disabled rules"), m_access.showMessage, reloader());
}

// Relies on the order of the member declarations: the profiles stream comes before
// profilesProvider, which refers to it, and is destroyed after it. `access` is copied into each
// member because the later ones need it too.
StoredData::StoredData(StorageAccess access)
    : profilesStreamProvider(QStringLiteral("profilesStreamProvider"),
                             std::function<Query<Profile>()>(
                                 [database = access.database] { return database().profilesDao().all(); }))
    , profilesProvider(QStringLiteral("profilesProvider"), profilesStreamProvider, access)
    , addedRuleStreamProvider(QStringLiteral("addedRuleStreamProvider"),
                              [database = access.database](const qint64& profileId, QString memberName) {
                                  return std::make_unique<AsyncListNotifier<Rule, ValueChange>>(
                                      std::move(memberName),
                                      std::function<Query<Rule>()>([database, profileId] {
                                          return database().rulesDao().allAddedRules(profileId);
                                      }));
                              })
    , scriptsProvider(QStringLiteral("scriptsProvider"), access)
    , globalRulesProvider(QStringLiteral("globalRulesProvider"), access)
    , profileAddedRulesProvider(QStringLiteral("profileAddedRulesProvider"),
                                [access](const qint64& profileId, QString memberName) {
                                    // `access` is captured by value, as the constructor's
                                    // parameter no longer exists when a notifier is built for a
                                    // profile later on.
                                    return std::make_unique<ProfileAddedRules>(std::move(memberName), access,
                                                                               profileId);
                                })
    , profileDisabledRuleIdsProvider(QStringLiteral("profileDisabledRuleIdsProvider"),
                                     [access](const qint64& profileId, QString memberName) {
                                         return std::make_unique<ProfileDisabledRuleIds>(
                                             std::move(memberName), access, profileId);
                                     }) {}

} // namespace nelmo
