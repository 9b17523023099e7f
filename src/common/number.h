#pragma once

// A JSON number kept as it came: an integer stays an integer ("1"), a real stays a real ("1.5").
// Like numbers in the core's reports, 1 and 1.0 are equal.

#include "common/value_codec.h"

#include <variant>

namespace nelmo {

class Number {
public:
    Number() = default;
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Number(T value)
        : m_value(qint64(value)) {}
    Number(double value)
        : m_value(value) {}

    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    double toDouble() const {
        return isInteger() ? double(std::get<qint64>(m_value)) : std::get<double>(m_value);
    }
    qint64 toInteger() const {
        return isInteger() ? std::get<qint64>(m_value) : qint64(std::get<double>(m_value));
    }

    friend bool operator==(const Number& a, const Number& b) {
        if (a.isInteger() && b.isInteger()) {
            return a.toInteger() == b.toInteger();
        }
        return a.toDouble() == b.toDouble();
    }

private:
    std::variant<qint64, double> m_value{qint64(0)};
};

template <>
struct Codec<Number> {
    static json::value toJson(const Number& value) {
        return value.isInteger() ? json::value(value.toInteger()) : json::value(value.toDouble());
    }
    static Number fromJson(const json::value& value) {
        if (value.is_int64()) {
            return value.get_int64();
        }
        if (value.is_uint64() || value.is_double()) {
            return value.to_number<double>();
        }
        throwJsonType("number", value);
    }
    static void writeText(QString& out, const Number& value) {
        if (value.isInteger()) {
            out += QString::number(value.toInteger());
        } else {
            writeDoubleText(out, value.toDouble());
        }
    }
    // Agrees with equality: a whole real hashes as the integer it equals.
    static std::size_t hash(const Number& value) {
        const double real = value.toDouble();
        if (value.isInteger() || (real == std::trunc(real) && std::abs(real) < 9.0e18)) {
            return std::hash<qint64>{}(value.isInteger() ? value.toInteger() : qint64(real));
        }
        return std::hash<double>{}(real);
    }
};

} // namespace nelmo
