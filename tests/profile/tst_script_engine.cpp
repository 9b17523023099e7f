/*
 * Runs scripts through evaluateScript and checks both ways it can end: an outcome with the
 * converted result object and the console lines, or a ScriptError whose text is compared. The
 * limits on time and memory are passed with the call, so each case picks values small enough to be
 * reached quickly. Several cases aim at the conversion of the result rather than at the running
 * script, because a small script value can expand without bound or run code when it is read.
 */
#include "profile/script_engine.h"

#include <QTest>
#include <sys/resource.h>

using namespace nelmo;

namespace {

// Tighter than the default, so that the cases below stay small on a shared machine.
constexpr ScriptLimits resultTestLimits{.memoryBytes = std::size_t(64) * 1024 * 1024};

// The peak is a high-water mark of the whole process: it does not fall again, so whatever ran
// earlier counts too.
std::size_t peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return std::size_t(usage.ru_maxrss) * 1024;
}

} // namespace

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
        // Comparing the text also checks the order of the keys, b before a.
        QCOMPARE(serializeJson(outcome.value), serializeJson(expected));
        // 5000000000 does not fit 32 bits; it must still arrive as an integer, not as a
        // floating-point number.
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
        // A promise and a map are objects to typeof, yet neither is a plain result object, so they
        // are refused like the scalars above.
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
        // Following o.self would never end, so the conversion has to notice the cycle and report
        // it as an ordinary script error.
        QVERIFY_THROWS_EXCEPTION(ScriptError, evaluateScript("const o = {}; o.self = o; o"));
    }

    void runawayScriptsTimeOut_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("endless loop") << u"while (true) {}"_qs;
        // The script itself ends at once. The getter runs when the result is read, so the time
        // limit has to cover the conversion as well.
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
            // Both ways of running out must lead to this text, whatever stands around it, hence
            // contains and not equality.
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"out of memory"), error.what());
        }
    }

    // Small engine values that stand for huge results: expanded, each would take gigabytes.
    void oversizedResultsFail_data() {
        QTest::addColumn<QString>("source");
        // The array holds no elements, just a length of 50 million, but a converted array would
        // need an entry for each hole.
        QTest::newRow("sparse array") << u"const a = []; a.length = 5e7; ({a})"_qs;
        // One text of 2^22 characters is shared by 4096 entries; written out, that is 2^34
        // characters.
        QTest::newRow("one long text many times")
            << u"const s = 'x'.repeat(1 << 22); ({a: new Array(4096).fill(s)})"_qs;
        // Each round pairs the array with itself. Forty rounds make some forty small arrays, but
        // 2^40 leaves when they are expanded.
        QTest::newRow("doubled halves") << u"let a = [1]; for (let i = 0; i < 40; i++) a = [a, a]; ({a})"_qs;
    }
    void oversizedResultsFail() {
        QFETCH(QString, source);
        try {
            evaluateScript(source.toStdString(), resultTestLimits);
            QFAIL("no error");
        } catch (const ScriptError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"The script's result is too large");
        }
        // The bound is 4 * 64 MiB = 256 MiB for the whole process, test framework included. A
        // conversion that expanded the value first and measured it afterwards would go past it.
        QVERIFY2(peakResidentBytes() < 4 * resultTestLimits.memoryBytes,
                 qPrintable(QString::number(peakResidentBytes())));
    }

    void largeProfileConvertsWithinTheLimits() {
        // The counterpart of the oversized results: a big but honest profile must pass under the
        // same limits. Each name occurs twice, in its proxy and in the group.
        const ScriptOutcome outcome = evaluateScript(R"(
            const proxies = [];
            for (let i = 0; i < 5000; i++) {
                proxies.push({name: 'proxy ' + i, type: 'ss', server: 'host' + i + '.example', port: 10000 + i,
                              cipher: 'aes-256-gcm', password: 'secret-' + i, udp: true});
            }
            ({proxies, 'proxy-groups': [{name: 'All', type: 'select', proxies: proxies.map(p => p.name)}]}))",
                                                     resultTestLimits);
        const json::array& proxies = outcome.value.at("proxies").as_array();
        QCOMPARE(proxies.size(), 5000u);
        QCOMPARE(proxies.back().at("password").as_string(), "secret-4999");
        QCOMPARE(outcome.value.at("proxy-groups").at(0).at("proxies").as_array().size(), 5000u);
    }

    // Recursion inside the engine itself (a long chain of proxies) never crashes the process.
    void deepEngineRecursionDoesNotCrash() {
        // A million proxies take seconds to make on a busy machine; the point here is the stack, not time.
        const ScriptOutcome outcome = evaluateScript("let p = []; for (let i = 0; i < 1000000; i++) p = new "
                                                     "Proxy(p, {}); ({ isArray: Array.isArray(p) })",
                                                     ScriptLimits{.time = std::chrono::minutes(1)});
        // Array.isArray looks through a proxy at its target, so the engine walks the whole chain
        // down to the empty array and answers true.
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
        // typeof on an undeclared name yields "undefined" instead of throwing, so absent globals
        // can be probed in one script. The arguments of console.log are joined by a space into one
        // line.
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
