#pragma once

// A function held by a record (a dialog field's validator, a message's action). Records compare it by
// identity, as the same function object: copies of a Callback are equal, two separately made ones are not.

#include "common/value_codec.h"

#include <functional>
#include <memory>

namespace nelmo {

template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    template <class F>
    requires std::is_invocable_r_v<Result, F, Args...> Callback(F function)
        : m_function(std::make_shared<std::function<Result(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return m_function && *m_function; }
    Result operator()(Args... args) const { return (*m_function)(std::forward<Args>(args)...); }
    const void* identity() const { return m_function.get(); }

    friend bool operator==(const Callback& a, const Callback& b) { return a.m_function == b.m_function; }

private:
    std::shared_ptr<std::function<Result(Args...)>> m_function;
};

template <class Signature>
struct Codec<Callback<Signature>> {
    static void writeText(QString& out, const Callback<Signature>& value) {
        out += value ? QStringLiteral("Closure") : QStringLiteral("null");
    }
    static std::size_t hash(const Callback<Signature>& value) {
        return std::hash<const void*>{}(value.identity());
    }
};

} // namespace nelmo
