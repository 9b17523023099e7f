#pragma once

// When watchers hear of a new value. Values compared by content (numbers, texts, enumerations,
// records) notify only when the new value differs; a NaN on either side always counts as a change.
// Values compared by identity (lists and maps handed over as a new object, bounded lists, targets held
// by pointer) notify whenever a new object is set; a pointer notifies when it points elsewhere.

#include <cmath>
#include <memory>
#include <type_traits>

namespace nelmo {

struct ValueChange {
    template <class T>
    static bool changed(const T& previous, const T& next) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isnan(previous) || std::isnan(next) || previous != next;
        } else {
            return !(previous == next);
        }
    }
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace detail

struct IdentityChange {
    template <class T>
    static bool changed(const T& previous, const T& next) {
        if constexpr (detail::IsSharedPtr<T>::value) {
            return previous != next;
        } else {
            // Every value set is a new object.
            return true;
        }
    }
};

} // namespace nelmo
