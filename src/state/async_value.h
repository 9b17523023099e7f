#pragma once

#include "common/exception_text.h"

// The state of a value that arrives asynchronously: loading (before the first result, or while a new
// one is on its way), data, or error. Loading and error keep the last data, so a reader shows what it
// had while the value is renewed.

#include <QString>
#include <exception>
#include <optional>

namespace nelmo {

template <class T>
struct AsyncValue {
    enum class State { loading, data, error };

    State state = State::loading;
    // The last data produced; kept while loading again and after an error.
    std::optional<T> data;
    std::exception_ptr error;

    static AsyncValue loading(std::optional<T> previous = std::nullopt) {
        return {State::loading, std::move(previous), nullptr};
    }
    static AsyncValue withData(T value) { return {State::data, std::move(value), nullptr}; }
    static AsyncValue failed(std::exception_ptr error, std::optional<T> previous = std::nullopt) {
        return {State::error, std::move(previous), std::move(error)};
    }

    bool isLoading() const { return state == State::loading; }
    bool hasError() const { return state == State::error; }
    // The last data, or none before the first.
    const T* valueOrNull() const { return data ? &*data : nullptr; }

    bool operator==(const AsyncValue&) const = default;
};

} // namespace nelmo
