/*
 * Derives one HomeFigures value from the store and hands it to QML: the constructor listens to the
 * derived source, keeps each new value in m_figures and emits changed(), on which the bindings
 * read the getters again. The operations run the other way, into the store's settings or through
 * the actions. They leave m_figures alone, so the view shows a choice only once it has come back
 * from the store.
 */
#include "ui/airport/home/home_view_model.h"

#include "common/debouncer.h"
#include "controller/airport_actions.h"
#include "controller/run_detached.h"
#include "desktop/render.h"
#include "state/derived/proxies_view.h"
#include "state/store.h"
#include "ui/airport/home/segment_track.h"
#include "ui/kit/locale_follow.h"

namespace nelmo {

namespace {

HomeFigures homeFiguresOf(Store& store, Ref& ref) {
    // The node's and the texts' language.
    ref.watch(shownLocale());
    const bool started = ref.watch(store.isStartProvider);
    const QString node = mainNodeName(store, ref);
    const auto [mode, tun] = ref.select(store.patchClashConfigProvider,
                                        [](const ClashConfig& c) { return std::pair(c.mode, c.tun.enable); });
    return HomeFigures{
        .status = homeStatusOf(started, ref.watch(store.coreStatusProvider),
                               ref.watch(store.homeVpnEffectiveProtectedProvider)),
        .started = started,
        .node = nodeLabelOf(node),
        .routingIndex = routingIndexOf(mode),
        .takeoverIndex = tun ? 1 : 0,
        .mobile = ref.watch(store.isMobileViewProvider),
        .cjk = isCjkScriptLanguage(interfaceLanguageCode()),
    };
}

} // namespace

QString mainNodeName(Store& store, Ref& ref) {
    // A selector name that no group bears gives false here; the per-name provider is then not
    // watched at all and the node name is empty.
    const auto [mainSelector, exists] = ref.select(store.groupsProvider, [](const QList<Group>& groups) {
        const QString name = mainSelectorName(groups);
        return std::pair(name, std::any_of(groups.begin(), groups.end(),
                                           [&name](const Group& group) { return group.name == name; }));
    });
    return exists ? ref.watch(store.realSelectedProxyStateProvider(mainSelector)).proxyName : QString();
}

HomeViewModel::HomeViewModel(QObject* parent)
    : HomeViewModel(AirportScreenLinks::installed(), parent) {}

HomeViewModel::HomeViewModel(const AirportScreenLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_source(std::make_shared<Derived<HomeFigures>>(
          QStringLiteral("homeFigures"),
          [&store = links.store](Ref& ref) { return homeFiguresOf(store, ref); }, Lifetime::autoDispose)) {
    // The listener writes to m_figures through this. m_watch is declared after m_figures and
    // m_source, so it is destroyed before them.
    m_watch = m_source->listen(
        [this](const HomeFigures& figures) {
            m_figures = figures;
            Q_EMIT changed();
        },
        true);
    // Fresh account figures whenever the home is opened.
    runAfterNextFrame(
        this, [this] { runDetached(m_links.refreshAccount(), QStringLiteral("refreshAirportQuota")); });
}

HomeViewModel::Status HomeViewModel::status() const {
    switch (m_figures.status) {
    case HomeStatus::connecting:
        return Status::Connecting;
    case HomeStatus::protected_:
        return Status::Protected;
    case HomeStatus::unprotected:
        break;
    }
    return Status::Unprotected;
}

void HomeViewModel::toggleConnection() {
    Store& store = m_links.store;
    AirportActions& actions = m_links.actions;
    // Fixed at the tap, not when the call fires: two quick taps on a stopped proxy both read
    // false, so the call that survives still asks for a start.
    const bool wanted = !store.isStartProvider.value();
    // The call captures the store and the actions, not this, so a toggle still pending when the
    // view model goes does not reach into it.
    debouncer().call(
        FunctionTag::updateStatus,
        [&store, &actions, wanted] {
            runDetached(actions.updateStatus(wanted, !store.initProvider.value()),
                        QStringLiteral("updateStatus"));
        },
        toggleQuiet);
}

void HomeViewModel::applyRouting(int index) {
    // Any index but 1 gives rule: a configuration in direct mode is shown as 0 and becomes rule
    // once 0 is applied.
    m_links.actions.changeMode(index == 1 ? Mode::global : Mode::rule);
}

void HomeViewModel::applyTakeover(int index) {
    const bool tun = index == 1;
    const auto setSystemProxy = [this](bool on) {
        m_links.store.networkSettingProvider.update([on](NetworkProps props) {
            props.systemProxy = on;
            return std::optional(props);
        });
    };
    const auto setTun = [this](bool on) {
        m_links.store.patchClashConfigProvider.update([on](ClashConfig config) {
            config.tun.enable = on;
            return std::optional(config);
        });
    };
    // Off comes before on in both branches, so the settings pass through a moment with neither set
    // rather than one with both.
    if (tun) {
        setSystemProxy(false);
        setTun(true);
    } else {
        setTun(false);
        setSystemProxy(true);
    }
}

void HomeViewModel::showProxies() {
    m_links.actions.toPage(PageLabel::proxies);
}

double HomeViewModel::segmentTrackWidth(const QStringList& labels) const {
    return nelmo::segmentTrackWidth(labels);
}

} // namespace nelmo
