/*
 * Prepares the speed page's figures, chart points and subtitle from the traffic history, the main
 * node's name and the run state. A derived state gathers these inputs, and show() turns each new
 * state into stored members and then emits changed() once. The getters mostly hand out what is
 * stored.
 */
#include "ui/airport/account/network_speed_model.h"

#include "l10n/app_localizations.h"
#include "state/store.h"
#include "ui/airport/home/home_view_model.h"
#include "ui/airport/home/node_label.h"
#include "ui/dashboard/dashboard_figures.h"
#include "ui/kit/locale_follow.h"

namespace nelmo {

namespace {

SpeedPageState speedPageStateOf(Store& store, Ref& ref) {
    return SpeedPageState{
        .history = ref.watch(store.trafficsProvider).list(),
        .node = mainNodeName(store, ref),
        .started = ref.watch(store.isStartProvider),
    };
}

// Wraps each point in a QVariant, keeping the order, so that QML can read the series as a list.
QVariantList pointsOf(const QList<QPointF>& points) {
    QVariantList out;
    out.reserve(points.size());
    for (const QPointF& point : points) {
        out.append(point);
    }
    return out;
}

} // namespace

NetworkSpeedModel::NetworkSpeedModel(QObject* parent)
    : NetworkSpeedModel(AirportScreenLinks::installed(), parent) {}

// The derived state captures the store by reference, not the links object, and reads it on every
// recomputation, so the store has to stay alive as long as the model.
NetworkSpeedModel::NetworkSpeedModel(const AirportScreenLinks& links, QObject* parent)
    : QObject(parent)
    , m_source(std::make_shared<Derived<SpeedPageState>>(
          QStringLiteral("speedPageState"),
          [&store = links.store](Ref& ref) { return speedPageStateOf(store, ref); }, Lifetime::autoDispose)) {
    m_watch = m_source->listen([this](const SpeedPageState& state) { show(state); }, true);
    // The subtitle is stored as finished text, so a language change has to build it again; a bare
    // changed() would hand out the old wording.
    onLocaleChange(this, [this] { show(m_source->value()); });
}

QString NetworkSpeedModel::downPeak() const {
    return AppLocalizations::current().networkSpeedPeakPrefix() + m_figures.peakDown.show() +
           QStringLiteral("/s");
}

QString NetworkSpeedModel::upPeak() const {
    return AppLocalizations::current().networkSpeedPeakPrefix() + m_figures.peakUp.show() +
           QStringLiteral("/s");
}

// Everything is replaced before the signal, so a reader woken by changed() finds figures, points
// and subtitle from the same state.
void NetworkSpeedModel::show(const SpeedPageState& state) {
    m_figures = speedFiguresOf(state.history);
    const SpeedSeries series = speedSeries(state.history);
    m_upPoints = pointsOf(series.up);
    m_downPoints = pointsOf(series.down);
    m_subtitle = speedSubtitleOf(state.node, state.started, interfaceLanguageCode());
    Q_EMIT changed();
}

} // namespace nelmo
