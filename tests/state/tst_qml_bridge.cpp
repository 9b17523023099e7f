/*
 * Checks that a StoreObject wrapped around a Store exposes isInit as a Qt property, and that
 * setting the provider to the value it already holds emits no isInitChanged, so two sets give one
 * signal.
 */
#include "state/store_object.h"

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
};

QTEST_GUILESS_MAIN(TestQmlBridge)
#include "tst_qml_bridge.moc"
