#pragma once

// The global rules with a switch each for one profile (QML `GlobalRuleSwitchesModel`): a rule is on
// unless the profile has switched it off. A switch is stored at once and touches no other profile.

#include "models/rule.h"
#include "state/provider_node.h"
#include "ui/kit/keyed_list_model.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace nelmo {

class Store;
class ProfileDisabledRuleIds;

class GlobalRuleSwitchesModel : public nelmo::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    // The profile's id as text; set once by the page.
    Q_PROPERTY(QString profileId READ profileId WRITE setProfileId NOTIFY profileIdChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ruleIdRole = Qt::UserRole + 1, valueRole, enabledRole };

    explicit GlobalRuleSwitchesModel(QObject* parent = nullptr);
    GlobalRuleSwitchesModel(Store& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString profileId() const;
    void setProfileId(const QString& profileId);
    int count() const { return int(m_rows.size()); }

    // Switches the global rule on or off for this profile.
    Q_INVOKABLE void setEnabled(const QString& ruleId, bool enabled);

Q_SIGNALS:
    void profileIdChanged();
    void countChanged();

private:
    struct Row {
        qint64 id = 0;
        QString value;
        bool enabled = true;
        bool operator==(const Row&) const = default;
    };

    void show();

    Store& m_store;
    std::optional<qint64> m_profileId;
    ProfileDisabledRuleIds* m_disabled = nullptr;
    QList<Rule> m_global;
    QSet<qint64> m_disabledIds;
    QList<Row> m_rows;
    Subscription m_globalWatch;
    Subscription m_disabledWatch;
};

} // namespace nelmo
