#pragma once

// Helpers for the first values of notifiers and the overrides that seed them.

#include "state/override.h"

#include <functional>

namespace nelmo {

template <class T>
std::function<T()> firstValue(T value) {
    return [value] { return value; };
}

// The override that seeds `member` (a notifier of a part of the store) with `value`.
template <class State, class N, class V>
Override seeding(const char* name, N State::*member, V value) {
    return {QString::fromLatin1(name), [member, value](Store& store) { (store.*member).seed(value); }};
}

} // namespace nelmo
