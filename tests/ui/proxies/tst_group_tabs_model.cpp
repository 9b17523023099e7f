/*
 * Checks the tabs of the proxy groups: which one is current, which row changes are announced when
 * the names change, and which group is reported for storing. Every test starts from Proxy, Auto,
 * Streaming with Auto current, so the expected indexes and moves are counted from there. The model
 * reports a newly current group through the callback given to it, and the tests collect those
 * names in m_stored. A model tester listens throughout and fails a test when signals and rows
 * disagree. The remembered scroll positions are tested here as well.
 */
#include "support/model_changes.h"
#include "ui/proxies/group_tabs_model.h"
#include "ui/proxies/scroll_positions.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

class TestGroupTabsModel : public QObject {
    Q_OBJECT

    QStringList m_stored;
    // Declared before the tester so that it is destroyed after it, as the tester watches this
    // model.
    std::unique_ptr<GroupTabsModel> m_tabs;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private Q_SLOTS:
    void init() {
        m_stored.clear();
        m_tabs = std::make_unique<GroupTabsModel>([this](const QString& name) { m_stored.append(name); });
        m_tester = std::make_unique<QAbstractItemModelTester>(m_tabs.get());
        // This first call may report a group too, which is why tests that compare m_stored clear
        // it before they act.
        m_tabs->setGroups({"Proxy", "Auto", "Streaming"}, QStringLiteral("Auto"));
    }

    // New names: the current group's tab, else the first, whose group becomes the current one.
    void newNamesSelectTheCurrentGroup_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<std::optional<QString>>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("stored");
        // The tab moves from index 1 to 0 and the group is reported again, although it is the same
        // one as before.
        QTest::newRow("current group still listed")
            << QStringList{"Auto", "Streaming"} << std::optional<QString>("Auto") << 0 << QStringList{"Auto"};
        // Auto is not among the names, so the first tab takes over and Streaming, not Auto, is
        // reported as the current group.
        QTest::newRow("search left it out")
            << QStringList{"Streaming", "Proxy"} << std::optional<QString>("Auto") << 0
            << QStringList{"Streaming"};
        QTest::newRow("no profile") << QStringList{"Proxy", "Auto"} << std::optional<QString>() << 0
                                    << QStringList{"Proxy"};
        // With no tabs the index is -1 and nothing is reported, so the stored choice is not
        // overwritten by an empty list.
        QTest::newRow("no groups") << QStringList{} << std::optional<QString>("Auto") << -1 << QStringList{};
        // Unchanged names leave the selection alone: the index stays at 1 even though another
        // current group is passed in.
        QTest::newRow("same names, other current group")
            << QStringList{"Proxy", "Auto", "Streaming"} << std::optional<QString>("Proxy") << 1
            << QStringList{};
    }
    void newNamesSelectTheCurrentGroup() {
        QFETCH(QStringList, names);
        QFETCH(std::optional<QString>, current);
        QFETCH(int, index);
        QFETCH(QStringList, stored);
        QCOMPARE(m_tabs->currentIndex(), 1);
        m_stored.clear();
        m_tabs->setGroups(names, current);
        QCOMPARE(m_tabs->currentIndex(), index);
        QCOMPARE(m_stored, stored);
        QCOMPARE(m_tabs->rowCount(), names.size());
    }

    // New names move the tabs by name, never by a reset: the fewest moves that leave the others in order,
    // removals and insertions a run of neighbours at once.
    void newNamesMoveTheTabs_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("one added") << QStringList{"Proxy", "Auto", "Video", "Streaming"}
                                   << QStringList{"insert 2-2"};
        QTest::newRow("one removed") << QStringList{"Proxy", "Streaming"} << QStringList{"remove 1-1"};
        // The target of a move is counted before the row is taken out, as in Qt's beginMoveRows.
        // With three tabs, 3 therefore means behind the last one.
        QTest::newRow("first to last")
            << QStringList{"Auto", "Streaming", "Proxy"} << QStringList{"move 0-0 to 3"};
        QTest::newRow("last to first")
            << QStringList{"Streaming", "Proxy", "Auto"} << QStringList{"move 2-2 to 0"};
        // Moving Auto to the end gives Proxy, Streaming, Auto. Moving Proxy to the end then gives
        // Streaming, Auto, Proxy, so two moves are enough and Streaming is never touched.
        QTest::newRow("reversed") << QStringList{"Streaming", "Auto", "Proxy"}
                                  << QStringList{"move 1-1 to 3", "move 0-0 to 3"};
        QTest::newRow("all replaced") << QStringList{"A", "B"} << QStringList{"remove 0-2", "insert 0-1"};
        // Changes come in the order remove, move, insert, and each row number counts from the
        // state left by the step before. Without Auto the list is Proxy, Streaming; the move swaps
        // them, and the two new names go in between as one run.
        QTest::newRow("removed, moved and added") << QStringList{"Streaming", "New", "Other", "Proxy"}
                                                  << QStringList{"remove 1-1", "move 0-0 to 2", "insert 1-2"};
    }
    void newNamesMoveTheTabs() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, changes);
        const test::ModelChanges told(*m_tabs);
        m_tabs->setGroups(names, QStringLiteral("Auto"));
        QCOMPARE(told.lines(), changes);
        // The announced changes alone do not prove the content, so the names are also read back
        // row by row.
        QStringList shown;
        for (int row = 0; row < m_tabs->rowCount(); ++row) {
            shown.append(m_tabs->data(m_tabs->index(row), GroupTabsModel::nameRole).toString());
        }
        QCOMPARE(shown, names);
    }

    void choosingATabStoresItsGroup() {
        QSignalSpy moved(m_tabs.get(), &GroupTabsModel::currentIndexChanged);
        m_stored.clear();
        m_tabs->select(m_tabs->indexOf("Streaming"));
        // Only the first of the three calls counts. There are tabs 0 to 2, so 3 lies past the end,
        // and an unknown name has no tab; neither moves the selection nor reports a group.
        m_tabs->select(3);
        m_tabs->select(m_tabs->indexOf("Unknown"));
        QCOMPARE(m_tabs->currentIndex(), 2);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(m_stored, QStringList{"Streaming"});
    }

    void scrollPositionsPerProfileAndGroup() {
        QCOMPARE(ScrollPositions::groupPageKey(7, "Proxy"), QStringLiteral("7_proxiesTabList_Proxy"));
        // Without a profile the key starts with the word "null", so such pages have a place of
        // their own.
        QCOMPARE(ScrollPositions::groupPageKey(std::nullopt, "Proxy"),
                 QStringLiteral("null_proxiesTabList_Proxy"));
        ScrollPositions positions;
        positions.setPlace(ScrollPositions::groupPageKey(7, "Proxy"), ScrollPlace{12, 30.5});
        QCOMPARE(positions.place(ScrollPositions::groupPageKey(7, "Proxy")), (ScrollPlace{12, 30.5}));
        // The same group under another profile must not share its place. A key that was never set
        // gives a default place.
        QCOMPARE(positions.place(ScrollPositions::groupPageKey(8, "Proxy")), ScrollPlace());
    }
};

QTEST_GUILESS_MAIN(TestGroupTabsModel)
#include "tst_group_tabs_model.moc"
