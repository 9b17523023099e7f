/*
 * Picks a Codec by type at compile time: the free functions below forward to Codec<T>, and the
 * codecs of optionals, lists, sets and maps call the codec of what they hold, so nested types work
 * without code of their own. A type with no codec fails to compile. Reading gives a whole value or
 * throws; a JsonError raised deep inside gains an index or a key at each list, set or map it
 * leaves. Nothing here reads the text form back.
 */
#pragma once

// How each value type reads from and writes to JSON, prints in a record's text form and hashes.
// Records get theirs from their descriptor (common/record.h); everything else is specialised here.

#include "common/date_time.h"
#include "common/json.h"
#include "common/ordered_collections.h"
#include "enum/enum_support.h"
#include "enum/enums.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

namespace nelmo {

// Every specialisation offers: toJson, fromJson (strict: JsonError on a wrong shape), writeText, hash.
template <class T, class Enable = void>
struct Codec;

template <class T>
json::value toJson(const T& value) {
    return Codec<T>::toJson(value);
}

template <class T>
T fromJson(const json::value& value) {
    return Codec<T>::fromJson(value);
}

template <class T>
void writeText(QString& out, const T& value) {
    Codec<T>::writeText(out, value);
}

template <class T>
QString toText(const T& value) {
    QString out;
    Codec<T>::writeText(out, value);
    return out;
}

template <class T>
std::size_t hashOf(const T& value) {
    return Codec<T>::hash(value);
}

// The shifted seed makes the order count, so mixing in 1 then 2 generally differs from 2 then 1;
// unsigned arithmetic wraps, so overflow is harmless. Codecs whose equality ignores order add up
// hashes instead.
constexpr std::size_t hashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Being [[noreturn]] lets the readers below end in this call after their last accepted kind, with
// no value to return.
[[noreturn]] void throwJsonType(std::string_view expected, const json::value& actual);

// Dart-like number text: doubles always show a point ("1.0"), shortest round-trip digits otherwise.
void writeDoubleText(QString& out, double value);
void writeJsonText(QString& out, const json::value& value);
std::size_t hashJson(const json::value& value);

template <>
struct Codec<bool> {
    static json::value toJson(bool value) { return value; }
    static bool fromJson(const json::value& value) {
        if (!value.is_bool()) {
            throwJsonType("bool", value);
        }
        return value.get_bool();
    }
    static void writeText(QString& out, bool value) { out += value ? u"true" : u"false"; }
    static std::size_t hash(bool value) { return value ? 1231 : 1237; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // JSON keeps signed and unsigned integers as two kinds; widening to 64 bits picks the kind by
    // the signedness of T, and fromJson takes either.
    static json::value toJson(T value) {
        if constexpr (std::is_signed_v<T>) {
            return std::int64_t(value);
        } else {
            return std::uint64_t(value);
        }
    }
    static T fromJson(const json::value& value) {
        if (value.is_int64()) {
            return checked(value.get_int64(), value);
        }
        // checked takes a signed number, so an unsigned one passes only up to 9223372036854775807.
        // A larger one matches no later branch either and ends in the throw.
        if (value.is_uint64() &&
            value.get_uint64() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            return checked(std::int64_t(value.get_uint64()), value);
        }
        // A real number is cut to its integer part ("mixed-port": 7890.9 reads as 7890): the stored and
        // reported documents come from writers that do not tell integers from reals. Beyond 2^53 a real
        // no longer holds an exact integer (a 64-bit id would silently change), so it is refused.
        if (value.is_double() && std::isfinite(value.get_double()) && std::abs(value.get_double()) < 9.0e15) {
            // The cut goes toward zero (-7.9 reads as -7) and comes before the range test, so
            // 255.9 passes as 255 for an 8-bit unsigned T while 256.0 is refused.
            return checked(std::int64_t(std::trunc(value.get_double())), value);
        }
        throwJsonType("int", value);
    }
    static void writeText(QString& out, T value) { out += QString::number(value); }
    static std::size_t hash(T value) { return std::hash<T>{}(value); }

private:
    // Refuses a number that T cannot hold, where the bare cast would wrap it: 70000 would become
    // 4464 in a 16-bit unsigned T. The lower bound is compared as signed, which turns -1 away from
    // an unsigned T; the upper one as unsigned, because the maximum of a 64-bit unsigned T does
    // not fit a signed number. Testing for above zero first keeps a negative number from turning
    // into a huge one there.
    static T checked(std::int64_t number, const json::value& original) {
        if (number < std::int64_t(std::numeric_limits<T>::min()) ||
            (number > 0 && std::uint64_t(number) > std::uint64_t(std::numeric_limits<T>::max()))) {
            throwJsonType("int in range", original);
        }
        return T(number);
    }
};

template <>
struct Codec<double> {
    static json::value toJson(double value) { return value; }
    // Integers are taken too, since a writer may put 1.0 down as 1; above 2^53 the conversion can
    // round to a nearby double.
    static double fromJson(const json::value& value) {
        if (value.is_double()) {
            return value.get_double();
        }
        if (value.is_int64()) {
            return double(value.get_int64());
        }
        if (value.is_uint64()) {
            return double(value.get_uint64());
        }
        throwJsonType("double", value);
    }
    static void writeText(QString& out, double value) { writeDoubleText(out, value); }
    static std::size_t hash(double value) { return std::hash<double>{}(value); }
};

template <>
struct Codec<QString> {
    static json::value toJson(const QString& value) { return toJsonString(value); }
    static QString fromJson(const json::value& value) {
        if (!value.is_string()) {
            throwJsonType("string", value);
        }
        return toQString(value.get_string());
    }
    static void writeText(QString& out, const QString& value) { out += value; }
    static std::size_t hash(const QString& value) { return qHash(value); }
};

template <NelmoEnum E>
struct Codec<E> {
    // ResultType travels as a number, 0 for success and -1 otherwise; the other enumerations
    // travel as the text of storedForm.
    static json::value toJson(E value) {
        if constexpr (std::is_same_v<E, ResultType>) {
            return value == ResultType::success ? 0 : -1;
        } else {
            const auto text = storedForm(value);
            return json::string(text);
        }
    }
    static E fromJson(const json::value& value) {
        if constexpr (std::is_same_v<E, ResultType>) {
            // Only these two integers are known, and 0.0 is not among them, being of the kind
            // double. The rest goes to throwUnknownStored as text, a string by its content and
            // other kinds serialised.
            if (value.is_int64() && (value.get_int64() == 0 || value.get_int64() == -1)) {
                return value.get_int64() == 0 ? ResultType::success : ResultType::error;
            }
            throwUnknownStored<E>(value.is_string() ? toQString(value.get_string())
                                                    : serializeJsonText(value));
        } else {
            if (!value.is_string()) {
                throwJsonType("string", value);
            }
            return fromStored<E>(toQString(value.get_string()));
        }
    }
    static void writeText(QString& out, E value) { out += enumText(value); }
    static std::size_t hash(E value) { return std::hash<int>{}(enumIndex(value)) ^ 0x5bd1e995; }
};

template <>
struct Codec<DateTime> {
    static json::value toJson(const DateTime& value) { return toJsonString(value.toIso8601()); }
    static DateTime fromJson(const json::value& value) {
        if (!value.is_string()) {
            throwJsonType("date-time string", value);
        }
        // A string of the wrong form is refused like a wrong kind; the message names the kind
        // found, not the text itself.
        const auto parsed = DateTime::tryParse(toQString(value.get_string()));
        if (!parsed) {
            throwJsonType("ISO-8601 date-time", value);
        }
        return *parsed;
    }
    static void writeText(QString& out, const DateTime& value) { out += value.toString(); }
    static std::size_t hash(const DateTime& value) {
        return std::hash<qint64>{}(value.microsecondsSinceEpoch());
    }
};

// Durations travel as integer microseconds and print like "0:00:01.500000".
template <>
struct Codec<std::chrono::microseconds> {
    static json::value toJson(std::chrono::microseconds value) { return std::int64_t(value.count()); }
    // Reads through the integer codec and so shares its rules: 1500000.7 is cut to 1500000
    // microseconds, and a string is refused.
    static std::chrono::microseconds fromJson(const json::value& value) {
        return std::chrono::microseconds(Codec<std::int64_t>::fromJson(value));
    }
    static void writeText(QString& out, std::chrono::microseconds value);
    static std::size_t hash(std::chrono::microseconds value) {
        return std::hash<std::int64_t>{}(value.count());
    }
};

// Free-form JSON held as it came (a parsed profile, a raw report).
template <>
struct Codec<json::value> {
    static json::value toJson(const json::value& value) { return value; }
    static json::value fromJson(const json::value& value) { return value; }
    static void writeText(QString& out, const json::value& value) { writeJsonText(out, value); }
    static std::size_t hash(const json::value& value) { return hashJson(value); }
};

// For values that must be an object: unlike with json::value, an array, a plain value or null is
// refused at reading.
template <>
struct Codec<json::object> {
    static json::value toJson(const json::object& value) { return value; }
    static json::object fromJson(const json::value& value) {
        if (!value.is_object()) {
            throwJsonType("object", value);
        }
        return value.get_object();
    }
    static void writeText(QString& out, const json::object& value) { writeJsonText(out, value); }
    static std::size_t hash(const json::object& value) { return hashJson(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static json::value toJson(const std::optional<T>& value) {
        return value ? Codec<T>::toJson(*value) : json::value(nullptr);
    }
    // null is answered before the codec of T sees it, so a T that takes null itself, as
    // json::value does, comes back as none. Other wrong kinds still throw: an optional int given
    // "x" is an error, not none.
    static std::optional<T> fromJson(const json::value& value) {
        if (value.is_null()) {
            return std::nullopt;
        }
        return Codec<T>::fromJson(value);
    }
    static void writeText(QString& out, const std::optional<T>& value) {
        if (value) {
            Codec<T>::writeText(out, *value);
        } else {
            out += u"null";
        }
    }
    static std::size_t hash(const std::optional<T>& value) {
        return value ? Codec<T>::hash(*value) : 0x2545f491;
    }
};

namespace detail {

template <class Range>
void writeSequenceText(QString& out, const Range& range, QChar open, QChar close) {
    out += open;
    bool first = true;
    for (const auto& element : range) {
        if (!first) {
            out += u", ";
        }
        first = false;
        writeText(out, element);
    }
    out += close;
}

// Reads in order and hands each element to add, which lets lists append and sets insert through
// one loop. The first bad element ends the reading, and the caller's half-filled container is
// dropped with the exception.
template <class T, class Add>
void readArray(const json::value& value, Add&& add) {
    if (!value.is_array()) {
        throwJsonType("array", value);
    }
    std::size_t index = 0;
    for (const auto& element : value.get_array()) {
        try {
            add(Codec<T>::fromJson(element));
        } catch (const JsonError& error) {
            // The prefix is put on from the inside out, so nested lists give a path: for [[1],
            // ["x"]] read as lists of int, the message starts with "[1]: [0]: expected int". Other
            // exception types pass unchanged.
            throw JsonError("[" + std::to_string(index) + "]: " + error.what());
        }
        ++index;
    }
}

// Map keys in JSON are texts: strings as they are, enumerations by stored form, integers in decimal.
template <class K>
std::string keyToJson(const K& key) {
    if constexpr (std::is_same_v<K, QString>) {
        return key.toStdString();
    } else if constexpr (NelmoEnum<K>) {
        return std::string(storedForm(key));
    } else {
        return std::to_string(key);
    }
}

template <class K>
K keyFromJson(std::string_view key) {
    if constexpr (std::is_same_v<K, QString>) {
        return toQString(key);
    } else if constexpr (NelmoEnum<K>) {
        return fromStored<K>(toQString(key));
    } else {
        bool ok = false;
        const auto number = toQString(key).toLongLong(&ok);
        // An empty key and "12a" both end here; the map's fromJson then puts the key in front of
        // the message.
        if (!ok) {
            throw JsonError("map key is not a number: " + std::string(key));
        }
        return K(number);
    }
}

} // namespace detail

template <class T>
struct Codec<QList<T>> {
    static json::value toJson(const QList<T>& value) {
        json::array out;
        out.reserve(std::size_t(value.size()));
        for (const auto& element : value) {
            out.push_back(Codec<T>::toJson(element));
        }
        return out;
    }
    static QList<T> fromJson(const json::value& value) {
        QList<T> out;
        // get_array needs an array, so the size is asked only of one; any other kind is left for
        // readArray to refuse.
        if (value.is_array()) {
            out.reserve(qsizetype(value.get_array().size()));
        }
        detail::readArray<T>(value, [&](T element) { out.append(std::move(element)); });
        return out;
    }
    static void writeText(QString& out, const QList<T>& value) {
        detail::writeSequenceText(out, value, u'[', u']');
    }
    static std::size_t hash(const QList<T>& value) {
        // Each step feeds the hash so far back in as the seed, so the order of the elements
        // counts; an empty list gives the start value.
        std::size_t seed = 0x345678;
        for (const auto& element : value) {
            seed = hashCombine(seed, Codec<T>::hash(element));
        }
        return seed;
    }
};

template <class T>
struct Codec<OrderedSet<T>> {
    static json::value toJson(const OrderedSet<T>& value) { return Codec<QList<T>>::toJson(value.values()); }
    static OrderedSet<T> fromJson(const json::value& value) {
        OrderedSet<T> out;
        detail::readArray<T>(value, [&](T element) { out.insert(element); });
        return out;
    }
    static void writeText(QString& out, const OrderedSet<T>& value) {
        detail::writeSequenceText(out, value, u'{', u'}');
    }
    // Order-independent, as the equality of sets.
    static std::size_t hash(const OrderedSet<T>& value) {
        std::size_t sum = 0x51ed27;
        for (const auto& element : value) {
            sum += Codec<T>::hash(element);
        }
        return sum;
    }
};

// The hash ignores the order of the entries, which agrees with both kinds of map equality.
template <class K, class V, EntryOrder Order>
struct Codec<OrderedMap<K, V, Order>> {
    using Map = OrderedMap<K, V, Order>;
    static json::value toJson(const Map& value) {
        json::object out;
        out.reserve(std::size_t(value.size()));
        for (const auto& [key, element] : value) {
            out.emplace(detail::keyToJson(key), Codec<V>::toJson(element));
        }
        return out;
    }
    static Map fromJson(const json::value& value) {
        if (!value.is_object()) {
            throwJsonType("object", value);
        }
        Map out;
        for (const auto& entry : value.get_object()) {
            try {
                // Key and value are both read inside the try, so either failure is reported under
                // its key: {"a": [1, "x"]} read as lists of int gives "a: [1]: expected int" and
                // the kind found.
                out.insert(detail::keyFromJson<K>(entry.key()), Codec<V>::fromJson(entry.value()));
            } catch (const JsonError& error) {
                throw JsonError(std::string(entry.key()) + ": " + error.what());
            }
        }
        return out;
    }
    static void writeText(QString& out, const Map& value) {
        out += u'{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) {
                out += u", ";
            }
            first = false;
            // Qualified because the member writeText would hide the free one. An enumeration key
            // prints by enumText here, although it travels in JSON by its stored form.
            nelmo::writeText(out, key);
            out += u": ";
            nelmo::writeText(out, element);
        }
        out += u'}';
    }
    static std::size_t hash(const Map& value) {
        std::size_t sum = 0x6b43a9;
        for (const auto& [key, element] : value) {
            // Combining ties a key to its value, so {a: 1, b: 2} and {a: 2, b: 1} generally
            // differ; adding up the pairs makes their order drop out.
            sum += hashCombine(Codec<K>::hash(key), Codec<V>::hash(element));
        }
        return sum;
    }
};

} // namespace nelmo
