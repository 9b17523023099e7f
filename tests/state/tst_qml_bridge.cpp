#include "state/store_object.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

class TestQmlBridge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void propertyNotifiesOnlyRealChanges() {
        Store store(StoreServices{}, buildAppStateOverrides(AppState()));
        StoreObject object(store);
        QSignalSpy changed(&object, &StoreObject::isInitChanged);
        QCOMPARE(object.property("isInit").toBool(), false);
        store.initProvider.set(false);
        store.initProvider.set(true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(object.property("isInit").toBool(), true);
    }

    void logsModelFollowsTheList() {
        Store store(StoreServices{}, buildAppStateOverrides(AppState()));
        StoreObject object(store);
        LogsModel* model = object.logs();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        store.logsProvider.addLog(Log{LogLevel::warning, QStringLiteral("first")});
        store.logsProvider.addLogInPlace(Log{LogLevel::info, QStringLiteral("quiet")});
        QCOMPARE(model->rowCount(), 1);
        store.logsProvider.addLog(Log{LogLevel::error, QStringLiteral("third")});
        QCOMPARE(model->rowCount(), 3);
        const QModelIndex last = model->index(2);
        QCOMPARE(model->data(last, LogsModel::payloadRole).toString(), QStringLiteral("third"));
        QCOMPARE(model->data(last, LogsModel::logLevelRole).toString(), QStringLiteral("error"));
        QCOMPARE(model->data(model->index(1), LogsModel::payloadRole).toString(), QStringLiteral("quiet"));
    }
};

QTEST_GUILESS_MAIN(TestQmlBridge)
#include "tst_qml_bridge.moc"
