/*
 * Turns sets and maps into JSON text for storage, and reads integers, texts and JSON back from
 * columns. The readers reject NULL first and report a bad value as RowError with the column's
 * name.
 */
#include "storage/database/stored_form.h"

namespace nelmo {

SqlValue toSql(const OrderedSet<QString>& value) {
    return serializeJson(nelmo::toJson(value)).toStdString();
}

SqlValue toSql(const OrderedMap<QString, QString>& value) {
    return serializeJson(nelmo::toJson(value)).toStdString();
}

namespace detail {

namespace {

void requireNotNull(const SQLite::Column& column) {
    if (column.isNull()) {
        throw RowError(std::string(column.getName()) + ": NULL in a column that holds a value");
    }
}

} // namespace

std::int64_t readInteger(const SQLite::Column& column) {
    requireNotNull(column);
    // SQLite can store a value of another type than the column declares, so the type is checked
    // per value.
    if (!column.isInteger()) {
        throw RowError(std::string(column.getName()) + ": expected an integer");
    }
    return column.getInt64();
}

QString readText(const SQLite::Column& column) {
    requireNotNull(column);
    if (!column.isText()) {
        throw RowError(std::string(column.getName()) + ": expected a text");
    }
    // The byte count sets the length, so a text containing a zero character is read whole.
    return QString::fromUtf8(column.getText(), column.getBytes());
}

json::value readJson(const SQLite::Column& column) {
    requireNotNull(column);
    try {
        return parseJson(std::string_view(column.getText(), std::size_t(column.getBytes())));
    } catch (const JsonError& error) {
        throw RowError(std::string(column.getName()) + ": " + error.what());
    }
}

} // namespace detail

} // namespace nelmo
