/*
 * Turns the built configuration's rule lines and the user's added rules into list rows and keeps
 * them in step with the store. A load runs from reload through load and rowsOf to setLoaded, and
 * showFiltered then derives the visible m_shown from m_loaded. An edit or a delete writes to the
 * store, waits until the set-up inputs show it, applies the profile and loads again. The
 * coroutines that use the view are static and hold it by QPointer, since it can go away at a
 * co_await, and m_loadGeneration lets only the newest load publish its rows.
 */
#include "ui/settings/effective_rules_view_model.h"

#include "common/background_task.h"
#include "common/completer.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "controller/settings_actions.h"
#include "controller/user_feedback.h"
#include "l10n/app_localizations.h"
#include "state/await_data.h"
#include "state/store.h"
#include "ui/kit/locale_follow.h"
#include "ui/profiles/rule_editor_form.h"
#include "ui/settings/settings_links.h"

#include <QSet>
#include <QTimer>
#include <algorithm>
#include <iterator>

namespace nelmo {

namespace {

// How long a set-up after a change waits for the stored change to reach the profile's set-up inputs
// (the watched query delivers it soon after the write); a change the inputs never show (an edited
// global rule this profile has switched off) sets up after this.
constexpr int kInputsWaitMs = 2000;

// A JSON string is taken as its bare text, since serializing it would put quotes around the line;
// other values are shown as JSON.
QString lineText(const json::value& value) {
    return value.is_string() ? toQString(value.get_string()) : QString::fromStdString(json::serialize(value));
}

// The effective configuration's rule lines paired with the added rules they came from, as many as both
// have; pure, so it runs on a worker.
QList<RoutingRuleRow> pairedRows(const json::array& lines, const QList<Rule>& addedRules,
                                 const QSet<qint64>& globalIds) {
    // Pairing is by position, so it holds only while the added rules head the configuration's list
    // in the same order. With 12 lines and 3 added rules the count is 3, and the rows cover the
    // first 3 lines.
    const qsizetype count = std::min<qsizetype>(qsizetype(lines.size()), addedRules.size());
    QList<RoutingRuleRow> rows;
    rows.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString line = lineText(lines[std::size_t(i)]);
        const Rule& rule = addedRules.at(i);
        // Numbers shown count from 1. A line that cannot be parsed still gets its row, with
        // `parsed` empty, and data() falls back to its unknown wording.
        rows.append(RoutingRuleRow{int(i + 1), line, RoutingRuleWords::tryParseRule(line), rule,
                                   globalIds.contains(rule.id)});
    }
    return rows;
}

// Resolves once the inputs show the change, or after the wait.
QCoro::Task<void> untilInputsShow(Provider<AsyncValue<SetupState>>& inputs,
                                  std::function<bool(const SetupState&)> showsChange) {
    // The listener and the timer each hold a copy that settles the same future. Both can fire, and
    // the listener more than once, so each completes it through safeComplete.
    Completer<bool> settled;
    const auto check = [settled, showsChange](const AsyncValue<SetupState>& value) mutable {
        // A value still loading does not count, even when it carries data.
        if (!value.isLoading() && value.data && showsChange(*value.data)) {
            safeComplete(settled, true);
        }
    };
    Subscription watching = inputs.listen(check, true);
    // Timer and subscription are locals of the coroutine frame, so they last through the co_await
    // and end with it.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [settled]() mutable { safeComplete(settled, false); });
    giveUp.start(kInputsWaitMs);
    auto waiting = settled.future();
    // The true or false it was settled with is not read: the caller goes on in the same way after
    // a timeout.
    co_await waiting;
}

} // namespace

EffectiveRulesViewModel::EffectiveRulesViewModel(QObject* parent)
    : EffectiveRulesViewModel(SettingsLinks::installed().store, SettingsLinks::installed().actions,
                              SettingsLinks::installed().feedback, parent) {}

EffectiveRulesViewModel::EffectiveRulesViewModel(Store& store, SettingsActions& actions,
                                                 UserFeedback& feedback, QObject* parent)
    : KeyedListModel(parent)
    , m_store(store)
    , m_actions(actions)
    , m_feedback(feedback) {
    // Calling start() on a pending single-shot timer only restarts it, and an interval of 0 fires
    // once control is back in the event loop. Several starts in one turn therefore end in one
    // timeout.
    m_reloadSoon.setSingleShot(true);
    m_reloadSoon.setInterval(0);
    connect(&m_reloadSoon, &QTimer::timeout, this, &EffectiveRulesViewModel::reload);
    m_profileWatch = m_store.currentProfileProvider.listen(
        [this](const std::optional<Profile>&) {
            // Sent at once because scriptMode and canAdd read the current profile from the store,
            // not from the loaded rows; the rows follow with the timer.
            Q_EMIT modeChanged();
            m_reloadSoon.start();
        },
        false);
    m_inputsWatch = m_store.currentSetupStateProvider.listen(
        [this](const std::optional<SetupState>&) { m_reloadSoon.start(); }, false);
    retellOnLocaleChange(this, {kindRole, subjectRole, policyRole});
    // The count line and the filter labels are worded in the current language too, and both
    // properties notify through filterChanged.
    onLocaleChange(this, [this] { Q_EMIT filterChanged(); });
}

int EffectiveRulesViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant EffectiveRulesViewModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const RoutingRuleRow& row = m_shown.at(index.row());
    // Empty for an unparsed line as well as for a parsed rule without a target. Icon and color
    // treat the two alike; the policy text gives the unparsed line a dash.
    const std::optional<QString> target = row.parsed ? row.parsed->ruleTarget : std::nullopt;
    switch (role) {
    case numberRole:
        return row.index;
    case lineRole:
        return row.line;
    case kindRole:
        return row.parsed ? RoutingRuleWords::kindLabel(row.parsed->ruleAction)
                          : AppLocalizations::current().effectiveRoutingRulesUnknownType();
    case kindColorRole:
        return row.parsed ? RoutingRuleWords::kindColor(row.parsed->ruleAction)
                          : RoutingRuleWords::unreadColor();
    case subjectRole:
        return RoutingRuleWords::subjectOf(row);
    case policyRole:
        return row.parsed ? RoutingRuleWords::policyWords(target) : QStringLiteral("—");
    case policyIconRole:
        return RoutingRuleWords::policyLook(target).icon;
    case policyColorRole:
        return RoutingRuleWords::policyLook(target).color;
    case noResolveRole:
        return row.parsed && row.parsed->noResolve ? RoutingRuleWords::noResolveChip() : QString();
    case srcRole:
        return row.parsed && row.parsed->src ? RoutingRuleWords::sourceChip() : QString();
    case ruleRole:
        // The same map form that storeRule turns back into a rule.
        return RuleEditorForm::toMap(row.localRule);
    default:
        return {};
    }
}

QHash<int, QByteArray> EffectiveRulesViewModel::roleNames() const {
    return {{numberRole, "number"},
            {lineRole, "line"},
            {kindRole, "kind"},
            {kindColorRole, "kindColor"},
            {subjectRole, "subject"},
            {policyRole, "policy"},
            {policyIconRole, "policyIcon"},
            {policyColorRole, "policyColor"},
            {noResolveRole, "noResolveChip"},
            {srcRole, "sourceChip"},
            {ruleRole, "rule"}};
}

bool EffectiveRulesViewModel::hasProfile() const {
    return m_store.currentProfileProvider.value().has_value();
}

bool EffectiveRulesViewModel::scriptMode() const {
    const std::optional<Profile> profile = m_store.currentProfileProvider.value();
    return profile && profile->overwriteType == OverwriteType::script;
}

void EffectiveRulesViewModel::setFilter(int filter) {
    // The number must name an existing filter before it is cast to the enum. Setting the current
    // filter again is dropped as well, which saves a pass over the rows.
    if (filter < 0 || std::size_t(filter) >= enumCount<RoutingRuleFilter> || filter == int(m_filter)) {
        return;
    }
    m_filter = RoutingRuleFilter(filter);
    showFiltered();
}

void EffectiveRulesViewModel::setQuery(const QString& query) {
    if (query != m_query) {
        m_query = query;
        showFiltered();
    }
}

QString EffectiveRulesViewModel::countLine() const {
    return RoutingRuleWords::countLine(m_shown.size(), m_loaded.size());
}

QStringList EffectiveRulesViewModel::filterLabels() {
    const AppLocalizations& texts = AppLocalizations::current();
    // A label's position is the number setFilter takes, so a change of order here must go with one
    // in RoutingRuleFilter.
    return {texts.effectiveRulesCategoryAll(), texts.effectiveRulesCategoryDomain(),
            texts.effectiveRulesFilterDirect(), texts.effectiveRulesFilterReject(),
            texts.effectiveRulesCategoryOther()};
}

void EffectiveRulesViewModel::reload() {
    runDetached(load(this), QStringLiteral("loadEffectiveRules"));
}

QCoro::Task<void> EffectiveRulesViewModel::load(QPointer<EffectiveRulesViewModel> self) {
    // A QCoro task runs at once up to its first suspension, so `self` is still alive here. If load
    // 4 is waiting when load 5 starts, the counter stands at 5 and load 4 drops its result;
    // `loading` then stays true until load 5 is done.
    const quint64 generation = ++self->m_loadGeneration;
    self->m_loading = true;
    self->m_error.clear();
    Q_EMIT self->stateChanged();
    const std::optional<Profile> profile = self->m_store.currentProfileProvider.value();
    Loaded loaded;
    // Without a profile the empty result goes straight to setLoaded, which clears the list and
    // ends the loading state.
    if (profile) {
        auto reading = rowsOf(self->m_store, self->m_actions, *profile);
        loaded = co_await reading;
    }
    // A newer load, or a view gone meanwhile, has the last word.
    if (self && self->m_loadGeneration == generation) {
        self->setLoaded(std::move(loaded));
    }
}

// Takes the store and the actions instead of the view, so it can finish after the view is gone. A
// failure comes back as text in `error` and is not thrown, which leaves load with a result to
// publish.
QCoro::Task<EffectiveRulesViewModel::Loaded>
EffectiveRulesViewModel::rowsOf(Store& store, SettingsActions& actions, Profile profile) {
    Loaded out;
    try {
        // A copy: the tun switch is replaced by the realTunEnable value for this build only, and
        // the stored patch stays as it is.
        ClashConfig patch = store.patchClashConfigProvider.value();
        patch.tun.enable = store.realTunEnableProvider.value();
        auto readingInputs = awaitData(store.setupStateProvider(profile.id));
        const SetupState inputs = co_await readingInputs;
        auto readingGlobals = awaitData<QList<Rule>>(store.globalRulesProvider);
        const QList<Rule> globals = co_await readingGlobals;
        // A set lets pairedRows test each added rule without scanning the global list again.
        QSet<qint64> globalIds;
        for (const Rule& rule : globals) {
            globalIds.insert(rule.id);
        }
        auto building = actions.getProfile(patch, inputs);
        json::object config = co_await building;
        // Only standard mode yields rows. The check comes after the build, so a configuration that
        // fails to build is reported in the other modes too.
        if (inputs.overwriteType != OverwriteType::standard) {
            co_return out;
        }
        json::value* rules = config.if_contains("rules");
        // A configuration without a rules array gives an empty list and no error.
        if (!rules || !rules->is_array()) {
            co_return out;
        }
        // Ten thousand added rules take tens of milliseconds to put into words: not on the window's thread.
        auto pairing = runInBackground(
            [lines = std::move(rules->get_array()), addedRules = inputs.addedRules,
             globalIds = std::move(globalIds)] { return pairedRows(lines, addedRules, globalIds); });
        // The worker has its own data: the lines were moved out of `config`, whose rules must not
        // be read from here on, and the added rules and the ids were captured by value.
        out.rows = co_await pairing;
    } catch (...) {
        out.rows.clear();
        out.error = describeErrorForUser(std::current_exception());
    }
    co_return out;
}

void EffectiveRulesViewModel::setLoaded(Loaded loaded) {
    // The rows are replaced before showFiltered reads them, and the loading flag is cleared before
    // either signal goes out, so a binding that reads back during the signals sees the finished
    // state. totalCount notifies through stateChanged.
    m_loaded = std::move(loaded.rows);
    m_error = std::move(loaded.error);
    m_loading = false;
    showFiltered();
    Q_EMIT stateChanged();
}

void EffectiveRulesViewModel::showFiltered() {
    const auto shown = [&](const RoutingRuleRow& row) {
        return RoutingRuleWords::passesFilter(row, m_filter) && RoutingRuleWords::matchesQuery(row, m_query);
    };
    // Every row shown (no filter, no query, as the view opens): the loaded list is shared, not copied row
    // by row.
    QList<RoutingRuleRow> next;
    // all_of is true for an empty list, so an empty load takes this branch too.
    if (std::all_of(m_loaded.cbegin(), m_loaded.cend(), shown)) {
        next = m_loaded;
    } else {
        std::copy_if(m_loaded.cbegin(), m_loaded.cend(), std::back_inserter(next), shown);
    }
    // One edited line can change its kind, subject, policy and chips together, so a changed row is
    // told with its full set of roles. A role added to the enum belongs here too, or an edited row
    // would keep showing its old value.
    static const QList<int> allRoles{numberRole,     lineRole,        subjectRole, policyRole,
                                     policyIconRole, policyColorRole, kindRole,    kindColorRole,
                                     noResolveRole,  srcRole,         ruleRole};
    // The rule's id is the row's key, not its number or text, so an edited rule is compared with
    // its own former row. Equal rows report no roles.
    showSnapshot(
        m_shown, next, [](const RoutingRuleRow& row) { return row.localRule.id; },
        [](const RoutingRuleRow& shown, const RoutingRuleRow& row) {
            return shown == row ? QList<int>() : allRoles;
        });
    Q_EMIT filterChanged();
}

bool EffectiveRulesViewModel::isGlobal(qint64 ruleId) const {
    // Searches the loaded rows, not the shown ones, so a filter that hides the rule does not
    // change the answer. An id the load did not contain, such as a new rule's, counts as not
    // global and goes to the profile's rules.
    return std::any_of(m_loaded.cbegin(), m_loaded.cend(), [ruleId](const RoutingRuleRow& row) {
        return row.localRule.id == ruleId && row.global;
    });
}

void EffectiveRulesViewModel::storeRule(const QVariantMap& map) {
    const std::optional<Rule> rule = RuleEditorForm::fromMap(map);
    // A map that makes no rule, or a missing profile, ends the call without a message.
    if (rule && hasProfile()) {
        runDetached(storeAndSetUp(this, *rule, isGlobal(rule->id)), QStringLiteral("storeLocalRule"));
    }
}

void EffectiveRulesViewModel::deleteRule(const QString& ruleId) {
    if (hasProfile()) {
        // A QML number is a double, exact for all integers only up to 2^53, so the 64-bit id
        // travels as text. Text that is no number becomes 0.
        const qint64 id = ruleId.toLongLong();
        // Whether the rule is global is settled before the question appears, so a reload behind
        // the open dialog cannot change which store is written.
        runDetached(deleteAndSetUp(this, id, isGlobal(id)), QStringLiteral("deleteLocalRule"));
    }
}

QCoro::Task<void> EffectiveRulesViewModel::storeAndSetUp(QPointer<EffectiveRulesViewModel> self, Rule rule,
                                                         bool global) {
    const std::optional<Profile> profile = self->m_store.currentProfileProvider.value();
    if (!profile) {
        co_return;
    }
    auto storing = global ? self->m_store.globalRulesProvider.put(rule)
                          : self->m_store.profileAddedRulesProvider(profile->id).put(rule);
    co_await storing;
    // Both id and value must match. After rule 7 is edited from A to B, inputs that still hold 7
    // with A do not end the wait. The order is not compared.
    auto settingUp = setUpAfterChange(self, profile->id, [rule](const SetupState& inputs) {
        return std::any_of(inputs.addedRules.cbegin(), inputs.addedRules.cend(),
                           [&](const Rule& each) { return each.id == rule.id && each.value == rule.value; });
    });
    co_await settingUp;
}

QCoro::Task<void> EffectiveRulesViewModel::deleteAndSetUp(QPointer<EffectiveRulesViewModel> self,
                                                          qint64 ruleId, bool global) {
    const AppLocalizations& texts = AppLocalizations::current();
    auto asking =
        self->m_feedback.showMessage(texts.effectiveRulesDeleteLocalRuleConfirm(), true, texts.tip());
    const std::optional<bool> confirmed = co_await asking;
    // Read after the answer, since the profile can change or the view can go while the dialog is
    // open.
    const std::optional<Profile> profile =
        self ? self->m_store.currentProfileProvider.value() : std::optional<Profile>();
    if (!confirmed.value_or(false) || !profile) {
        co_return;
    }
    auto deleting = global ? self->m_store.globalRulesProvider.delAll({ruleId})
                           : self->m_store.profileAddedRulesProvider(profile->id).delAll({ruleId});
    co_await deleting;
    // Here the change shows once no added rule carries the id.
    auto settingUp = setUpAfterChange(self, profile->id, [ruleId](const SetupState& inputs) {
        return std::none_of(inputs.addedRules.cbegin(), inputs.addedRules.cend(),
                            [ruleId](const Rule& each) { return each.id == ruleId; });
    });
    co_await settingUp;
}

QCoro::Task<void>
EffectiveRulesViewModel::setUpAfterChange(QPointer<EffectiveRulesViewModel> self, qint64 profileId,
                                          std::function<bool(const SetupState&)> showsChange) {
    // The view may have gone during the store write; the change then stays stored, but no set-up
    // is started from here.
    if (!self) {
        co_return;
    }
    // Taken while the view is alive and used after the wait in its place, so the profile is still
    // applied if the view closes meanwhile. The store and the actions must outlive this task.
    Store& store = self->m_store;
    SettingsActions& actions = self->m_actions;
    auto waiting = untilInputsShow(store.setupStateProvider(profileId), std::move(showsChange));
    co_await waiting;
    auto applying = actions.applyProfile(true, {}, true);
    co_await applying;
    if (self) {
        // The inputs watch may already have started a load before the set-up finished; this one is
        // newer, so its rows win.
        self->reload();
    }
}

} // namespace nelmo
