#pragma once

// The effective routing rules view (QML `EffectiveRulesViewModel`): the user's added rules of the
// current profile as they head the effective configuration the set-up builds, one row per rule, filtered
// and searched; adding, editing and deleting them, each followed by a silent forced set-up and a new
// load. The rows are loaded when the view asks (at its first frame), after each change made here, and
// whenever the current profile's set-up inputs change elsewhere (the override page, another profile made
// current, the current one deleted): a view of what applies must not show what applied before.
// Each row knows from its load whether its rule is a global one, so an edit or a delete goes to the
// store the rule came from even while the global list is still loading elsewhere.

#include "models/core_facing_state.h"
#include "models/profile.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"
#include "ui/settings/routing_rule_words.h"

#include <QColor>
#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nelmo {

class SettingsActions;
class Store;
class UserFeedback;

class EffectiveRulesViewModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The load's failure in the user's words; empty when none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY stateChanged)
    // Whether the current profile is in script mode (watched, not only at the load).
    Q_PROPERTY(bool scriptMode READ scriptMode NOTIFY modeChanged)
    // Adding (and the cards' menus) is offered: a current profile in standard mode.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY modeChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filterChanged)
    Q_PROPERTY(QString countLine READ countLine NOTIFY filterChanged)
    // The filter chips' labels, in the order of the filters.
    Q_PROPERTY(QStringList filterLabels READ filterLabels NOTIFY filterChanged)
    // The cards' "Local" badge: its text on its fill.
    Q_PROPERTY(QColor localBadgeColor MEMBER m_localBadgeColor CONSTANT)
    Q_PROPERTY(QColor localBadgeFill MEMBER m_localBadgeFill CONSTANT)

public:
    enum Role {
        numberRole = Qt::UserRole + 1,
        lineRole,
        kindRole,
        kindColorRole,
        subjectRole,
        policyRole,
        policyIconRole,
        policyColorRole,
        noResolveRole,
        srcRole,
        ruleRole,
    };

    explicit EffectiveRulesViewModel(QObject* parent = nullptr);
    // Over a store, actions and feedback of its own (tests).
    EffectiveRulesViewModel(Store& store, SettingsActions& actions, UserFeedback& feedback,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool hasProfile() const;
    bool scriptMode() const;
    bool canAdd() const { return hasProfile() && !scriptMode(); }
    int totalCount() const { return int(m_loaded.size()); }
    int filter() const { return int(m_filter); }
    void setFilter(int filter);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QString countLine() const;
    static QStringList filterLabels();

    // Loads the rows again.
    Q_INVOKABLE void reload();
    // Stores a rule the editor made (a map of id, value, order) where it belongs: a new rule with the
    // current profile's rules, an edited one where the load found it; then sets up and loads again.
    Q_INVOKABLE void storeRule(const QVariantMap& rule);
    // Asks, then deletes the rule from where the load found it; then sets up and loads again.
    Q_INVOKABLE void deleteRule(const QString& ruleId);

Q_SIGNALS:
    void stateChanged();
    void modeChanged();
    void filterChanged();

private:
    struct Loaded {
        QList<RoutingRuleRow> rows;
        QString error;
    };

    static QCoro::Task<void> load(QPointer<EffectiveRulesViewModel> self);
    static QCoro::Task<Loaded> rowsOf(Store& store, SettingsActions& actions, Profile profile);
    static QCoro::Task<void> storeAndSetUp(QPointer<EffectiveRulesViewModel> self, Rule rule, bool global);
    static QCoro::Task<void> deleteAndSetUp(QPointer<EffectiveRulesViewModel> self, qint64 ruleId,
                                            bool global);
    // The set-up after a change, once the profile's set-up inputs show it, then a new load.
    static QCoro::Task<void> setUpAfterChange(QPointer<EffectiveRulesViewModel> self, qint64 profileId,
                                              std::function<bool(const SetupState&)> showsChange);
    bool isGlobal(qint64 ruleId) const;
    void setLoaded(Loaded loaded);
    void showFiltered();

    Store& m_store;
    SettingsActions& m_actions;
    UserFeedback& m_feedback;
    bool m_loading = true;
    QString m_error;
    QList<RoutingRuleRow> m_loaded;
    QList<RoutingRuleRow> m_shown;
    RoutingRuleFilter m_filter = RoutingRuleFilter::all;
    QString m_query;
    quint64 m_loadGeneration = 0;
    Subscription m_profileWatch;
    Subscription m_inputsWatch;
    // Changes in one turn of the event loop (a profile switch changes several inputs) make one load.
    QTimer m_reloadSoon;
    const QColor m_localBadgeColor = QColor::fromRgba(0xFF15803D);
    const QColor m_localBadgeFill = QColor::fromRgba(0x2422C55E);
};

} // namespace nelmo
