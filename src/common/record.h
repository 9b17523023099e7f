#pragma once

// Immutable records described once. A record is a plain struct with defaulted equality and a static
// `describe()` that lists its fields in declaration order:
//
//   struct Delay {
//       QString name;
//       QString url;
//       std::optional<int> value;
//       bool operator==(const Delay&) const = default;
//       static constexpr auto describe() {
//           return record<Delay>("Delay", field("name", &Delay::name), field("url", &Delay::url),
//                                field("value", &Delay::value));
//       }
//   };
//
// The descriptor drives the JSON reader and writer (keys in declaration order, missing or null keys
// keep the member's default, required keys fail when missing), the text form "Delay(name: a, ...)"
// and a hash that agrees with equality. A record may override JSON by declaring
// `json::value toJson() const` and/or `static Delay fromJson(const json::value&)`; recordToJson and
// recordFromJson remain available to such overrides.

#include "common/value_codec.h"

#include <string_view>
#include <tuple>

namespace nelmo {

template <class R, class T>
struct Field {
    using Record = R;
    using Type = T;

    std::string_view name;
    T R::*member;
    std::string_view jsonKey;
    bool isRequired = false;
    bool isTransient = false;
    std::string_view mask;
    T (*reader)(const json::value&) = nullptr;
    json::value (*writer)(const T&) = nullptr;

    // The JSON key when it differs from the field name ("mixed-port").
    constexpr Field key(std::string_view k) const {
        Field f = *this;
        f.jsonKey = k;
        return f;
    }
    // Reading fails when the key is missing or null.
    constexpr Field required() const {
        Field f = *this;
        f.isRequired = true;
        return f;
    }
    // Never read from or written to JSON (callbacks, runtime-only values).
    constexpr Field transient() const {
        Field f = *this;
        f.isTransient = true;
        return f;
    }
    // The text form prints this fixed text instead of the value (secrets).
    constexpr Field masked(std::string_view text) const {
        Field f = *this;
        f.mask = text;
        return f;
    }
    // Reads a present, non-null value with this function instead of the type's codec (lenient
    // enumerations, sections that fall back to their default as a whole). A missing or null key still
    // keeps the member's default.
    constexpr Field readWith(T (*read)(const json::value&)) const {
        Field f = *this;
        f.reader = read;
        return f;
    }
    // Writes the value with this function instead of the type's codec.
    constexpr Field writeWith(json::value (*write)(const T&)) const {
        Field f = *this;
        f.writer = write;
        return f;
    }
};

template <class R, class T>
constexpr Field<R, T> field(std::string_view name, T R::*member) {
    return Field<R, T>{name, member, name};
}

template <class R, class... Fields>
struct RecordDescriptor {
    std::string_view name;
    std::tuple<Fields...> fields;
};

template <class R, class... Fields>
constexpr RecordDescriptor<R, Fields...> record(std::string_view name, Fields... fields) {
    return {name, std::tuple<Fields...>(fields...)};
}

template <class T>
concept Record = requires {
    T::describe();
};

template <class R, class Visit>
constexpr void forEachField(Visit&& visit) {
    constexpr auto descriptor = R::describe();
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, descriptor.fields);
}

template <Record R>
json::object recordToJson(const R& value) {
    json::object out;
    out.reserve(std::tuple_size_v<decltype(R::describe().fields)>);
    forEachField<R>([&](const auto& f) {
        if (!f.isTransient) {
            out.emplace(f.jsonKey, f.writer ? f.writer(value.*(f.member)) : nelmo::toJson(value.*(f.member)));
        }
    });
    return out;
}

// Strict reader of an object held as such (no copy into a value first): a wrong type fails with a
// JsonError naming the record and key.
template <Record R>
R recordFromObject(const json::object& object) {
    constexpr auto descriptor = R::describe();
    R out{};
    forEachField<R>([&](const auto& f) {
        if (f.isTransient) {
            return;
        }
        using T = typename std::decay_t<decltype(f)>::Type;
        const json::value* found = object.if_contains(f.jsonKey);
        if (!found || found->is_null()) {
            if (f.isRequired) {
                throw JsonError(std::string(descriptor.name) + "." + std::string(f.jsonKey) +
                                ": required key is missing");
            }
            return;
        }
        try {
            out.*(f.member) = f.reader ? f.reader(*found) : Codec<T>::fromJson(*found);
        } catch (const JsonError& error) {
            throw JsonError(std::string(descriptor.name) + "." + std::string(f.jsonKey) + ": " +
                            error.what());
        }
    });
    return out;
}

// Strict reader: a wrong type fails with a JsonError naming the record and key.
template <Record R>
R recordFromJson(const json::value& value) {
    if (!value.is_object()) {
        throw JsonError(std::string(R::describe().name) + ": expected object, got " +
                        std::string(jsonKindName(value)));
    }
    return recordFromObject<R>(value.get_object());
}

// The text form under another name: generic records put their type arguments behind theirs
// ("VM2<bool, bool>(a: true, b: false)").
template <Record R>
void recordWriteText(QString& out, const R& value, const QString& name) {
    out += name;
    out += u'(';
    bool first = true;
    forEachField<R>([&](const auto& f) {
        if (!first) {
            out += u", ";
        }
        first = false;
        out += toQString(f.name);
        out += u": ";
        if (!f.mask.empty()) {
            out += toQString(f.mask);
        } else {
            nelmo::writeText(out, value.*(f.member));
        }
    });
    out += u')';
}

template <Record R>
void recordWriteText(QString& out, const R& value) {
    recordWriteText(out, value, toQString(R::describe().name));
}

template <Record R>
std::size_t recordHash(const R& value) {
    std::size_t seed = qHash(toQString(R::describe().name));
    forEachField<R>([&](const auto& f) { seed = hashCombine(seed, hashOf(value.*(f.member))); });
    return seed;
}

template <Record R>
struct Codec<R> {
    static json::value toJson(const R& value) {
        if constexpr (requires { value.toJson(); }) {
            return value.toJson();
        } else {
            return recordToJson(value);
        }
    }
    static R fromJson(const json::value& value) {
        if constexpr (requires { R::fromJson(value); }) {
            return R::fromJson(value);
        } else {
            return recordFromJson<R>(value);
        }
    }
    static void writeText(QString& out, const R& value) {
        if constexpr (requires { value.writeText(out); }) {
            value.writeText(out);
        } else {
            recordWriteText(out, value);
        }
    }
    static std::size_t hash(const R& value) { return recordHash(value); }
};

// Reader of a section that is repaired as a whole: no object, or anything unreadable inside it (a wrong
// type, an unknown enumeration text), gives the fallback rather than a partly defaulted record.
template <Record R>
R recordFromJsonOr(const json::value& value, const R& fallback = R{}) {
    if (!value.is_object()) {
        return fallback;
    }
    try {
        return Codec<R>::fromJson(value);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Field reader (`readWith`) of a section that must be an object, while what is inside it is repaired
// by the section's own safe reader: a text where the section belongs fails, a damaged section does not.
template <class R, R (*safeRead)(const json::value&)>
R readObjectSection(const json::value& value) {
    if (!value.is_object()) {
        throwJsonType("object", value);
    }
    return safeRead(value);
}

} // namespace nelmo

// Records can key QHash and std::unordered_map.
template <nelmo::Record R>
struct std::hash<R> {
    std::size_t operator()(const R& value) const { return nelmo::recordHash(value); }
};
