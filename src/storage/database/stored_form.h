#pragma once

// The stored form of every value kind the tables hold: integers and texts as they are, booleans as 0/1,
// date-times as whole seconds since the epoch, enumerations by name, sets, maps and records as compact
// JSON text. `toSql` writes a value, `fromSql<T>` reads one back and fails on a value that breaks its
// column's rules (NULL where none is allowed, an unknown name, JSON of the wrong shape).

#include "common/date_time.h"
#include "common/json.h"
#include "common/ordered_collections.h"
#include "common/record.h"
#include "enum/enum_support.h"
#include "storage/database/sql_value.h"

#include <QString>
#include <SQLiteCpp/Column.h>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace nelmo {

// A stored row that cannot be read as its record.
class RowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) SqlValue toSql(I value) {
    return std::int64_t(value);
}
inline SqlValue toSql(bool value) {
    return std::int64_t(value ? 1 : 0);
}
inline SqlValue toSql(const QString& value) {
    return value.toStdString();
}
// The fraction of a second is dropped.
inline SqlValue toSql(const DateTime& value) {
    return value.truncatedToSeconds().microsecondsSinceEpoch() / 1'000'000;
}
template <NelmoEnum E>
SqlValue toSql(E value) {
    return std::string(storedForm(value));
}
SqlValue toSql(const OrderedSet<QString>& value);
SqlValue toSql(const OrderedMap<QString, QString>& value);
template <Record R>
SqlValue toSql(const R& value) {
    return serializeJson(nelmo::toJson(value)).toStdString();
}
template <class T>
SqlValue toSql(const std::optional<T>& value) {
    return value ? toSql(*value) : SqlValue(nullptr);
}

namespace detail {

std::int64_t readInteger(const SQLite::Column& column);
QString readText(const SQLite::Column& column);
json::value readJson(const SQLite::Column& column);

} // namespace detail

template <class T>
struct SqlReader;

template <class T>
T fromSql(const SQLite::Column& column) {
    return SqlReader<T>::read(column);
}

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct SqlReader<I> {
    static I read(const SQLite::Column& column) { return I(detail::readInteger(column)); }
};

template <>
struct SqlReader<bool> {
    static bool read(const SQLite::Column& column) { return detail::readInteger(column) != 0; }
};

template <>
struct SqlReader<QString> {
    static QString read(const SQLite::Column& column) { return detail::readText(column); }
};

// Read back as a local time with zero milliseconds.
template <>
struct SqlReader<DateTime> {
    static DateTime read(const SQLite::Column& column) {
        return DateTime::fromMillisecondsSinceEpoch(detail::readInteger(column) * 1000);
    }
};

template <NelmoEnum E>
struct SqlReader<E> {
    static E read(const SQLite::Column& column) {
        const QString name = detail::readText(column);
        if (const auto value = tryFromStored<E>(name)) {
            return *value;
        }
        throw RowError(std::string(column.getName()) + ": unknown name " + name.toStdString());
    }
};

// Sets, maps and records come from their JSON text, read strictly.
template <class T>
requires(Record<T> || std::is_same_v<T, OrderedSet<QString>> ||
         std::is_same_v<T, OrderedMap<QString, QString>>) struct SqlReader<T> {
    static T read(const SQLite::Column& column) {
        try {
            return nelmo::fromJson<T>(detail::readJson(column));
        } catch (const JsonError& error) {
            throw RowError(std::string(column.getName()) + ": " + error.what());
        }
    }
};

template <class T>
struct SqlReader<std::optional<T>> {
    static std::optional<T> read(const SQLite::Column& column) {
        if (column.isNull()) {
            return std::nullopt;
        }
        return SqlReader<T>::read(column);
    }
};

} // namespace nelmo
