/*
 * Runs small JavaScript programs through handleEvaluate, which calls the script's main with a
 * configuration and gives back the object it returns. Two maps are checked: the result, and the
 * caller's own configuration, which gains a proxy-providers entry when it lacks one. Script
 * failures surface as ScriptError when the task is awaited. The last two tests cover console
 * output reaching the log and the event loop staying free while a script computes.
 */
#include "common/common_print.h"
#include "controller/global_state.h"
#include "models/log.h"
#include "profile/script_engine.h"
#include "support/wait.h"

#include <QTest>
#include <QTimer>

using namespace nelmo;

namespace {

json::object object(std::string_view text) {
    return parseJson(text).as_object();
}

// Gives the error text, or an empty string when the script succeeds, which then fails the prefix
// check in failures(). The configuration is taken by value because handleEvaluate may add to the
// map it is given.
QString failureOf(const QString& script, json::object config) {
    try {
        // The long limit leaves room for scripts such as the endless recursion, which stop only
        // when the engine gives up.
        test::await(globalState().handleEvaluate(script, config), 20000);
    } catch (const ScriptError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class TestGlobalState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void identityAddsProxyProvidersToTheCallersMap() {
        json::object config = object(R"({"mixed-port":7890,"rules":["MATCH,DIRECT"]})");
        const json::object result =
            test::await(globalState().handleEvaluate(u"function main(c) { return c }"_qs, config));
        const json::object expected =
            object(R"({"mixed-port":7890,"rules":["MATCH,DIRECT"],"proxy-providers":{}})");
        // The caller's map is changed in place: it had no proxy-providers, so an empty object is
        // added, and the script sees and returns it too.
        QCOMPARE(serializeJson(config), serializeJson(expected));
        QCOMPARE(serializeJson(result), serializeJson(expected));
    }

    void keepsExistingProxyProviders() {
        json::object config = object(R"({"proxy-providers":{"p":{"type":"http"}}})");
        const json::object result =
            test::await(globalState().handleEvaluate(u"function main(c) { return c }"_qs, config));
        QCOMPARE(serializeJson(result),
                 serializeJson(object(R"({"proxy-providers":{"p":{"type":"http"}}})")));
    }

    // The script sets a to 2 and adds b, but the caller's map still has a as 1 and no b. Its one
    // change is the proxy-providers entry added outside the script.
    void scriptSeesACopy() {
        json::object config = object(R"({"a":1})");
        test::await(
            globalState().handleEvaluate(u"function main(c) { c.a = 2; c.b = 3; return {} }"_qs, config));
        QCOMPARE(serializeJson(config), serializeJson(object(R"({"a":1,"proxy-providers":{}})")));
    }

    void newObjectWithoutRules() {
        json::object config = object(R"({"rules":["MATCH,DIRECT"]})");
        // A main declared with const is not a property of the global object, yet it must be found.
        // The returned object is taken as it is, with neither rules nor proxy-providers merged in.
        const json::object result =
            test::await(globalState().handleEvaluate(u"const main = () => ({ mode: 'global' })"_qs, config));
        QCOMPARE(serializeJson(result), serializeJson(object(R"({"mode":"global"})")));
    }

    // Keys that name a prototype in the language are plain data for the script, at any depth, and come
    // back as they were.
    void prototypeNamedKeysAreData_data() {
        QTest::addColumn<QString>("config");
        QTest::newRow("__proto__ at the top") << uR"({"__proto__":{"x":true},"a":1})"_qs;
        QTest::newRow("__proto__ nested") << uR"({"dns":{"__proto__":{"x":[1,2]},"enable":true}})"_qs;
        // A plain assignment of null to __proto__ in JavaScript would change the prototype and
        // lose the key, so the value has to be defined as data.
        QTest::newRow("__proto__ in a list") << uR"({"proxies":[{"name":"a","__proto__":null}]})"_qs;
        QTest::newRow("constructor") << uR"({"constructor":"x","b":{"constructor":{}}})"_qs;
        QTest::newRow("prototype") << uR"({"prototype":{"prototype":2}})"_qs;
    }
    void prototypeNamedKeysAreData() {
        QFETCH(QString, config);
        json::object input = object(config.toStdString());
        // Added beforehand so that handleEvaluate has nothing to add, and the result can be
        // compared with the input itself.
        input["proxy-providers"] = json::object();
        const QByteArray expected = serializeJson(input);
        const json::object result =
            test::await(globalState().handleEvaluate(u"function main(c) { return c }"_qs, input));
        QCOMPARE(serializeJson(result), expected);
    }

    void failures_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // The text carries the stack as well, and this row checks its first frame. Other rows
        // check only the error class, since the rest is the engine's wording.
        QTest::newRow("throws") << u"function main(c) { throw new Error('bad') }"_qs
                                << u"Error: bad\n    at main"_qs;
        QTest::newRow("syntax error") << u"function main(c) { return c"_qs << u"SyntaxError: "_qs;
        // An async main returns a promise, which does not count as a configuration; returning
        // nothing fails with the same class of error.
        QTest::newRow("async main") << u"async function main(c) { return c }"_qs << u"TypeError: "_qs;
        QTest::newRow("returns nothing") << u"function main(c) {}"_qs << u"TypeError: "_qs;
        QTest::newRow("no main") << u"const x = 1"_qs << u"ReferenceError: "_qs;
        // Exhausting the stack must end in a script error, not in a crash of the process.
        QTest::newRow("endless recursion")
            << u"function main(c) { return main(c) }"_qs << u"InternalError: "_qs;
    }
    void failures() {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        const QString text = failureOf(script, object("{}"));
        QVERIFY2(text.startsWith(expected), qPrintable(text));
    }

    void consoleLinesReachTheLog() {
        QStringList lines;
        // The sink refers to a local list, so it has to be detached before this function returns.
        commonPrint().attach([&](const QString& line, LogLevel) { lines.append(line); });
        json::object config;
        test::await(globalState().handleEvaluate(
            u"function main(c) { console.log('seen', c.x); return c }"_qs, config));
        commonPrint().attach({});
        // The configuration is empty, so c.x prints as undefined; the arguments are joined with a
        // space.
        QCOMPARE(lines, QStringList{u"[APP] seen undefined"_qs});
    }

    // A script that runs for a while leaves the event loop of the calling thread free.
    void runsOffTheCallingThread() {
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        json::object config;
        test::await(globalState().handleEvaluate(
            u"function main(c) { const end = Date.now() + 300; while (Date.now() < end) {} return c }"_qs,
            config));
        // A 10 ms timer could fire about 30 times during the 300 ms loop. Asking for 5 leaves room
        // for a slow machine, while a script blocking this thread would hold the timer back.
        QVERIFY(ticks >= 5);
    }
};

QTEST_GUILESS_MAIN(TestGlobalState)
#include "tst_global_state.moc"
