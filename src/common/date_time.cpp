/*
 * Holds a moment as microseconds since the epoch with a flag that says whether it is shown as UTC
 * or local; the flag does not shift the count. QDateTime does the calendar work but stops at
 * milliseconds, so format and tryParse handle the finer digits themselves. Splitting into larger
 * units goes through floorDiv, which keeps moments before 1970 in the right second.
 */
#include "common/date_time.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <chrono>
#include <stdexcept>

namespace nelmo {

namespace {

// Rounds towards minus infinity where C++ division rounds towards zero: -1 by 1000 gives -1, not
// 0. The divisor must not be 0.
qint64 floorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

} // namespace

DateTime DateTime::now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::microseconds>(since).count(), false};
}

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, bool utc) {
    return {microseconds, utc};
}

DateTime DateTime::fromMillisecondsSinceEpoch(qint64 milliseconds, bool utc) {
    return {milliseconds * 1000, utc};
}

std::optional<DateTime> DateTime::fromSecondsSinceEpoch(qint64 seconds) {
    // 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
    constexpr qint64 first = -62135596800;
    constexpr qint64 last = 253402300799;
    // Checked before the multiplication, whose result then stays below about 2.6e17 and fits a
    // qint64.
    if (seconds < first || seconds > last) {
        return std::nullopt;
    }
    return DateTime(seconds * 1'000'000, false);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    // Only Qt::UTC sets the flag; a value with an offset or a named zone keeps its moment but is
    // shown as local.
    return {value.toMSecsSinceEpoch() * 1000, value.timeSpec() == Qt::UTC};
}

qint64 DateTime::millisecondsSinceEpoch() const {
    return floorDiv(m_micros, 1000);
}

QDateTime DateTime::toQDateTime() const {
    const qint64 ms = millisecondsSinceEpoch();
    return m_utc ? QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()) : QDateTime::fromMSecsSinceEpoch(ms);
}

DateTime DateTime::truncatedToSeconds() const {
    return {floorDiv(m_micros, 1'000'000) * 1'000'000, m_utc};
}

QString DateTime::format(QChar separator) const {
    const QDateTime moment = toQDateTime();
    // From 0 to 999'999 even before 1970: for -1 it is -1 + 1'000'000 = 999'999, which matches the
    // second shown by `moment`.
    const qint64 micros = m_micros - floorDiv(m_micros, 1'000'000) * 1'000'000;
    QString text = moment.date().toString(QStringLiteral("yyyy-MM-dd")) + separator +
                   moment.time().toString(QStringLiteral("HH:mm:ss")) + u'.' +
                   QStringLiteral("%1").arg(micros / 1000, 3, 10, QLatin1Char('0'));
    // 5'000 microseconds end in ".005", 5'040 in ".005040".
    if (micros % 1000 != 0) {
        text += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    }
    if (m_utc) {
        text += u'Z';
    }
    return text;
}

QString DateTime::toIso8601() const {
    return format(u'T');
}

QString DateTime::toString() const {
    return format(u' ');
}

std::optional<DateTime> DateTime::tryParse(QStringView text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(?:(Z|z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    // Parts missing from the text convert to 0, so a date alone means midnight.
    const int hour = match.capturedView(4).toInt();
    const int minute = match.capturedView(5).toInt();
    const int second = match.capturedView(6).toInt();
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // Digits past the sixth are cut, not rounded, and short fractions are padded on the right: "5"
    // becomes 500'000.
    QString fraction = match.captured(7).left(6);
    qint64 micros = fraction.isEmpty() ? 0 : fraction.leftJustified(6, u'0').toLongLong();
    const bool utc = match.hasCaptured(8) || match.hasCaptured(9);
    const QTime time(hour, minute, second);
    qint64 millis = 0;
    if (utc) {
        millis = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch();
        if (match.hasCaptured(9)) {
            const int offset = match.capturedView(10).toInt() * 60 + match.capturedView(11).toInt();
            // The offset is taken off to reach UTC: 12:00+02:00 is 120 minutes less, 10:00Z, and
            // 12:00-02:00 becomes 14:00Z.
            millis -= qint64(match.capturedView(9) == u"-" ? -offset : offset) * 60'000;
        }
    } else {
        millis = QDateTime(date, time).toMSecsSinceEpoch();
    }
    return DateTime(millis * 1000 + micros, utc);
}

DateTime DateTime::parse(QStringView text) {
    if (auto value = tryParse(text)) {
        return *value;
    }
    throw std::invalid_argument("Invalid date format: " + text.toString().toStdString());
}

} // namespace nelmo
