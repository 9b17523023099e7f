#pragma once

// The proxies screen as QML sees it (singleton `ProxiesScreen`): the style, the tabs and group pages of
// the tab style, the entries of the list style, the card models of each group, the search, selection,
// folding and delay tests, and the scroll positions kept per profile and group until exit. While a
// view is open and counts as shown (the proxies page in the narrow layout, the dashboard otherwise), it
// tests every current group when it becomes shown, when groups first arrive and when the application
// has started.

#include "common/turn_by_turn.h"
#include "ui/proxies/delay_tests.h"
#include "ui/proxies/group_tabs_model.h"
#include "ui/proxies/proxies_list_model.h"
#include "ui/proxies/proxy_group_cards.h"
#include "ui/proxies/scroll_positions.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <unordered_map>

namespace nelmo {

class ProxiesActions;
class Store;

// What the screen reaches; the application installs it before the window's QML loads. Both outlive
// the screen and the delay tests it starts.
struct ProxiesLinks {
    Store& store;
    ProxiesActions& actions;
};

class ProxiesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tabStyle READ tabStyle NOTIFY styleChanged)
    // "expand", "shrink" or "min".
    Q_PROPERTY(QString cardType READ cardType NOTIFY styleChanged)
    // "none", "standard" or "icon".
    Q_PROPERTY(QString iconStyle READ iconStyle NOTIFY styleChanged)
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged)
    // The width of the list style's list, which its columns follow: in the split layout the list has a
    // narrow column of the window. 0 until a list is laid out: the window's content width counts then.
    Q_PROPERTY(double listWidth READ listWidth WRITE setListWidth NOTIFY columnsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The outbound mode has groups, whatever the search leaves.
    Q_PROPERTY(bool hasCurrentGroups READ hasCurrentGroups NOTIFY currentGroupsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool mobile READ mobile NOTIFY shownChanged)
    Q_PROPERTY(bool currentGroupTesting READ currentGroupTesting NOTIFY currentGroupTestingChanged)
    // The member the core is being switched to, with its group; "" when no switch runs.
    Q_PROPERTY(QString switchingGroup READ switchingGroup NOTIFY switchingChanged)
    Q_PROPERTY(QString switchingProxy READ switchingProxy NOTIFY switchingChanged)
    Q_PROPERTY(nelmo::GroupTabsModel* tabs READ tabs CONSTANT)
    Q_PROPERTY(nelmo::ProxiesListModel* list READ list CONSTANT)

public:
    explicit ProxiesScreen(const ProxiesLinks& links, QObject* parent = nullptr);
    ~ProxiesScreen() override;
    // Over the installed links; none before the application installed them.
    static ProxiesScreen* create(QQmlEngine* engine, QJSEngine*);
    static void install(const ProxiesLinks* links);

    bool tabStyle() const;
    QString cardType() const;
    QString iconStyle() const;
    int columns() const;
    double listWidth() const { return m_listWidth; }
    void setListWidth(double width);
    bool loading() const;
    bool hasCurrentGroups() const;
    bool shown() const;
    bool mobile() const;
    bool currentGroupTesting() const { return m_currentGroupTesting; }
    QString switchingGroup() const;
    QString switchingProxy() const;
    GroupTabsModel* tabs() { return &m_tabs; }
    ProxiesListModel* list() { return &m_list; }

    // A view opens or closes; the automatic tests run only while one is open.
    Q_INVOKABLE void viewOpened();
    Q_INVOKABLE void viewClosed();
    // The search text; "" shows everything.
    Q_INVOKABLE void search(const QString& text);
    // The members of a group page (tab style), gathered by region; null for a group not shown.
    Q_INVOKABLE nelmo::ProxyCardsModel* pageCards(const QString& groupName);
    // The members of a group in the list style's grid, as listed; null for a group not shown.
    Q_INVOKABLE nelmo::ProxyCardsModel* gridCards(const QString& groupName);
    Q_INVOKABLE QString regionName(const QString& key) const;
    Q_INVOKABLE QString regionEmoji(const QString& key) const;

    Q_INVOKABLE void selectProxy(const QString& groupName, const QString& proxyName);
    Q_INVOKABLE void testProxy(const QString& proxyName, const QString& testUrl);
    // Tests the group's members as shown (after the search); ignored while its test runs.
    Q_INVOKABLE void testGroup(const QString& groupName);
    // Tests the group of the current tab; ignored while that test runs.
    Q_INVOKABLE void testCurrentGroup();
    Q_INVOKABLE void toggleFold(const QString& groupName);
    // How far below its header a group's selected member lies, estimated at a fixed height per member.
    Q_INVOKABLE double selectedOffset(const QString& groupName) const;
    // The narrow layout's back: the dashboard.
    Q_INVOKABLE void showDashboard();

    // Scroll positions: the key of a group page of the current profile, and the list's own key.
    Q_INVOKABLE QString groupPageKey(const QString& groupName) const;
    // The row at the list's top (-1 for its start) and how far the top lies into it.
    Q_INVOKABLE int scrollRow(const QString& key) const { return m_positions.place(key).row; }
    Q_INVOKABLE double scrollRowOffset(const QString& key) const { return m_positions.place(key).offset; }
    Q_INVOKABLE void keepScrollPlace(const QString& key, int row, double offset) {
        m_positions.setPlace(key, ScrollPlace{row, offset});
    }

Q_SIGNALS:
    void styleChanged();
    void columnsChanged();
    void loadingChanged();
    void currentGroupsChanged();
    void shownChanged();
    void currentGroupTestingChanged();
    void switchingChanged();

private:
    struct CardsBinding;

    void showTabState();
    void showListState();
    void watchHeaders(const QList<Group>& groups);
    void showHeader(const Group& group);
    void onShownChanged();
    void runAutomaticTests();
    static QStringList groupNamesOf(const QList<Group>& groups);
    const Group* shownGroup(const QList<Group>& groups, const QString& name) const;
    ProxyCardsModel* cardsFor(std::unordered_map<QString, std::unique_ptr<CardsBinding>>& bindings,
                              const QList<Group>& groups, const QString& groupName, CardOrder order);
    QCoro::Task<void> testMarked(QString groupName, QList<QString> names, std::optional<QString> testUrl,
                                 bool currentGroup);

    ProxiesLinks m_links;
    GroupTabsModel m_tabs;
    TurnByTurn m_tabsTurn;
    ProxiesListModel m_list;
    ScrollPositions m_positions;
    std::unordered_map<QString, std::unique_ptr<CardsBinding>> m_pageCards;
    // What the group pages last showed: their groups and the choices their members' descriptions follow.
    std::optional<std::pair<QList<Group>, OrderedMap<QString, QString>>> m_pagesShown;
    std::unordered_map<QString, std::unique_ptr<CardsBinding>> m_gridCards;
    std::unordered_map<QString, Subscription> m_headerWatches;
    QSet<QString> m_testingGroups;
    TurnByTurn m_groupTestStarts;
    bool m_currentGroupTesting = false;
    int m_openViews = 0;
    bool m_shown = false;
    double m_listWidth = 0;
    // The names of the groups last heard of: a new set is another profile's, whose delays are unknown.
    QStringList m_groupNames;
    std::vector<Subscription> m_subscriptions;
};

} // namespace nelmo
