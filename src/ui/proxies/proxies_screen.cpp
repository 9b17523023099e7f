/*
 * Connects the store's proxy state with the tab and list styles. Listeners set up in the
 * constructor pass state on to m_tabs, m_list and the card models, which are made when first asked
 * for. The user's choices go out through the links' actions, mostly detached, and show once the
 * state they change comes back. Automatic delay tests depend on m_shown, m_openViews and the
 * store's init flag together, so each event that can turn one of these on asks for a run.
 * `install` has to come before the engine calls `create`.
 */
#include "ui/proxies/proxies_screen.h"

#include "controller/proxies_actions.h"
#include "controller/run_detached.h"
#include "desktop/render.h"
#include "state/derived/proxies_view.h"
#include "state/store.h"
#include "ui/proxies/region_names.h"

#include <QPointer>

namespace nelmo {

namespace {

// Set by install and not owned here.
const ProxiesLinks* g_proxiesLinks = nullptr;

// The estimated height of one member below its group's header when scrolling to the selection.
constexpr double kSelectedMemberStride = 69;

// Copies the names, so a test started later does not depend on the group list it came from.
QList<QString> memberNames(const Group& group) {
    QList<QString> names;
    names.reserve(group.all.size());
    for (const Proxy& proxy : group.all) {
        names.append(proxy.name);
    }
    return names;
}

} // namespace

// A card model kept showing one group.
struct ProxiesScreen::CardsBinding {
    // `cards` is built over *model, so the model is made first; the members' order of declaration
    // ensures it.
    CardsBinding(ProxiesViewState& state, QObject* owner, CardOrder order)
        : model(new ProxyCardsModel(owner))
        , cards(state, *model, order) {}
    // Deletion waits for the event loop, so `cards`, destroyed right after this body, still has
    // its model. The model's parent is the screen, whose members go before its QObject children,
    // so the pointer is still valid here at shutdown too.
    ~CardsBinding() { model->deleteLater(); }
    CardsBinding(const CardsBinding&) = delete;
    CardsBinding& operator=(const CardsBinding&) = delete;

    ProxyCardsModel* model;
    ProxyGroupCards cards;
};

// Wires the screen to the store. The tabs take their present state directly, while later changes
// come through the listeners, whose subscriptions the screen holds.
ProxiesScreen::ProxiesScreen(const ProxiesLinks& links, QObject* parent)
    : QObject(parent)
    , m_links(links)
    , m_tabs([&actions = links.actions](const QString& name) {
        runDetached(actions.updateCurrentGroupName(name), QStringLiteral("updateCurrentGroupName"));
    }) {
    // Set before the list can be filled, since a row of cards asks it for the model of its slice.
    m_list.setCardsOf([this](const QString& groupName) { return gridCards(groupName); });
    Store& store = m_links.store;
    m_subscriptions.push_back(store.proxiesStyleSettingProvider.listen(
        [this](const ProxiesStyleProps&) { Q_EMIT styleChanged(); }));
    const auto shownTabs = store.proxiesTabControllerStateProvider.value();
    // With groups present this already stores a current group through the callback given to m_tabs
    // above.
    m_tabs.setGroups(shownTabs.a, shownTabs.b);
    m_subscriptions.push_back(store.proxiesTabControllerStateProvider.listen(
        [this](const VM2<QList<QString>, std::optional<QString>>& state) {
            // On a turn of the event loop of their own: the tabs make the chosen group's page, which would
            // lengthen the turn that takes the groups up, where the home and the other screens follow them.
            m_tabsTurn.replace({[this, state] { m_tabs.setGroups(state.a, state.b); }});
        }));
    m_subscriptions.push_back(
        store.proxiesTabStateProvider.listen([this](const ProxiesTabState&) { showTabState(); }));
    m_subscriptions.push_back(store.proxiesListStateProvider.listen(
        [this](const ProxiesListState&) {
            // The rows are rebuilt before the signal. The signal is needed because columns() falls
            // back on this state while no width is known.
            showListState();
            Q_EMIT columnsChanged();
        },
        true));
    m_subscriptions.push_back(
        store.loadingProvider(LoadingTag::proxies).listen([this](const bool&) { Q_EMIT loadingChanged(); }));
    m_subscriptions.push_back(store.currentGroupsStateProvider.listen(
        [this](const GroupsState&) { Q_EMIT currentGroupsChanged(); }));
    // The page and the mobile layout both decide shown(), so both listeners lead to the same
    // check, which ignores a change that makes no difference.
    m_subscriptions.push_back(
        store.currentPageLabelProvider.listen([this](const PageLabel&) { onShownChanged(); }));
    m_subscriptions.push_back(store.isMobileViewProvider.listen([this](const bool&) { onShownChanged(); }));
    m_subscriptions.push_back(store.airportProxySwitchingProvider.listen(
        [this](const std::shared_ptr<const AirportProxySwitchTarget>&) { Q_EMIT switchingChanged(); }));
    // Taken before listening, so the first change is compared with the groups already there.
    m_groupNames = groupNamesOf(store.groupsProvider.value());
    m_subscriptions.push_back(store.groupsProvider.listen([this](const QList<Group>& groups) {
        // Not only the first groups: a sign-in replaces the core's built-in groups with the profile's.
        QStringList names = groupNamesOf(groups);
        // Compares names in order, so new delays or members under the same names start no tests.
        // An empty list starts none either but is remembered: going from A to nothing and back to
        // A counts as appearing.
        const bool appeared = !names.isEmpty() && names != m_groupNames;
        m_groupNames = std::move(names);
        if (appeared && m_shown) {
            runAutomaticTests();
        }
    }));
    // Runs asked for before init was set were dropped by runAutomaticTests, so this makes up for
    // them.
    m_subscriptions.push_back(store.initProvider.listen([this](const bool& init) {
        if (init && m_shown) {
            runAutomaticTests();
        }
    }));
    // Assigned without onShownChanged: the first value sends no signal and starts no tests, which
    // viewOpened does once a view exists.
    m_shown = shown();
}

// Defined here, where CardsBinding is complete, because the maps hold it by unique_ptr.
ProxiesScreen::~ProxiesScreen() = default;

ProxiesScreen* ProxiesScreen::create(QQmlEngine* engine, QJSEngine*) {
    if (!g_proxiesLinks) {
        // The engine reports a singleton that could not be made; an exception must not cross it.
        qCritical("The proxies screen is read before start-up installed it");
        return nullptr;
    }
    return new ProxiesScreen(*g_proxiesLinks, engine);
}

// After a null pointer, `create` makes no screen.
void ProxiesScreen::install(const ProxiesLinks* links) {
    g_proxiesLinks = links;
}

bool ProxiesScreen::tabStyle() const {
    return m_links.store.proxiesStyleSettingProvider.value().type == ProxiesType::tab;
}

QString ProxiesScreen::cardType() const {
    return toStored(m_links.store.proxiesStyleSettingProvider.value().cardType);
}

QString ProxiesScreen::iconStyle() const {
    return toStored(m_links.store.proxiesStyleSettingProvider.value().iconStyle);
}

// Uses the width the view reported, or the state's own count until there is one. At least 1 in
// either case.
int ProxiesScreen::columns() const {
    const int columns =
        m_listWidth > 0
            ? proxiesColumns(m_listWidth, m_links.store.proxiesStyleSettingProvider.value().layout)
            : m_links.store.proxiesListStateProvider.value().columns;
    return std::max(columns, 1);
}

void ProxiesScreen::setListWidth(double width) {
    if (width == m_listWidth) {
        return;
    }
    // Taken before the width changes, as columns() reads m_listWidth. The entries are rebuilt only
    // when the count differs, so dragging a window edge within one count leaves the rows alone.
    const int before = columns();
    m_listWidth = width;
    if (columns() != before) {
        showListState();
    }
    Q_EMIT columnsChanged();
}

// The target is null while no switch runs, which reads as an empty name.
QString ProxiesScreen::switchingGroup() const {
    const auto target = m_links.store.airportProxySwitchingProvider.value();
    return target ? target->groupName : QString();
}

QString ProxiesScreen::switchingProxy() const {
    const auto target = m_links.store.airportProxySwitchingProvider.value();
    return target ? target->proxyName : QString();
}

bool ProxiesScreen::loading() const {
    return m_links.store.loadingProvider(LoadingTag::proxies).value();
}

bool ProxiesScreen::hasCurrentGroups() const {
    return !m_links.store.currentGroupsStateProvider.value().value.isEmpty();
}

// The mobile layout has a page for the proxies; otherwise they count as shown with the dashboard.
bool ProxiesScreen::shown() const {
    const PageLabel page = m_links.store.currentPageLabelProvider.value();
    return mobile() ? page == PageLabel::proxies : page == PageLabel::dashboard;
}

bool ProxiesScreen::mobile() const {
    return m_links.store.isMobileViewProvider.value();
}

void ProxiesScreen::viewOpened() {
    // A count, not a flag, so a view that opens before another closes keeps the screen open.
    ++m_openViews;
    if (m_shown) {
        runAutomaticTests();
    }
}

void ProxiesScreen::viewClosed() {
    // An extra close at 0 stays at 0; at -1 the next open would give 0 and read as no view.
    m_openViews = std::max(m_openViews - 1, 0);
}

void ProxiesScreen::search(const QString& text) {
    m_links.store.queryProvider(QueryTag::proxies).set(text);
}

// The result points into `groups`, so it holds only while that list lives unchanged.
const Group* ProxiesScreen::shownGroup(const QList<Group>& groups, const QString& name) const {
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; });
    return found == groups.end() ? nullptr : &*found;
}

// Makes a group's card model on first request and returns the same one afterwards. Later contents
// come from showTabState and showListState, not from here.
ProxyCardsModel* ProxiesScreen::cardsFor(std::unordered_map<QString, std::unique_ptr<CardsBinding>>& bindings,
                                         const QList<Group>& groups, const QString& groupName,
                                         CardOrder order) {
    const Group* group = shownGroup(groups, groupName);
    // Checked before the map is indexed, so asking for an unknown group leaves no empty binding
    // behind.
    if (!group) {
        return nullptr;
    }
    auto& binding = bindings[groupName];
    if (!binding) {
        binding = std::make_unique<CardsBinding>(m_links.store, this, order);
        binding->cards.show(*group);
    }
    return binding->model;
}

ProxyCardsModel* ProxiesScreen::pageCards(const QString& groupName) {
    return cardsFor(m_pageCards, m_links.store.proxiesTabStateProvider.value().groups, groupName,
                    CardOrder::byRegion);
}

// The listed order is required: the entries' first and count are positions in the group as listed,
// so another order would put the wrong cards in a row. Pages sort by region and so have models of
// their own.
ProxyCardsModel* ProxiesScreen::gridCards(const QString& groupName) {
    return cardsFor(m_gridCards, m_links.store.proxiesListStateProvider.value().groups, groupName,
                    CardOrder::listed);
}

QString ProxiesScreen::regionName(const QString& key) const {
    return nelmo::regionName(key);
}

QString ProxiesScreen::regionEmoji(const QString& key) const {
    return nelmo::regionEmoji(key).value_or(QString());
}

// Brings the models of the pages made so far up to date and drops those whose group is gone.
void ProxiesScreen::showTabState() {
    const QList<Group> groups = m_links.store.proxiesTabStateProvider.value().groups;
    const std::optional<Profile> profile = m_links.store.currentProfileProvider.value();
    // The selections are part of the comparison, so a new choice of proxy still refreshes the
    // pages although the groups are equal.
    auto shown = std::make_pair(groups, profile ? profile->selectedMap : OrderedMap<QString, QString>());
    // Choosing a tab changes the tab state (its current group) and nothing any page shows: walking every
    // made page's members again at each choice made switching tabs cost more the more tabs were seen.
    if (shown == m_pagesShown) {
        return;
    }
    m_pagesShown = std::move(shown);
    std::erase_if(m_pageCards, [&](auto& entry) {
        const Group* group = shownGroup(groups, entry.first);
        if (group) {
            entry.second->cards.show(*group);
        }
        return group == nullptr;
    });
}

// Brings the whole list style up to date: card models, rows, headers and the watches on the
// selections.
void ProxiesScreen::showListState() {
    const ProxiesListState state = m_links.store.proxiesListStateProvider.value();
    // Done before the entries are set, so the slices of new rows meet models that already hold the
    // members they were counted from.
    std::erase_if(m_gridCards, [&](auto& entry) {
        const Group* group = shownGroup(state.groups, entry.first);
        if (group) {
            entry.second->cards.show(*group);
        }
        return group == nullptr;
    });
    m_list.setEntries(buildProxiesListEntries(state.groups, state.currentUnfoldSet, columns()));
    for (const Group& group : state.groups) {
        showHeader(group);
    }
    watchHeaders(state.groups);
}

// Keeps one subscription to the selected proxy for each listed group.
void ProxiesScreen::watchHeaders(const QList<Group>& groups) {
    std::unordered_map<QString, Subscription> watches;
    for (const Group& group : groups) {
        // Moves a subscription that is still wanted to the new map, so staying groups are not
        // subscribed again at every state change.
        auto kept = m_headerWatches.extract(group.name);
        if (kept) {
            watches.emplace(group.name, std::move(kept.mapped()));
            continue;
        }
        watches.emplace(group.name, m_links.store.getSelectedProxyNameProvider(group.name)
                                        .listen([this, name = group.name](const std::optional<QString>&) {
                                            // Looks the group up again by name, as it may have
                                            // changed or gone since the subscription was made.
                                            const QList<Group> shown =
                                                m_links.store.proxiesListStateProvider.value().groups;
                                            if (const Group* group = shownGroup(shown, name)) {
                                                showHeader(*group);
                                            }
                                        }));
    }
    // What is left in the old map belongs to groups no longer listed and ends with it.
    m_headerWatches = std::move(watches);
}

// Puts a header together from the group, the store's selection and fold state, and
// m_testingGroups. Any of these can change alone, so each change comes here and setHeader filters
// out what is equal.
void ProxiesScreen::showHeader(const Group& group) {
    Store& store = m_links.store;
    m_list.setHeader(
        group.name,
        GroupHeader{.typeName = toStored(group.type),
                    .icon = group.icon,
                    .testUrl = group.testUrl.value_or(QString()),
                    .selectedName =
                        store.getSelectedProxyNameProvider(group.name).value().value_or(QString()),
                    .unfolded = store.proxiesListStateProvider.value().currentUnfoldSet.contains(group.name),
                    .testing = m_testingGroups.contains(group.name)});
}

// The action also needs the group's type, which is read from the current groups; a name not among
// them does nothing.
void ProxiesScreen::selectProxy(const QString& groupName, const QString& proxyName) {
    const QList<Group> groups = m_links.store.currentGroupsStateProvider.value().value;
    const Group* group = shownGroup(groups, groupName);
    if (!group) {
        return;
    }
    runDetached(m_links.actions.selectProxy(groupName, group->type, proxyName),
                QStringLiteral("selectProxy"));
}

void ProxiesScreen::testProxy(const QString& proxyName, const QString& testUrl) {
    // An empty text from QML becomes no URL, which leaves the choice to proxyDelayTest.
    runDetached(proxyDelayTest(m_links.actions, proxyName,
                               testUrl.isEmpty() ? std::nullopt : std::optional<QString>(testUrl)),
                QStringLiteral("proxyDelayTest"));
}

void ProxiesScreen::testGroup(const QString& groupName) {
    const Group* group = shownGroup(m_links.store.proxiesListStateProvider.value().groups, groupName);
    // QCoro runs a task at once up to its first suspension, so testMarked has set the mark before
    // this method returns and a second press finds it.
    if (!group || m_testingGroups.contains(groupName)) {
        return;
    }
    runDetached(testMarked(groupName, memberNames(*group), group->testUrl, false),
                QStringLiteral("delayTest"));
}

void ProxiesScreen::testCurrentGroup() {
    if (m_currentGroupTesting) {
        return;
    }
    const QString name = m_links.actions.getCurrentGroupName().value_or(QString());
    const Group* group = shownGroup(m_links.store.proxiesTabStateProvider.value().groups, name);
    // Without a listed group this still runs with no names: nothing is measured, but delayTest
    // sorts again.
    runDetached(testMarked(name, group ? memberNames(*group) : QList<QString>(),
                           group ? group->testUrl : std::nullopt, true),
                QStringLiteral("delayTest"));
}

// Wraps a batch test in a running mark: one flag for the current group in the tab style, or an
// entry in m_testingGroups for a header in the list style.
QCoro::Task<void> ProxiesScreen::testMarked(QString groupName, QList<QString> names,
                                            std::optional<QString> testUrl, bool currentGroup) {
    // The screen can be destroyed while the tests run. They need only the actions and go on, but
    // `mark` touches members and must not be called then.
    const QPointer<ProxiesScreen> self(this);
    const auto mark = [&](bool testing) {
        if (currentGroup) {
            m_currentGroupTesting = testing;
            Q_EMIT currentGroupTestingChanged();
            return;
        }
        // The set changes first because showHeader reads the mark from it. A group that left the
        // list meanwhile just loses its mark.
        testing ? (void)m_testingGroups.insert(groupName) : (void)m_testingGroups.remove(groupName);
        if (const Group* group =
                shownGroup(m_links.store.proxiesListStateProvider.value().groups, groupName)) {
            showHeader(*group);
        }
    };
    mark(true);
    auto testing = delayTest(m_links.actions, std::move(names), std::move(testUrl));
    co_await testing;
    if (self) {
        mark(false);
    }
}

void ProxiesScreen::toggleFold(const QString& groupName) {
    OrderedSet<QString> unfolded = m_links.store.proxiesListStateProvider.value().currentUnfoldSet;
    // `remove` tells whether the name was there, so a single lookup decides between folding and
    // unfolding. This is a copy; the list follows when the stored set comes back through the
    // listener.
    if (!unfolded.remove(groupName)) {
        unfolded.insert(groupName);
    }
    runDetached(m_links.actions.updateCurrentUnfoldSet(std::move(unfolded)),
                QStringLiteral("updateCurrentUnfoldSet"));
}

double ProxiesScreen::selectedOffset(const QString& groupName) const {
    const Group* group = shownGroup(m_links.store.currentGroupsStateProvider.value().value, groupName);
    if (!group) {
        return 0;
    }
    const QString selected =
        m_links.store.getSelectedProxyNameProvider(groupName).value().value_or(QString());
    const auto found = std::find_if(group->all.begin(), group->all.end(),
                                    [&](const Proxy& proxy) { return proxy.name == selected; });
    // The fourth member has index 3 and gives 207. The first member, or a selection not in the
    // group, gives 0.
    return found == group->all.end() ? 0 : double(found - group->all.begin()) * kSelectedMemberStride;
}

void ProxiesScreen::showDashboard() {
    m_links.actions.toPage(PageLabel::dashboard);
}

QString ProxiesScreen::groupPageKey(const QString& groupName) const {
    // The profile's id is passed along, since two profiles can have groups of the same name.
    return ScrollPositions::groupPageKey(m_links.store.currentProfileIdProvider.value(), groupName);
}

QStringList ProxiesScreen::groupNamesOf(const QList<Group>& groups) {
    QStringList names;
    names.reserve(groups.size());
    for (const Group& group : groups) {
        names.append(group.name);
    }
    return names;
}

// Acts only on a real change, as its listeners also fire for moves between two pages that both
// hide the proxies.
void ProxiesScreen::onShownChanged() {
    const bool now = shown();
    if (now == m_shown) {
        return;
    }
    m_shown = now;
    Q_EMIT shownChanged();
    if (m_shown) {
        runAutomaticTests();
    } else {
        // Leaving clears the search, so the next visit starts without a filter.
        search(QString());
    }
}

// Asks for a test of every current group. Callers check m_shown; the open view and the init flag
// are checked here.
void ProxiesScreen::runAutomaticTests() {
    if (m_openViews == 0 || !m_links.store.initProvider.value()) {
        return;
    }
    runAfterNextFrame(this, [this] {
        // Checked again because the page may have been left or the view closed while waiting for
        // the frame.
        if (!m_shown || m_openViews == 0) {
            return;
        }
        // One group's first batch per turn: all of them at once held the loop for as long as 20,000
        // tests take to start. A run asked for again restarts every group, so what is still queued goes.
        std::deque<std::function<void()>> starts;
        for (const Group& group : m_links.store.currentGroupsStateProvider.value().value) {
            // A group without members has nothing to measure, and its test would only sort again.
            if (!group.all.isEmpty()) {
                // Names and URL are copied, as the groups may be replaced before this start gets
                // its turn.
                starts.push_back([this, names = memberNames(group), testUrl = group.testUrl] {
                    runDetached(delayTest(m_links.actions, names, testUrl), QStringLiteral("delayTest"));
                });
            }
        }
        m_groupTestStarts.replace(std::move(starts));
    });
}

} // namespace nelmo
