#include "support/derived_world.h"
#include "ui/proxies/proxy_group_cards.h"
#include "ui/proxies/watched_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace nelmo;
using namespace nelmo::test;

namespace {

const QString kAutoUrl = QStringLiteral("https://auto.test");

Group reportedGroup(QString name, GroupType type, QList<Proxy> members, std::optional<QString> now,
                    std::optional<QString> testUrl = {}) {
    return {.type = type,
            .all = std::move(members),
            .now = std::move(now),
            .hidden = false,
            .testUrl = std::move(testUrl),
            .name = std::move(name)};
}

Proxy vmess(QString name) {
    return {std::move(name), QStringLiteral("Vmess"), {}};
}

QList<Group> reportWithAutoOn(const QString& autoNow) {
    return {reportedGroup("Proxy", GroupType::Selector, {{"Auto", "URLTest", autoNow}, vmess("HK1")}, "Auto"),
            reportedGroup("Auto", GroupType::URLTest, {vmess("HK1"), vmess("JP1")}, autoNow, kAutoUrl)};
}

} // namespace

class TestProxyGroupCards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A delay answer reaches the rows of its node, also a member that is a group leading to it.
    void delaysReachOnlyTheirRows() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reportWithAutoOn("JP1"));
        ProxyCardsModel model;
        ProxyGroupCards cards(world.proxies, model);
        const ModelWatch view(&model);
        cards.show(world.runtime.groupsProvider.value().at(0));
        QCOMPARE(model.data(model.index(0), ProxyCardsModel::descriptionRole), QVariant("URLTest(JP1)"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        // The model tells delays once the event loop runs.
        world.runtime.delayDataSourceProvider.setDelay(Delay{"JP1", kAutoUrl, 0});
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(model.data(model.index(0), ProxyCardsModel::delayRole), QVariant(0));
        QCOMPARE(model.data(model.index(1), ProxyCardsModel::delayRole), QVariant());

        world.runtime.delayDataSourceProvider.setDelay(
            Delay{"HK1", world.config.appSettingProvider.value().testUrl, 230});
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
        QCOMPARE(reset.size(), 0);
    }

    // Cards no view shows let the delays go; a view watching them again finds every row current, told
    // in one change from the first row that differs to the last.
    void cardsNoViewWatchesCatchUpWhenWatched() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(
            {reportedGroup("Proxy", GroupType::Selector, {vmess("HK1"), vmess("JP1"), vmess("US1")}, "HK1")});
        const QString url = world.config.appSettingProvider.value().testUrl;
        ProxyCardsModel model;
        ProxyGroupCards cards(world.proxies, model);
        auto view = std::make_unique<ModelWatch>(&model);
        cards.show(world.runtime.groupsProvider.value().at(0));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        view.reset();
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        world.runtime.delayDataSourceProvider.setDelay(Delay{"HK1", url, 120});
        world.runtime.delayDataSourceProvider.setDelay(Delay{"US1", url, 0});
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QCOMPARE(changed.size(), 0);

        view = std::make_unique<ModelWatch>(&model);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(model.data(model.index(0), ProxyCardsModel::delayRole), QVariant(120));
        QCOMPARE(model.data(model.index(2), ProxyCardsModel::delayRole), QVariant(0));

        // Watched again, answers reach the rows as before.
        world.runtime.delayDataSourceProvider.setDelay(Delay{"JP1", url, 80});
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QCOMPARE(model.data(model.index(1), ProxyCardsModel::delayRole), QVariant(80));
    }

    // A view given back and taken again within one turn of the event loop keeps the delays watched: a
    // list row moved to other cards of the same group costs no new watches.
    void aViewTakenBackWithinOneTurnKeepsTheDelaysWatched() {
        ProxyCardsModel model;
        QSignalSpy watched(&model, &ProxyCardsModel::watchedChanged);
        auto view = std::make_unique<ModelWatch>(&model);
        view.reset();
        view = std::make_unique<ModelWatch>(&model);
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QVERIFY(model.watched());
        QCOMPARE(watched.size(), 1);

        view.reset();
        QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
        QVERIFY(!model.watched());
    }

    // The core choosing another node moves the selection without rebuilding the rows.
    void selectionMovesWithTheCore() {
        DerivedWorld world;
        world.runtime.groupsProvider.set(reportWithAutoOn("HK1"));
        ProxyCardsModel model;
        ProxyGroupCards cards(world.proxies, model);
        cards.show(world.runtime.groupsProvider.value().at(1));
        QCOMPARE(model.data(model.index(0), ProxyCardsModel::selectedRole), QVariant(true));
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        world.runtime.groupsProvider.set(reportWithAutoOn("JP1"));
        cards.show(world.runtime.groupsProvider.value().at(1));
        QCOMPARE(model.data(model.index(0), ProxyCardsModel::selectedRole), QVariant(false));
        QCOMPARE(model.data(model.index(1), ProxyCardsModel::selectedRole), QVariant(true));
        QCOMPARE(reset.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProxyGroupCards)
#include "tst_proxy_group_cards.moc"
