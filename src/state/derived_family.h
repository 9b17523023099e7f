#pragma once

// A family of derived values, one per argument, each dropped when nothing watches it.

#include "state/derived.h"
#include "state/family.h"

namespace nelmo {

template <class Arg, class T>
Family<Arg, Derived<T>> derivedFamily(const QString& name, std::function<T(Ref&, const Arg&)> compute) {
    return Family<Arg, Derived<T>>(name, [compute = std::move(compute)](const Arg& arg, QString memberName) {
        return std::make_unique<Derived<T>>(
            std::move(memberName), [compute, arg](Ref& ref) { return compute(ref, arg); },
            Lifetime::autoDispose);
    });
}

} // namespace nelmo
