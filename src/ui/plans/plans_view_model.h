#pragma once

// The plans page (QML `PlansViewModel`): the panel's plans loaded when the page is made, on Retry and
// after a payment dialog closed with an answer; the hero card's texts and the grid's cards; and what a
// card's button leads to. A load's answer that arrives after the page went is dropped.

#include "airport/v2board_client.h"
#include "ui/plans/plan_cards_model.h"
#include "ui/plans/plans_layout.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PanelApi;

class PlansViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    // The hero's plan is the free plan.
    Q_PROPERTY(bool heroFree READ heroFree NOTIFY stateChanged)
    // planId, traffic, multiplier, daily, price, suffix, and the feature lines `wideFeatures` and
    // `compactFeatures`.
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY heroChanged)
    Q_PROPERTY(nelmo::PlanCardsModel* grid READ grid CONSTANT)

public:
    enum class State { Loading, Failed, Empty, Shown };
    Q_ENUM(State)
    // What a subscribe button leads to.
    enum class Next { Sponsor, FreeHint, PaySheet };
    Q_ENUM(Next)

    // Over the process's panel; loads at once.
    explicit PlansViewModel(QObject* parent = nullptr);
    // `api` must outlive the model.
    explicit PlansViewModel(PanelApi& api, QObject* parent = nullptr);

    State state() const { return m_state; }
    QString errorText() const { return m_error; }
    bool heroFree() const { return m_split.freePlan.has_value(); }
    QVariantMap hero() const;
    PlanCardsModel* grid() { return &m_grid; }

    // Ignored while a load runs.
    Q_INVOKABLE void load();
    // The texts follow a change of the language.
    Q_INVOKABLE void retranslate();
    Q_INVOKABLE nelmo::PlansViewModel::Next nextFor(const QString& planId) const;
    // The plan as the balance pay sheet takes it.
    Q_INVOKABLE QVariant plan(const QString& planId) const;

Q_SIGNALS:
    void stateChanged();
    void heroChanged();

private:
    QCoro::Task<void> runLoad();
    void show(const QList<V2PlanData>& plans);
    void setState(State state, const QString& error = {});
    const V2PlanData* find(const QString& planId) const;

    V2boardClient m_client;
    PanelApi& m_api;
    State m_state = State::Loading;
    // A load is under way; another is not started meanwhile.
    bool m_running = false;
    QString m_error;
    QList<V2PlanData> m_plans;
    PlanSplit m_split;
    PlanCardsModel m_grid;
};

} // namespace nelmo
