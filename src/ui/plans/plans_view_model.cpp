/*
 * Loads the panel's plans in a coroutine, splits them into a hero and grid cards, and tells where
 * a card's button leads. Each load passes through setState, which also decides whether another may
 * start. An answer goes to show, which replaces the plans, the split and the cards before the
 * final state is announced.
 */
#include "ui/plans/plans_view_model.h"

#include "airport/panel_api.h"
#include "controller/error_wording.h"
#include "controller/run_detached.h"
#include "l10n/app_localizations.h"
#include "ui/plans/plan_prices.h"

#include <QPointer>

namespace nelmo {

PlansViewModel::PlansViewModel(QObject* parent)
    : PlansViewModel(PanelApi::instance(), parent) {}

PlansViewModel::PlansViewModel(PanelApi& api, QObject* parent)
    : QObject(parent)
    , m_client(api)
    , m_api(api)
    , m_grid(this) {
    load();
}

QVariantMap PlansViewModel::hero() const {
    const std::optional<V2PlanData> plan = m_split.hero();
    if (!plan) {
        return {};
    }
    const AppLocalizations& texts = AppLocalizations::current();
    const PrimaryPrice price = primaryPrice(*plan, texts);
    return {
        {QStringLiteral("planId"), QString::number(plan->id)},
        {QStringLiteral("traffic"), planTrafficOrId(*plan)},
        {QStringLiteral("multiplier"), monthsMultiplier(price.months)},
        {QStringLiteral("daily"), dailyAverageLine(*plan, texts).value_or(QString())},
        {QStringLiteral("price"), price.text},
        {QStringLiteral("suffix"), suffixForDisplay(price.suffix)},
        {QStringLiteral("wideFeatures"), heroPrivileges(*plan, texts, false)},
        {QStringLiteral("compactFeatures"), heroPrivileges(*plan, texts, true)},
    };
}

void PlansViewModel::load() {
    if (!m_running) {
        // The task runs at once up to its first suspension, so m_running is already set when a
        // second call comes in.
        runDetached(runLoad(), QStringLiteral("plansLoad"));
    }
}

QCoro::Task<void> PlansViewModel::runLoad() {
    // Becomes null when the model is destroyed, so it is tested after the wait before any member
    // is touched.
    const QPointer<PlansViewModel> self(this);
    setState(State::Loading);
    try {
        const std::optional<QString> token = m_api.session().token();
        if (!token || token->isEmpty()) {
            // Ends in the catch below, so a missing login shows as Failed just like a failed
            // request.
            throw MessageError(QStringLiteral("Not logged in"));
        }
        auto fetching = m_client.getPlans(*token);
        const QList<V2PlanData> plans = co_await fetching;
        if (self) {
            show(plans);
        }
    } catch (...) {
        if (self) {
            // The plans and cards of an earlier load stay in place; only the state and the error
            // text change.
            setState(State::Failed, describeErrorForUser(std::current_exception()));
        }
    }
}

void PlansViewModel::show(const QList<V2PlanData>& plans) {
    m_plans = plans;
    m_split = PlanSplit::of(plans);
    QList<PlanCardsModel::Card> cards;
    const QList<V2PlanData> gridPlans = m_split.grid();
    for (int index = 0; index < gridPlans.size(); ++index) {
        cards.append({.plan = gridPlans.at(index),
                      .featured = index == m_split.featuredIndex(),
                      .position = m_split.paidPosition(index)});
    }
    m_grid.setCards(cards);
    // Sent after m_split is replaced, because hero() reads the split anew whenever it is asked.
    Q_EMIT heroChanged();
    setState(plans.isEmpty() ? State::Empty : State::Shown);
}

void PlansViewModel::setState(State state, const QString& error) {
    m_running = state == State::Loading;
    m_state = state;
    // Callers that pass no error clear the old text, so it does not outlive the Failed state.
    m_error = error;
    Q_EMIT stateChanged();
}

void PlansViewModel::retranslate() {
    m_grid.retranslate();
    // The hero's texts are built on each read, so the signal alone brings them in the new
    // language.
    Q_EMIT heroChanged();
}

// The pointer leads into m_plans and holds only until the next show() replaces the list.
const V2PlanData* PlansViewModel::find(const QString& planId) const {
    for (const V2PlanData& plan : m_plans) {
        if (QString::number(plan.id) == planId) {
            return &plan;
        }
    }
    return nullptr;
}

PlansViewModel::Next PlansViewModel::nextFor(const QString& planId) const {
    const V2PlanData* plan = find(planId);
    // An id that is no longer in the list is treated like a plan without a price.
    if (!plan || allPricesZero(*plan)) {
        return Next::Sponsor;
    }
    // A paid plan opens the pay sheet only when the panel has no free plan; otherwise the hint
    // comes first.
    return m_split.freePlan ? Next::FreeHint : Next::PaySheet;
}

QVariant PlansViewModel::plan(const QString& planId) const {
    const V2PlanData* plan = find(planId);
    // The variant carries its own copy, so it stays valid after a reload; an unknown id gives an
    // invalid variant.
    return plan ? QVariant::fromValue(*plan) : QVariant();
}

} // namespace nelmo
