// The home frame's pages and side navigation under a model tester, driven by a navigation state.

#include "l10n/app_localizations.h"
#include "state/notifier.h"
#include "ui/home/navigation_labels.h"
#include "ui/home/navigation_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

// The mark test keeps a PageLabel in a QtTest data column, which stores its values by meta type,
// so the enum is declared as one.
Q_DECLARE_METATYPE(PageLabel)

namespace {

// Only the label differs between entries. Each is kept and meant for the desktop mode, so the
// tests differ in which labels they list and in what order.
NavigationItem entry(PageLabel label) {
    return NavigationItem{.icon = {},
                          .label = label,
                          .description = {},
                          .keep = true,
                          .path = {},
                          .modes = {NavigationItemMode::desktop}};
}

// The order of the labels becomes the order of the rows. `current` is not checked against the
// labels, which lets a test show a page that has no entry.
NavigationState stateOf(QList<PageLabel> labels, PageLabel current) {
    NavigationState state;
    for (const PageLabel label : labels) {
        state.navigationItems.append(entry(label));
    }
    state.pageLabel = current;
    return state;
}

// Reads one role down the rows as text. A URL compares by its string, and an empty URL comes out
// as an empty string, just like a value that is absent.
QStringList column(const QAbstractItemModel& model, int role) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out.append(model.index(row, 0).data(role).toString());
    }
    return out;
}

} // namespace

class TestNavigationModel : public QObject {
    Q_OBJECT

    using enum PageLabel;

    // Every model of the test observes this one state, so a set() after makeModel() reaches the
    // model as a change, while a set() before it is the model's starting point.
    Notifier<NavigationState> m_state{QStringLiteral("navigation"), [] {
                                          return stateOf({dashboard, plans, account, tools}, dashboard);
                                      }};
    QList<PageLabel> m_requested;

    // A request for a page is only recorded in m_requested and leaves m_state alone, so the shown
    // page changes only when a test sets the state itself. The page lookup knows ToolsView and
    // answers with an empty URL for the rest.
    std::unique_ptr<NavigationModel> makeModel() {
        return std::make_unique<NavigationModel>(
            m_state, [this](PageLabel label) { m_requested.append(label); },
            [](PageRegistry::Page page) {
                return page == PageRegistry::ToolsView ? QUrl(QStringLiteral("qrc:/ToolsView.qml")) : QUrl();
            });
    }

private Q_SLOTS:
    void initTestCase() { AppLocalizations::load(LocaleId::of(QStringLiteral("en"))); }
    // Runs before each test function and each data row, so neither the last page nor the recorded
    // requests leak from one into the next.
    void init() {
        m_state.set(stateOf({dashboard, plans, account, tools}, dashboard));
        m_requested.clear();
    }

    void rowsNameTheEntriesAndFindBuiltPages() {
        const auto model = makeModel();
        // The tester checks the model's consistency on its signals and fails the running test on a
        // breach. It is declared after the model and so is destroyed before it.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(*model, NavigationModel::titleRole),
                 QStringList({QStringLiteral("Home"), QStringLiteral("Plans"), QStringLiteral("Me"),
                              QStringLiteral("Settings")}));
        QCOMPARE(column(*model, NavigationModel::glyphRole),
                 QStringList({QStringLiteral("home"), QStringLiteral("shopping_bag"),
                              QStringLiteral("person"), QStringLiteral("settings")}));
        QCOMPARE(column(*model, NavigationModel::pageUrlRole),
                 QStringList({QString(), QString(), QString(), QStringLiteral("qrc:/ToolsView.qml")}));
        // A known label name gives one request. The unknown name gives none, which is why the list
        // ends with `plans` alone.
        model->toPage(QStringLiteral("plans"));
        model->toPage(QStringLiteral("nonsense"));
        QCOMPARE(m_requested, QList<PageLabel>{plans});
    }

    void aPageAppearingIsOneInsertedRowAndTheShownPageStays() {
        // The state is set before the model exists, so the first index of 3 comes from
        // construction and not from a change.
        m_state.set(stateOf({dashboard, plans, account, tools}, tools));
        const auto model = makeModel();
        QCOMPARE(model->shownIndex(), 3);
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies start after construction, so they count only what the two state changes below
        // cause.
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        // The new entry goes in ahead of the shown one: `logs` takes row 3 and pushes `tools` from
        // 3 to 4. The shown index has to move along for the same page to stay up.
        m_state.set(stateOf({dashboard, plans, account, logs, tools}, tools));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(model->shownIndex(), 4);
        // rowsInserted carries the parent, the first row and the last row, so argument 1 is the
        // first inserted row.
        QCOMPARE(inserted[0].at(1).toInt(), 3);
        QCOMPARE(column(*model, NavigationModel::labelRole),
                 QStringList({QStringLiteral("dashboard"), QStringLiteral("plans"), QStringLiteral("account"),
                              QStringLiteral("logs"), QStringLiteral("tools")}));
        QCOMPARE(model->index(3, 0).data(NavigationModel::titleRole).toString(), QStringLiteral("Logs"));
        QCOMPARE(model->index(3, 0).data(NavigationModel::glyphRole).toString(), QStringLiteral("article"));
        m_state.set(stateOf({dashboard, plans, account, tools}, tools));
        QCOMPARE(model->shownIndex(), 3);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0].at(1).toInt(), 3);
        // Views rebuild their whole content on a reset, so both changes must reach them as row
        // signals alone.
        QCOMPARE(reset.size(), 0);
    }

    // Each case starts with `plans` shown in row 1, so an expected index of 1 means that the shown
    // row did not move.
    void theMarkAndTheShownRowFollowThePage_data() {
        QTest::addColumn<PageLabel>("current");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<int>("shownIndex");
        QTest::newRow("settings") << tools << QStringList{QStringLiteral("tools")} << 3;
        QTest::newRow("proxies: home marked, plans stays")
            << proxies << QStringList{QStringLiteral("dashboard")} << 1;
        QTest::newRow("a page without an entry: plans stays") << connections << QStringList() << 1;
    }
    void theMarkAndTheShownRowFollowThePage() {
        QFETCH(PageLabel, current);
        QFETCH(QStringList, marked);
        QFETCH(int, shownIndex);
        // The model is built while `plans` is current and only then sees the new page. Built on
        // the new page directly, it would have no earlier row to stay on.
        m_state.set(stateOf({dashboard, plans, account, tools}, plans));
        const auto model = makeModel();
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_state.set(stateOf({dashboard, plans, account, tools}, current));
        QStringList selected;
        // Collects every marked label instead of looking for the first, so a missing mark and a
        // doubled one both fail the comparison.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(NavigationModel::selectedRole).toBool()) {
                selected.append(model->index(row, 0).data(NavigationModel::labelRole).toString());
            }
        }
        QCOMPARE(selected, marked);
        QCOMPARE(model->shownIndex(), shownIndex);
    }
};

QTEST_GUILESS_MAIN(TestNavigationModel)
#include "tst_navigation_model.moc"
