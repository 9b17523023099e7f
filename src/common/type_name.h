/*
 * Builds a type's printed name by recursion over its template arguments: typeName<T>() asks
 * detail::TypeName<T>, and the container forms ask typeName again for what they hold, so
 * QList<std::optional<int>> gives "List<int?>". A type that no specialisation matches fails to
 * compile.
 */
#pragma once

// The names that generic records print behind their own: "VM2<bool, List<String>>", "Result<int>".

#include "common/number.h"
#include "common/record.h"

#include <QString>

namespace nelmo {

// Declared ahead, as the specialisations call it and its body needs them.
template <class T>
QString typeName();

namespace detail {

template <class T>
struct TypeName;

template <>
struct TypeName<bool> {
    static QString get() { return QStringLiteral("bool"); }
};
// Every integer width prints as int, so such names do not tell widths apart.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct TypeName<T> {
    static QString get() { return QStringLiteral("int"); }
};
template <>
struct TypeName<double> {
    static QString get() { return QStringLiteral("double"); }
};
template <>
struct TypeName<Number> {
    static QString get() { return QStringLiteral("num"); }
};
template <>
struct TypeName<QString> {
    static QString get() { return QStringLiteral("String"); }
};
template <>
struct TypeName<DateTime> {
    static QString get() { return QStringLiteral("DateTime"); }
};
template <>
struct TypeName<json::value> {
    static QString get() { return QStringLiteral("dynamic"); }
};
template <NelmoEnum E>
struct TypeName<E> {
    static QString get() { return toQString(enumTypeName<E>()); }
};
template <Record R>
struct TypeName<R> {
    static QString get() {
        // A record that offers typeName() names itself, which lets a generic one add its
        // arguments; otherwise the descriptor's bare name is used.
        if constexpr (requires { R::typeName(); }) {
            return R::typeName();
        } else {
            return toQString(R::describe().name);
        }
    }
};
template <class T>
struct TypeName<std::optional<T>> {
    static QString get() { return typeName<T>() + u'?'; }
};
template <class T>
struct TypeName<QList<T>> {
    static QString get() { return QStringLiteral("List<") + typeName<T>() + u'>'; }
};
template <class T>
struct TypeName<OrderedSet<T>> {
    static QString get() { return QStringLiteral("Set<") + typeName<T>() + u'>'; }
};
// The entry order is left out of the name.
template <class K, class V, EntryOrder Order>
struct TypeName<OrderedMap<K, V, Order>> {
    static QString get() {
        return QStringLiteral("Map<") + typeName<K>() + QStringLiteral(", ") + typeName<V>() + u'>';
    }
};

} // namespace detail

template <class T>
QString typeName() {
    return detail::TypeName<T>::get();
}

} // namespace nelmo
