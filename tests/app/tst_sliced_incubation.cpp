// What QML makes asynchronously under the application's incubation controller: it is all made, without
// anything else asking, and in several turns of the event loop rather than in one.

#include "app/sliced_incubation.h"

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

        // A timer of the event loop's own looks in at every turn. Once the loader's item is begun, its
        // 4,000 rectangles wait as objects of their own: a turn that sees more than the one object the
        // loader started with ran between two slices.
        int mostWaiting = 0;
        QTimer looks;
        looks.setInterval(0);
        connect(&looks, &QTimer::timeout, this,
                [&] { mostWaiting = std::max(mostWaiting, incubation.incubatingObjectCount()); });
        looks.start();
        QTRY_COMPARE_WITH_TIMEOUT(loader->property("status").toInt(), 1, 20000); // Loader.Ready
        looks.stop();
        QVERIFY2(mostWaiting > 1, qPrintable(QStringLiteral("at most %1 waiting").arg(mostWaiting)));
        QCOMPARE(incubation.incubatingObjectCount(), 0);
    }
};

QTEST_MAIN(TestSlicedIncubation)
#include "tst_sliced_incubation.moc"
