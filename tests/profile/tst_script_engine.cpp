#include "profile/script_engine.h"

#include <QTest>

using namespace nelmo;

class TestScriptEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertsKindsInOrder() {
        const ScriptOutcome outcome =
            evaluateScript(R"({ const r = {b: 1, a: [1.5, "x", true, null, undefined],
            n: 5000000000, nan: NaN, f: function() {}, u: undefined, o: {}}; r })");
        const json::object expected =
            parseJson(
                std::string_view(R"({"b":1,"a":[1.5,"x",true,null,null],"n":5000000000,"nan":null,"o":{}})"))
                .as_object();
        QCOMPARE(serializeJson(outcome.value), serializeJson(expected));
        QVERIFY(outcome.value.at("n").is_int64());
    }

    void rejectsNonObjects_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("undefined") << "undefined";
        QTest::newRow("null") << "null";
        QTest::newRow("number") << "1";
        QTest::newRow("text") << "'x'";
        QTest::newRow("array") << "[1]";
        QTest::newRow("function") << "(function() {})";
        QTest::newRow("promise") << "Promise.resolve({})";
        QTest::newRow("map") << "new Map()";
    }
    void rejectsNonObjects() {
        QFETCH(QString, source);
        try {
            evaluateScript(source.toStdString());
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(u"TypeError: "), error.what());
        }
    }

    void cyclicResultFails() {
        QVERIFY_THROWS_EXCEPTION(ScriptError, evaluateScript("const o = {}; o.self = o; o"));
    }

    void runawayScriptsTimeOut_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("endless loop") << u"while (true) {}"_qs;
        QTest::newRow("endless getter of the result") << u"({ get x() { for (;;) {} } })"_qs;
    }
    void runawayScriptsTimeOut() {
        QFETCH(QString, source);
        ScriptLimits limits;
        limits.time = std::chrono::milliseconds(200);
        try {
            evaluateScript(source.toStdString(), limits);
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Script timed out");
        }
    }

    // Large blocks fail first with an error object to spare; small ones leave no room for even that.
    void memoryBombFailsCleanly_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("large blocks") << "const a = []; for (;;) a.push(new Array(100000).fill(1)); ({})";
        QTest::newRow("small objects") << "const a = []; for (;;) a.push({}); ({})";
        QTest::newRow("small strings") << "const a = []; for (let i = 0;; i++) a.push('s' + i); ({})";
    }
    void memoryBombFailsCleanly() {
        QFETCH(QString, script);
        ScriptLimits limits;
        limits.memoryBytes = 32 * 1024 * 1024;
        try {
            evaluateScript(script.toStdString(), limits);
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"out of memory"), error.what());
        }
    }

    // Recursion inside the engine itself (a long chain of proxies) never crashes the process.
    void deepEngineRecursionDoesNotCrash() {
        const ScriptOutcome outcome = evaluateScript("let p = []; for (let i = 0; i < 1000000; i++) p = new "
                                                     "Proxy(p, {}); ({ isArray: Array.isArray(p) })");
        QCOMPARE(outcome.value, (json::object{{"isArray", true}}));
    }

    // Only an engine out of memory throws null with the memory used up; a script's own null stays null.
    void thrownNullIsNotOutOfMemory() {
        try {
            evaluateScript("throw null");
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"null");
        }
    }

    void offersConsoleLogOnly() {
        const ScriptOutcome outcome = evaluateScript(
            "console.log('a', 1); ({ fetch: typeof fetch, setTimeout: typeof setTimeout, std: typeof std, "
            "os: typeof os, require: typeof require })");
        QCOMPARE(outcome.console, QStringList{u"a 1"_qs});
        for (const auto& entry : outcome.value) {
            QCOMPARE(entry.value().as_string(), "undefined");
        }
    }
};

QTEST_GUILESS_MAIN(TestScriptEngine)
#include "tst_script_engine.moc"
