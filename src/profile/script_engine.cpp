#include "profile/script_engine.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <quickjs.h>
}

namespace nelmo {

namespace {

using Clock = std::chrono::steady_clock;

// Deep enough for any configuration, shallow enough that a cyclic result cannot exhaust the stack.
constexpr int maxDepth = 256;
// console.log output is kept outside the engine's memory limit, so it is bounded separately.
constexpr qsizetype maxConsoleLines = 1000;
// Integers beyond this cannot be told apart from their neighbours as engine numbers.
constexpr double maxExactInteger = 9007199254740992.0;

struct Session {
    Clock::time_point deadline;
    bool timedOut = false;
    QStringList console;
    std::size_t memoryLimit = 0;
};

// When even the error object cannot be allocated, the engine throws null: with the memory all but used
// up, that null is the engine running out of memory, not a `throw null` of the script.
bool ranOutOfMemory(JSContext* context, JSValueConst exception, std::size_t memoryLimit) {
    if (!JS_IsNull(exception)) {
        return false;
    }
    constexpr std::size_t headroom = 1024 * 1024;
    JSMemoryUsage usage;
    JS_ComputeMemoryUsage(JS_GetRuntime(context), &usage);
    return std::size_t(usage.malloc_size) + headroom >= memoryLimit;
}

int interruptWhenLate(JSRuntime*, void* opaque) {
    auto* session = static_cast<Session*>(opaque);
    if (Clock::now() >= session->deadline) {
        session->timedOut = true;
        return 1;
    }
    return 0;
}

// Owns one engine value; the context outlives every holder.
class Value {
public:
    Value(JSContext* context, JSValue value)
        : m_context(context)
        , m_value(value) {}
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    ~Value() { JS_FreeValue(m_context, m_value); }

    JSValue get() const { return m_value; }
    bool isException() const { return JS_IsException(m_value); }

private:
    JSContext* m_context;
    JSValue m_value;
};

// A value's text as UTF-8, held by the engine while this lives.
class EngineText {
public:
    EngineText(JSContext* context, JSValueConst value)
        : m_context(context)
        , m_text(JS_ToCStringLen(context, &m_size, value)) {}
    EngineText(const EngineText&) = delete;
    EngineText& operator=(const EngineText&) = delete;
    ~EngineText() {
        if (m_text) {
            JS_FreeCString(m_context, m_text);
        }
    }

    // False when the engine could not make the text; its exception is then pending.
    bool isValid() const { return m_text != nullptr; }
    std::size_t size() const { return m_size; }
    QString toQString() const { return QString::fromUtf8(m_text, qsizetype(m_size)); }

private:
    JSContext* m_context;
    std::size_t m_size = 0;
    const char* m_text;
};

QString textOf(JSContext* context, JSValueConst value) {
    const EngineText text(context, value);
    if (!text.isValid()) {
        JS_FreeValue(context, JS_GetException(context));
        return QStringLiteral("unreadable value");
    }
    return text.toQString();
}

JSValue consoleLog(JSContext* context, JSValueConst, int argc, JSValueConst* argv) {
    auto* session = static_cast<Session*>(JS_GetContextOpaque(context));
    if (session->console.size() < maxConsoleLines) {
        QStringList parts;
        for (int i = 0; i < argc; ++i) {
            parts.append(textOf(context, argv[i]));
        }
        session->console.append(parts.join(u' '));
    }
    return JS_UNDEFINED;
}

void installConsole(JSContext* context) {
    Value global(context, JS_GetGlobalObject(context));
    JSValue console = JS_NewObject(context);
    JS_SetPropertyStr(context, console, "log", JS_NewCFunction(context, consoleLog, "log", 1));
    JS_SetPropertyStr(context, global.get(), "console", console);
}

[[noreturn]] void failWithException(JSContext* context, const Session& session) {
    if (session.timedOut) {
        throw ScriptError("Script timed out");
    }
    Value exception(context, JS_GetException(context));
    if (ranOutOfMemory(context, exception.get(), session.memoryLimit)) {
        throw ScriptError("InternalError: out of memory");
    }
    QString text = textOf(context, exception.get());
    if (JS_IsError(context, exception.get())) {
        Value stack(context, JS_GetPropertyStr(context, exception.get(), "stack"));
        if (JS_IsString(stack.get())) {
            text += u'\n' + textOf(context, stack.get());
        }
    }
    throw ScriptError(text.toStdString());
}

// The memory limit covers the engine and the converted result together: the result may take what the
// engine leaves of it when the conversion begins.
std::size_t resultBudget(JSRuntime* runtime, std::size_t memoryLimit) {
    JSMemoryUsage usage;
    JS_ComputeMemoryUsage(runtime, &usage);
    const auto used = std::size_t(std::max<std::int64_t>(usage.malloc_size, 0));
    return used < memoryLimit ? memoryLimit - used : 0;
}

// Walks the result within the script's limits: the deadline still holds, and every part of the result
// is charged against the budget before it is made, so a small engine value that stands for a huge
// result (a sparse array, one long text referenced many times, shared sub-structures) fails early
// instead of being expanded.
class Converter {
public:
    Converter(JSContext* context, Session& session, std::size_t budget)
        : m_context(context)
        , m_session(session)
        , m_budget(budget) {}

    json::object topLevel(JSValueConst value) {
        if (!isPlainObject(value)) {
            throw ScriptError("TypeError: main must return a plain object, not " + kindName(value));
        }
        return object(value, 0);
    }

private:
    static std::string kindName(JSValueConst value) {
        switch (JS_VALUE_GET_TAG(value)) {
        case JS_TAG_UNDEFINED:
            return "undefined";
        case JS_TAG_NULL:
            return "null";
        case JS_TAG_BOOL:
            return "a boolean";
        case JS_TAG_STRING:
            return "a string";
        case JS_TAG_INT:
        case JS_TAG_FLOAT64:
            return "a number";
        case JS_TAG_OBJECT:
            return "an object of another kind (an array, a function, a promise...)";
        default:
            return "a value of another kind";
        }
    }

    bool isPlainObject(JSValueConst value) const {
        if (!JS_IsObject(value) || JS_IsFunction(m_context, value)) {
            return false;
        }
        const int isArray = JS_IsArray(m_context, value);
        if (isArray < 0) {
            failWithException(m_context, m_session);
        }
        if (isArray) {
            return false;
        }
        Value prototype(m_context, JS_GetPrototype(m_context, value));
        if (prototype.isException()) {
            failWithException(m_context, m_session);
        }
        if (JS_IsNull(prototype.get())) {
            return true;
        }
        Value grand(m_context, JS_GetPrototype(m_context, prototype.get()));
        if (grand.isException()) {
            failWithException(m_context, m_session);
        }
        // Object.prototype is the one prototype whose own prototype is null.
        return JS_IsNull(grand.get());
    }

    // Values that JSON leaves out of objects (and writes as null inside arrays).
    static bool isOmitted(JSContext* context, JSValueConst value) {
        const int tag = JS_VALUE_GET_TAG(value);
        return tag == JS_TAG_UNDEFINED || tag == JS_TAG_SYMBOL || JS_IsFunction(context, value);
    }

    void checkDepth(int depth) const {
        if (depth > maxDepth) {
            throw ScriptError("TypeError: the result of main is cyclic or nested too deeply");
        }
    }

    // Takes `count` parts of `each` bytes from the budget.
    void charge(std::size_t count, std::size_t each = 1) {
        if (count > m_budget / each) {
            throw ScriptError("The script's result is too large");
        }
        m_budget -= count * each;
    }

    void checkTime() const {
        if (Clock::now() >= m_session.deadline) {
            m_session.timedOut = true;
            failWithException(m_context, m_session);
        }
    }

    json::string text(JSValueConst value) {
        const EngineText utf8(m_context, value);
        if (!utf8.isValid()) {
            failWithException(m_context, m_session);
        }
        charge(utf8.size());
        return toJsonString(utf8.toQString());
    }

    json::value convert(JSValueConst value, int depth) {
        checkTime();
        switch (JS_VALUE_GET_TAG(value)) {
        case JS_TAG_NULL:
        case JS_TAG_UNDEFINED:
            return nullptr;
        case JS_TAG_BOOL:
            return JS_ToBool(m_context, value) != 0;
        case JS_TAG_INT:
            return std::int64_t(JS_VALUE_GET_INT(value));
        case JS_TAG_FLOAT64: {
            const double number = JS_VALUE_GET_FLOAT64(value);
            if (!std::isfinite(number)) {
                return nullptr;
            }
            if (number == std::trunc(number) && std::fabs(number) <= maxExactInteger) {
                return std::int64_t(number);
            }
            return number;
        }
        case JS_TAG_STRING:
            return text(value);
        case JS_TAG_OBJECT: {
            const int isArray = JS_IsArray(m_context, value);
            if (isArray < 0) {
                failWithException(m_context, m_session);
            }
            return isArray ? json::value(array(value, depth)) : json::value(object(value, depth));
        }
        default:
            throw ScriptError("TypeError: the result of main holds a value that is not data");
        }
    }

    json::array array(JSValueConst value, int depth) {
        checkDepth(depth);
        Value lengthValue(m_context, JS_GetPropertyStr(m_context, value, "length"));
        std::int64_t length = 0;
        if (lengthValue.isException() || JS_ToInt64(m_context, &length, lengthValue.get()) < 0) {
            failWithException(m_context, m_session);
        }
        const auto size = std::size_t(std::max<std::int64_t>(length, 0));
        charge(size, sizeof(json::value));
        json::array out;
        out.reserve(size);
        for (std::int64_t i = 0; i < length; ++i) {
            Value item(m_context, JS_GetPropertyUint32(m_context, value, std::uint32_t(i)));
            if (item.isException()) {
                failWithException(m_context, m_session);
            }
            out.push_back(isOmitted(m_context, item.get()) ? json::value(nullptr)
                                                           : convert(item.get(), depth + 1));
        }
        return out;
    }

    json::object object(JSValueConst value, int depth) {
        checkDepth(depth);
        JSPropertyEnum* names = nullptr;
        std::uint32_t count = 0;
        if (JS_GetOwnPropertyNames(m_context, &names, &count, value, JS_GPN_STRING_MASK | JS_GPN_ENUM_ONLY) <
            0) {
            failWithException(m_context, m_session);
        }
        auto release = [&](JSPropertyEnum* list) {
            for (std::uint32_t i = 0; i < count; ++i) {
                JS_FreeAtom(m_context, list[i].atom);
            }
            js_free(m_context, list);
        };
        std::unique_ptr<JSPropertyEnum, decltype(release)> owned(names, release);
        charge(count, sizeof(json::key_value_pair));
        json::object out;
        out.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            Value item(m_context, JS_GetProperty(m_context, value, names[i].atom));
            if (item.isException()) {
                failWithException(m_context, m_session);
            }
            if (isOmitted(m_context, item.get())) {
                continue;
            }
            Value key(m_context, JS_AtomToString(m_context, names[i].atom));
            out[text(key.get())] = convert(item.get(), depth + 1);
        }
        return out;
    }

    JSContext* m_context;
    Session& m_session;
    // Bytes the result may still take.
    std::size_t m_budget;
};

} // namespace

ScriptOutcome evaluateScript(std::string_view source, const ScriptLimits& limits) {
    Session session;
    session.deadline = Clock::now() + limits.time;
    session.memoryLimit = limits.memoryBytes;

    std::unique_ptr<JSRuntime, decltype(&JS_FreeRuntime)> runtime(JS_NewRuntime(), JS_FreeRuntime);
    if (!runtime) {
        throw ScriptError("The script engine could not start");
    }
    JS_SetMemoryLimit(runtime.get(), limits.memoryBytes);
    JS_SetInterruptHandler(runtime.get(), interruptWhenLate, &session);
    std::unique_ptr<JSContext, decltype(&JS_FreeContext)> context(JS_NewContext(runtime.get()),
                                                                  JS_FreeContext);
    if (!context) {
        throw ScriptError("The script engine could not start");
    }
    JS_SetContextOpaque(context.get(), &session);
    installConsole(context.get());

    // The engine needs a terminating zero after the text it evaluates.
    const std::string text(source);
    ScriptOutcome outcome;
    {
        Value result(context.get(),
                     JS_Eval(context.get(), text.c_str(), text.size(), "script", JS_EVAL_TYPE_GLOBAL));
        if (result.isException()) {
            failWithException(context.get(), session);
        }
        Converter converter(context.get(), session, resultBudget(runtime.get(), limits.memoryBytes));
        outcome.value = converter.topLevel(result.get());
    }
    outcome.console = std::move(session.console);
    return outcome;
}

} // namespace nelmo
