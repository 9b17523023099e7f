/*
 * Checks that CoreEventManager queues the events sent to it and hands them, decoded, to its
 * listeners on a later turn of the event loop. Each test builds its own manager with a Recorder as
 * listener, which turns a callback into a short text such as "delay:a=12". The loop then runs,
 * through settle() or a retrying comparison, before the collected texts are judged. Order,
 * repeated registration, removal and malformed data are covered.
 */
#include "core/event/core_event_manager.h"
#include "models/core/delay.h"
#include "models/log.h"
#include "models/tracker_info.h"

#include <QTest>
#include <functional>

using namespace nelmo;

namespace {

struct Recorder : CoreEventListener {
    QStringList seen;
    // Lets a test act from inside a callback, while the manager is still handing out an event.
    std::function<void()> onFirstLoaded;
    void onLog(const Log& log) override { seen << QStringLiteral("log:") + log.payload; }
    void onDelay(const Delay& delay) override {
        // The value -2 marks a delay without a value, keeping it apart from -1, which stands for a
        // failed test.
        seen << QStringLiteral("delay:%1=%2").arg(delay.name).arg(delay.value.value_or(-2));
    }
    void onRequest(const TrackerInfo& request) override { seen << QStringLiteral("request:") + request.id; }
    void onLoaded(const QString& name) override {
        seen << QStringLiteral("loaded:") + name;
        if (onFirstLoaded) {
            // The hook is emptied before it is called, so it runs for the first loaded event only.
            std::exchange(onFirstLoaded, nullptr)();
        }
    }
    void onCrash(const QString& message) override { seen << QStringLiteral("crash:") + message; }
};

// Takes the data as JSON text, so a test can also pass a shape the event type does not expect.
CoreEvent coreEvent(CoreEventType type, const QString& data) {
    return CoreEvent{type, parseJson(data)};
}

CoreEvent loaded(const QString& name) {
    return CoreEvent{CoreEventType::loaded, toJsonString(name)};
}

// Runs the one queued drain that a single sent event schedules; the outcome of several events is
// awaited with QTRY_COMPARE, since a drain may hand the rest of its queue to a later turn.
void settle() {
    QTest::qWait(20);
}

} // namespace

class TestCoreEventOutlet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliversLaterInOrderDecoded() {
        CoreEventManager manager;
        Recorder recorder;
        manager.addListener(&recorder);
        manager.sendEvent(
            coreEvent(CoreEventType::log, QStringLiteral(R"({"LogLevel":"error","Payload":"boom"})")));
        manager.sendEvent(
            coreEvent(CoreEventType::delay, QStringLiteral(R"({"name":"a","url":"u","value":12.7})")));
        manager.sendEvent(coreEvent(
            CoreEventType::request,
            QStringLiteral(
                R"({"id":"c1","start":"2024-05-01T08:30:00.000","metadata":{},"chains":[],"rule":"MATCH","rulePayload":""})")));
        manager.sendEvent(loaded(QStringLiteral("p1")));
        manager.sendEvent(coreEvent(CoreEventType::crash, QStringLiteral(R"("socket done")")));
        // Nothing may be delivered inside sendEvent itself; the list fills only once the loop
        // runs.
        QVERIFY(recorder.seen.isEmpty());
        QTRY_COMPARE(recorder.seen, (QStringList{QStringLiteral("log:boom"), QStringLiteral("delay:a=12"),
                                                 QStringLiteral("request:c1"), QStringLiteral("loaded:p1"),
                                                 QStringLiteral("crash:socket done")}));
    }

    void eventWithoutListenersIsLost() {
        CoreEventManager manager;
        manager.sendEvent(loaded(QStringLiteral("early")));
        // The event must be dropped before the listener is added. Without this pause it could
        // still be queued and reach the recorder.
        settle();
        Recorder recorder;
        manager.addListener(&recorder);
        manager.sendEvent(loaded(QStringLiteral("late")));
        QTRY_COMPARE(recorder.seen, QStringList{QStringLiteral("loaded:late")});
    }

    void duplicateRegistrationAndRemoval() {
        CoreEventManager manager;
        Recorder recorder;
        manager.addListener(&recorder);
        // A second registration counts separately, so "twice" is recorded two times. One removal
        // then takes away one registration, and "once" is recorded a single time.
        manager.addListener(&recorder);
        manager.sendEvent(loaded(QStringLiteral("twice")));
        settle();
        manager.removeListener(&recorder);
        manager.sendEvent(loaded(QStringLiteral("once")));
        QTRY_COMPARE(recorder.seen,
                     (QStringList{QStringLiteral("loaded:twice"), QStringLiteral("loaded:twice"),
                                  QStringLiteral("loaded:once")}));
    }

    void wrongShapeFailsThatEventAlone_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("data");
        QTest::newRow("log not an object") << int(CoreEventType::log) << QStringLiteral("42");
        QTest::newRow("delay without url") << int(CoreEventType::delay) << QStringLiteral(R"({"name":"a"})");
        QTest::newRow("loaded not a text") << int(CoreEventType::loaded) << QStringLiteral("[]");
    }
    void wrongShapeFailsThatEventAlone() {
        QFETCH(int, type);
        QFETCH(QString, data);
        CoreEventManager manager;
        Recorder recorder;
        manager.addListener(&recorder);
        manager.sendEvent(coreEvent(CoreEventType(type), data));
        // A well-formed event behind the malformed one shows that the queue goes on after a
        // decoding failure.
        manager.sendEvent(loaded(QStringLiteral("next")));
        QTRY_COMPARE(recorder.seen, QStringList{QStringLiteral("loaded:next")});
    }

    void listenerRemovedDuringDispatchIsNotCalled() {
        CoreEventManager manager;
        Recorder first;
        Recorder second;
        // The first listener is called first and removes the second during "p". The second must
        // then miss that event as well as "q".
        first.onFirstLoaded = [&] { manager.removeListener(&second); };
        manager.addListener(&first);
        manager.addListener(&second);
        manager.sendEvent(loaded(QStringLiteral("p")));
        manager.sendEvent(loaded(QStringLiteral("q")));
        QTRY_COMPARE(first.seen, (QStringList{QStringLiteral("loaded:p"), QStringLiteral("loaded:q")}));
        QVERIFY(second.seen.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCoreEventOutlet)
#include "tst_core_event_outlet.moc"
