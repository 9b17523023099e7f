/*
 * Gives enumerations names, iteration and a text form at compile time by turning the macro's
 * argument list into a string and splitting it. NELMO_ENUM emits the enumeration, a descriptor
 * holding the names, and a describeEnum overload that leads the templates from the type to that
 * descriptor. Everything else indexes arrays by the enumeration's numeric value, so values must be
 * numbered from 0 without gaps and declared without explicit numbers. Storing goes through
 * storedForm, and reading back searches the same forms.
 */
#pragma once

// Enumerations with a name, a declaration order and a stored form, declared once with NELMO_ENUM.
// The stored form is the value's name unless the enumeration specialises EnumStoredForms.

#include <QString>
#include <QStringView>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace nelmo {

namespace detail {

constexpr std::size_t countEnumNames(std::string_view list) {
    // Names are counted as commas plus one, so "rule, global, direct" gives 3. An empty list would
    // still count as 1, and a trailing comma would add an empty name.
    std::size_t n = 1;
    for (char c : list) {
        if (c == ',') {
            ++n;
        }
    }
    return n;
}

constexpr std::string_view trimEnumName(std::string_view part) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\n' || part.front() == '\t')) {
        part.remove_prefix(1);
    }
    while (!part.empty() && (part.back() == ' ' || part.back() == '\n' || part.back() == '\t')) {
        part.remove_suffix(1);
    }
    // A trailing underscore lets a value be named after a C++ keyword (ChipType::delete_ is "delete").
    if (!part.empty() && part.back() == '_') {
        // Just one underscore is taken off, and only at the end: delete_ becomes "delete", while
        // DOMAIN_SUFFIX keeps its inner one.
        part.remove_suffix(1);
    }
    return part;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> splitEnumNames(std::string_view list) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // For the last name find returns npos, so substr takes all that remains and the list
        // becomes empty. N must come from countEnumNames on the same text, or names would be lost
        // or left blank.
        const auto comma = list.find(',');
        out[i] = trimEnumName(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return out;
}

} // namespace detail

// Use this at namespace scope: describeEnum is found by argument-dependent lookup in the
// enumeration's own namespace, which also lets enumerations outside nelmo work.
#define NELMO_ENUM(Name, ...)                                                                                \
    enum class Name { __VA_ARGS__ };                                                                         \
    struct Name##Descriptor {                                                                                \
        static constexpr std::string_view typeName = #Name;                                                  \
        static constexpr auto names =                                                                        \
            ::nelmo::detail::splitEnumNames<::nelmo::detail::countEnumNames(#__VA_ARGS__)>(#__VA_ARGS__);    \
    };                                                                                                       \
    constexpr Name##Descriptor describeEnum(Name) {                                                          \
        return {};                                                                                           \
    }

template <class E>
concept NelmoEnum = std::is_enum_v<E> && requires(E e) {
    describeEnum(e);
};

// describeEnum is named only inside decltype, so it is never called here; its return type is all
// that matters.
template <NelmoEnum E>
using EnumDescriptor = decltype(describeEnum(E{}));

// Specialise with `static constexpr std::array<std::string_view, N> forms` to store other texts than the
// names.
template <class E>
struct EnumStoredForms;

template <NelmoEnum E>
constexpr std::size_t enumCount = EnumDescriptor<E>::names.size();

template <NelmoEnum E>
constexpr std::array<E, enumCount<E>> enumValues() {
    std::array<E, enumCount<E>> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The cast from position to value holds only because the enumerators carry the default
        // numbering.
        out[i] = static_cast<E>(i);
    }
    return out;
}

template <NelmoEnum E>
constexpr int enumIndex(E value) {
    return static_cast<int>(value);
}

template <NelmoEnum E>
constexpr std::string_view enumName(E value) {
    // The value is used as an index unchecked, so it must be a declared one, not a number cast
    // from outside.
    return EnumDescriptor<E>::names[static_cast<std::size_t>(value)];
}

template <NelmoEnum E>
constexpr std::string_view enumTypeName() {
    return EnumDescriptor<E>::typeName;
}

// "Mode.rule": the text form used by logs and record texts.
template <NelmoEnum E>
QString enumText(E value) {
    const auto type = enumTypeName<E>();
    const auto name = enumName(value);
    return QString::fromLatin1(type.data(), qsizetype(type.size())) + u'.' +
           QString::fromLatin1(name.data(), qsizetype(name.size()));
}

template <NelmoEnum E>
constexpr std::string_view storedForm(E value) {
    // EnumStoredForms has no general definition, so this test succeeds only for a specialised
    // enumeration. The specialisation must be visible before the first use for that type, and its
    // forms need one entry per value in declaration order.
    if constexpr (requires { EnumStoredForms<E>::forms; }) {
        return EnumStoredForms<E>::forms[static_cast<std::size_t>(value)];
    } else {
        return enumName(value);
    }
}

template <NelmoEnum E>
QString toStored(E value) {
    const auto text = storedForm(value);
    // Written texts are decoded as UTF-8 but compared as Latin-1 in tryFromStored, so stored forms
    // must stay ASCII to be read back.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <NelmoEnum E>
std::optional<E> tryFromStored(QStringView text) {
    // The match is exact and case-sensitive, and the first equal form wins, so forms should be
    // distinct. For DnsMode "fake-ip" gives fakeIp, while the name "fakeIp" gives nothing.
    for (const E value : enumValues<E>()) {
        const auto form = storedForm(value);
        if (text == QLatin1StringView(form.data(), qsizetype(form.size()))) {
            return value;
        }
    }
    return std::nullopt;
}

// The argument error of a stored text that names no value: it quotes the text and lists every stored form.
template <NelmoEnum E>
[[noreturn]] void throwUnknownStored(QStringView text) {
    QString forms;
    for (const E value : enumValues<E>()) {
        forms += (forms.isEmpty() ? QString() : QStringLiteral(", ")) + u'"' + toStored(value) + u'"';
    }
    const auto type = enumTypeName<E>();
    // The three texts are filled in by one arg call, so a "%2" inside the quoted input is not
    // taken for a placeholder.
    throw std::invalid_argument(
        QStringLiteral("Invalid argument: \"%1\" is not a value of %2; expected one of %3")
            .arg(text, QString::fromLatin1(type.data(), qsizetype(type.size())), forms)
            .toStdString());
}

template <NelmoEnum E>
E fromStored(QStringView text) {
    // Use this where an unknown text is an error, and tryFromStored where the caller has a
    // fallback.
    if (const auto value = tryFromStored<E>(text)) {
        return *value;
    }
    throwUnknownStored<E>(text);
}

} // namespace nelmo
