// What QML makes asynchronously under the application's incubation controller: it is all made, without
// anything else asking, and in several turns of the event loop rather than in one.

#include "app/sliced_incubation.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QTimer>

using namespace nelmo;

namespace {

// A loader making many small items: more than one slice's worth on any machine.
const QByteArray kAsyncLoader = R"(
import QtQuick
Loader {
    asynchronous: true
    sourceComponent: Item {
        Repeater {
            model: 4000
            Rectangle { width: index; height: width; color: index % 2 ? "red" : "blue" }
        }
    }
}
)";

} // namespace

class TestSlicedIncubation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anAsynchronousLoaderIsMadeInSlicesBetweenEvents() {
        QQmlEngine engine;
        SlicedIncubation incubation;
        engine.setIncubationController(&incubation);
        QQmlComponent component(&engine);
        component.setData(kAsyncLoader, QUrl(QStringLiteral("qrc:/AsyncLoader.qml")));
        std::unique_ptr<QObject> loader(component.create());
        QVERIFY2(loader, qPrintable(component.errorString()));
        QCOMPARE(loader->property("status").toInt(), 2); // Loader.Loading

        // A timer of the event loop's own counts the turns it was given while the loader was made.
        int turns = 0;
        QTimer ticks;
        ticks.setInterval(0);
        connect(&ticks, &QTimer::timeout, this, [&turns] { ++turns; });
        ticks.start();
        QTRY_COMPARE_WITH_TIMEOUT(loader->property("status").toInt(), 1, 20000); // Loader.Ready
        ticks.stop();
        QVERIFY2(turns > 1, qPrintable(QStringLiteral("%1 turns").arg(turns)));
        QCOMPARE(incubation.incubatingObjectCount(), 0);
    }
};

QTEST_MAIN(TestSlicedIncubation)
#include "tst_sliced_incubation.moc"
