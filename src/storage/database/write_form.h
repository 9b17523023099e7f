#pragma once

// Write forms: one field per column, each present with a value (which may be null for a nullable
// column) or absent. An insert writes exactly the present fields; the update part of an upsert sets
// exactly those. A write form is a record whose fields are `Value<T>`, whose JSON keys are the column
// names and whose `.required()` fields must be present for an insert.

#include "common/record.h"
#include "storage/database/connection.h"
#include "storage/database/stored_form.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>

namespace nelmo {

template <class T>
class Value {
public:
    Value() = default;
    Value(T value)
        : m_value(std::move(value)) {}
    static Value absent() { return {}; }

    bool present() const { return m_value.has_value(); }
    const T& operator*() const { return *m_value; }

    bool operator==(const Value&) const = default;

private:
    std::optional<T> m_value;
};

template <class T>
struct Codec<Value<T>> {
    static void writeText(QString& out, const Value<T>& value) {
        if (!value.present()) {
            out += u"Value.absent()";
            return;
        }
        out += u"Value(";
        nelmo::writeText(out, *value);
        out += u')';
    }
    static std::size_t hash(const Value<T>& value) { return value.present() ? hashOf(*value) : 0x1b873593; }
};

// A write form that breaks the integrity check; nothing was written.
class InvalidDataError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The failures of the integrity check, one line per field ("url: This value was required, ...").
template <Record Form>
QStringList validateIntegrity(const Form& form, bool isInserting) {
    QStringList failures;
    if (!isInserting) {
        return failures;
    }
    forEachField<Form>([&](const auto& f) {
        if (f.isRequired && !(form.*(f.member)).present()) {
            failures.append(toQString(f.name) +
                            QStringLiteral(": This value was required, but isn't present"));
        }
    });
    return failures;
}

template <Record Form>
void checkIntegrity(const Form& form, bool isInserting) {
    const QStringList failures = validateIntegrity(form, isInserting);
    if (failures.isEmpty()) {
        return;
    }
    QString message =
        QStringLiteral("Sorry, ") + toText(form) + QStringLiteral(" cannot be used for that because: \n");
    for (const QString& failure : failures) {
        message += QStringLiteral("• ") + failure + u'\n';
    }
    throw InvalidDataError(message.toStdString());
}

// Inserts the form into the table; when a row with the same "id" exists, sets that row's columns to
// the present fields instead. It never deletes the row (which would cascade to its links). Gives the
// row id of the row written, or 0 when there was nothing to write.
template <Record Form>
qint64 upsert(Connection& connection, std::string_view table, const Form& form) {
    checkIntegrity(form, true);
    std::string columns;
    std::string values;
    std::string updates;
    SqlParams params;
    forEachField<Form>([&](const auto& f) {
        const auto& value = form.*(f.member);
        if (!value.present()) {
            return;
        }
        params.append(toSql(*value));
        const std::string name = "\"" + std::string(f.jsonKey) + "\"";
        columns += (columns.empty() ? "" : ", ") + name;
        values += (values.empty() ? "?" : ", ?") + std::to_string(params.size());
        if (f.jsonKey != "id") {
            updates += (updates.empty() ? "" : ", ") + name + " = excluded." + name;
        }
    });
    const std::string sql = "INSERT INTO \"" + std::string(table) + "\" (" + columns + ") VALUES (" + values +
                            ") ON CONFLICT(\"id\") DO " +
                            (updates.empty() ? "NOTHING" : "UPDATE SET " + updates) + " RETURNING rowid";
    SQLite::Statement& statement = connection.prepare(sql, params);
    qint64 rowId = 0;
    while (statement.executeStep()) {
        rowId = statement.getColumn(0).getInt64();
    }
    return rowId;
}

} // namespace nelmo
