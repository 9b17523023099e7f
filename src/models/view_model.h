#pragma once

// Generic pairs and triples: a listener selects several values at once and reacts only when one of
// them changes; an operation returns two or three results. Fields compare and hash deeply.

#include "common/type_name.h"

namespace nelmo {

template <class A, class B>
struct VM2 {
    A a{};
    B b{};

    static QString typeName() {
        return QStringLiteral("VM2<") + nelmo::typeName<A>() + QStringLiteral(", ") + nelmo::typeName<B>() +
               u'>';
    }
    void writeText(QString& out) const { recordWriteText(out, *this, typeName()); }

    bool operator==(const VM2&) const = default;
    static constexpr auto describe() { return record<VM2>("VM2", field("a", &VM2::a), field("b", &VM2::b)); }
};

template <class A, class B, class C>
struct VM3 {
    A a{};
    B b{};
    C c{};

    static QString typeName() {
        return QStringLiteral("VM3<") + nelmo::typeName<A>() + QStringLiteral(", ") + nelmo::typeName<B>() +
               QStringLiteral(", ") + nelmo::typeName<C>() + u'>';
    }
    void writeText(QString& out) const { recordWriteText(out, *this, typeName()); }

    bool operator==(const VM3&) const = default;
    static constexpr auto describe() {
        return record<VM3>("VM3", field("a", &VM3::a), field("b", &VM3::b), field("c", &VM3::c));
    }
};

} // namespace nelmo
