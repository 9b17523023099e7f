/*
 * Smoke test that the engine links, evaluates a script and hands back a number.
 */
#include <QTest>
#include <memory>

extern "C" {
#include <quickjs.h>
}

class TestQuickJs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void evaluatesOnePlusOne() {
        // Locals are destroyed in reverse order, so the context goes before the runtime it belongs
        // to. Keep this order.
        std::unique_ptr<JSRuntime, decltype(&JS_FreeRuntime)> runtime(JS_NewRuntime(), JS_FreeRuntime);
        std::unique_ptr<JSContext, decltype(&JS_FreeContext)> context(JS_NewContext(runtime.get()),
                                                                      JS_FreeContext);
        const char source[] = "1+1";
        // The length leaves out the terminating zero, which the engine still expects behind the
        // text.
        JSValue result = JS_Eval(context.get(), source, sizeof(source) - 1, "<smoke>", JS_EVAL_TYPE_GLOBAL);
        QVERIFY(!JS_IsException(result));
        int32_t value = 0;
        QCOMPARE(JS_ToInt32(context.get(), &value, result), 0);
        QCOMPARE(value, 2);
        // Released while its context is still alive.
        JS_FreeValue(context.get(), result);
    }
};

QTEST_GUILESS_MAIN(TestQuickJs)
#include "tst_quickjs.moc"
