#include "ui/proxies/proxy_cards_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

ProxyCardRow cardRow(const QString& name, std::optional<int> delay = {}) {
    return {Proxy{name, QStringLiteral("Trojan"), {}}, QStringLiteral("Trojan"), delay};
}

// The rows and roles of every dataChanged, in order.
QList<std::pair<int, QList<int>>> changes(const QSignalSpy& spy) {
    QList<std::pair<int, QList<int>>> out;
    for (const QList<QVariant>& signal : spy) {
        out.append({signal.at(0).toModelIndex().row(), signal.at(2).value<QList<int>>()});
    }
    return out;
}

} // namespace

class TestProxyCardsModel : public QObject {
    Q_OBJECT

    ProxyCardsModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private Q_SLOTS:
    void init() {
        m_model.setRows({});
        m_model.setMarks({}, {});
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model);
        // "b" listed twice, as a group may.
        m_model.setRows({cardRow("a"), cardRow("b"), cardRow("c"), cardRow("b")});
    }

    void aDelayTellsOnlyTheRowsOfItsNode() {
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
        m_model.setDelay("b", 0);
        m_model.setDelay("b", 0);
        m_model.setDelay("unknown", 5);
        QCOMPARE(changes(changed), (QList<std::pair<int, QList<int>>>{{1, {ProxyCardsModel::delayRole}},
                                                                      {3, {ProxyCardsModel::delayRole}}}));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(m_model.data(m_model.index(3), ProxyCardsModel::delayRole), QVariant(0));
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::delayRole), QVariant());
    }

    void aSelectionTellsTheOldAndTheNewRow() {
        m_model.setMarks("a", "");
        QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);
        m_model.setMarks("c", "c");
        QCOMPARE(changes(changed), (QList<std::pair<int, QList<int>>>{{0, {ProxyCardsModel::selectedRole}},
                                                                      {2, {ProxyCardsModel::selectedRole}},
                                                                      {2, {ProxyCardsModel::pinnedRole}}}));
        QCOMPARE(m_model.data(m_model.index(0), ProxyCardsModel::selectedRole), QVariant(false));
        QCOMPARE(m_model.data(m_model.index(2), ProxyCardsModel::selectedRole), QVariant(true));
        QCOMPARE(m_model.data(m_model.index(2), ProxyCardsModel::pinnedRole), QVariant(true));
    }

    // The same members again keep the rows; other members replace them.
    void membersResetOnlyWhenTheyChange_data() {
        QTest::addColumn<QList<ProxyCardRow>>("rows");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("changed");
        QTest::newRow("same members, one new delay")
            << QList<ProxyCardRow>{cardRow("a", 120), cardRow("b"), cardRow("c"), cardRow("b")} << 0 << 1;
        QTest::newRow("a member less")
            << QList<ProxyCardRow>{cardRow("a"), cardRow("b"), cardRow("c")} << 1 << 0;
        QTest::newRow("another order")
            << QList<ProxyCardRow>{cardRow("b"), cardRow("a"), cardRow("c"), cardRow("b")} << 1 << 0;
    }
    void membersResetOnlyWhenTheyChange() {
        QFETCH(QList<ProxyCardRow>, rows);
        QFETCH(int, resets);
        QFETCH(int, changed);
        QSignalSpy changedSpy(&m_model, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&m_model, &QAbstractItemModel::modelReset);
        m_model.setRows(rows);
        QCOMPARE(resetSpy.size(), resets);
        QCOMPARE(changedSpy.size(), changed);
        QCOMPARE(m_model.rowCount(), rows.size());
        QCOMPARE(m_model.rowOf("c"), 2);
        QCOMPARE(m_model.rowOf("z"), -1);
    }
};

QTEST_GUILESS_MAIN(TestProxyCardsModel)
#include "tst_proxy_cards_model.moc"
