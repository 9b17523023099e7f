#pragma once

// A point in time with microsecond precision (QDateTime keeps milliseconds only). Like the stored
// texts it reads and writes, it remembers whether it is a UTC or a local time.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

namespace nelmo {

class DateTime {
public:
    DateTime() = default;

    static DateTime now();
    static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool utc = false);
    static DateTime fromMillisecondsSinceEpoch(qint64 milliseconds, bool utc = false);
    static DateTime fromQDateTime(const QDateTime& value);
    // A moment a server gives in whole seconds (an expiry); none outside the years 1 to 9999, which
    // covers every value too large to count in microseconds.
    static std::optional<DateTime> fromSecondsSinceEpoch(qint64 seconds);

    // ISO-8601 texts: a date, optionally a time with up to microsecond fractions, optionally "Z" or an
    // offset (then the result is UTC). A text without a zone is a local time.
    static std::optional<DateTime> tryParse(QStringView text);
    static DateTime parse(QStringView text); // throws std::invalid_argument

    qint64 microsecondsSinceEpoch() const { return m_micros; }
    qint64 millisecondsSinceEpoch() const;
    bool isUtc() const { return m_utc; }
    DateTime toLocal() const { return {m_micros, false}; }
    QDateTime toQDateTime() const;

    // Whole seconds only, as the database keeps them.
    DateTime truncatedToSeconds() const;
    DateTime addMicroseconds(qint64 microseconds) const { return {m_micros + microseconds, m_utc}; }

    // "2024-01-02T03:04:05.000" (local) or "...Z" (UTC); three more digits when microseconds are set.
    QString toIso8601() const;
    // "2024-01-02 03:04:05.000", the text form of records.
    QString toString() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_micros <=> b.m_micros; }

private:
    DateTime(qint64 micros, bool utc)
        : m_micros(micros)
        , m_utc(utc) {}
    QString format(QChar separator) const;

    qint64 m_micros = 0;
    bool m_utc = false;
};

} // namespace nelmo
