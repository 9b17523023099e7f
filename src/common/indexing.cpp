/*
 * Finds a text that sorts between two order keys by treating each key as a base-62 integer of
 * variable length followed by a fraction. generateKeyBetween checks its bounds first, then returns
 * a bare integer when one fits, since that keeps keys short. Only when none fits does it extend an
 * integer with a fraction from midpoint. Bad input leaves through fail as an exception, and
 * nothing is remembered between calls.
 */
#include "common/indexing.h"

#include <stdexcept>

namespace nelmo::indexing {

namespace {

// The digits stand in ascending character code order, which is what makes plain text comparison
// agree with numeric order. Reordering them would break the sorting of stored keys.
const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr int base = 62;
const QString smallestInteger = QStringLiteral("A00000000000000000000000000");

[[noreturn]] void fail(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

QString orAbsent(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("null");
}

int digitValue(QChar digit) {
    const auto value = digits.indexOf(digit);
    if (value < 0) {
        fail(QStringLiteral("Invalid order key digit: ") + digit);
    }
    return int(value);
}

// The length includes the head: "a" and "Z" give 2, "z" and "A" give 27. Longer positive integers
// have greater heads and longer negative ones smaller heads, so the head alone orders integers of
// different length.
int integerLength(QChar head) {
    if (head >= u'a' && head <= u'z') {
        return head.unicode() - 95;
    }
    if (head >= u'A' && head <= u'Z') {
        return 92 - head.unicode();
    }
    fail(QStringLiteral("Invalid order key head: ") + head);
}

QString integerPart(const QString& key) {
    if (key.isEmpty()) {
        fail(QStringLiteral("Invalid order key: "));
    }
    const int length = integerLength(key.front());
    if (length > key.size()) {
        fail(QStringLiteral("Invalid order key: ") + key);
    }
    return key.left(length);
}

void validateOrderKey(const QString& key) {
    // No valid key sorts below the bare smallest integer, so nothing could be placed before it.
    if (key == smallestInteger) {
        fail(QStringLiteral("Invalid order key: ") + key);
    }
    const QString fraction = key.mid(integerPart(key).size());
    // Nothing sorts between a text and the same text with "0" appended, so a trailing zero would
    // leave a gap that cannot be filled.
    if (fraction.endsWith(u'0')) {
        fail(QStringLiteral("Invalid order key: ") + key);
    }
}

void validateInteger(const QString& integer) {
    if (integer.size() != integerLength(integer.front())) {
        fail(QStringLiteral("Invalid integer part of order key: ") + integer);
    }
}

// The next integer, or none past the largest one ("z" and 26 "z").
std::optional<QString> incrementInteger(const QString& integer) {
    validateInteger(integer);
    const QChar head = integer.front();
    QString rest = integer.mid(1);
    bool carry = true;
    // Adds one from the last digit leftwards while the carry lasts: "a9" becomes "aA", and "bzz"
    // leaves "00" with the carry still set.
    for (auto i = rest.size() - 1; carry && i >= 0; --i) {
        const int value = digitValue(rest[i]) + 1;
        if (value == base) {
            rest[i] = u'0';
        } else {
            rest[i] = digits[value];
            carry = false;
        }
    }
    if (!carry) {
        return head + rest;
    }
    if (head == u'Z') {
        return QStringLiteral("a0");
    }
    if (head == u'z') {
        return std::nullopt;
    }
    // The carry passed every digit, so the head moves on and the length with it. Positive integers
    // grow ("az" to "b00"), negative ones shrink towards zero ("Yzz" to "Z0").
    const QChar next(head.unicode() + 1);
    if (next > u'a') {
        rest += u'0';
    } else {
        rest.chop(1);
    }
    return next + rest;
}

// The previous integer, or none below the smallest one.
std::optional<QString> decrementInteger(const QString& integer) {
    validateInteger(integer);
    const QChar head = integer.front();
    QString rest = integer.mid(1);
    bool borrow = true;
    for (auto i = rest.size() - 1; borrow && i >= 0; --i) {
        const int value = digitValue(rest[i]) - 1;
        if (value == -1) {
            rest[i] = u'z';
        } else {
            rest[i] = digits[value];
            borrow = false;
        }
    }
    if (!borrow) {
        return head + rest;
    }
    if (head == u'a') {
        return QStringLiteral("Zz");
    }
    if (head == u'A') {
        return std::nullopt;
    }
    // The mirror of the increment: "b00" shrinks to "az", while "Z0" grows to "Yzz".
    const QChar previous(head.unicode() - 1);
    if (previous < u'Z') {
        rest += u'z';
    } else {
        rest.chop(1);
    }
    return previous + rest;
}

// A fractional part between a and b (b absent: no upper bound).
QString midpoint(const QString& a, const std::optional<QString>& b) {
    if (b && a >= *b) {
        fail(QStringLiteral("Second order key must be greater than the first: ") + a + QStringLiteral(", ") +
             *b);
    }
    if (a.endsWith(u'0') || (b && b->endsWith(u'0'))) {
        fail(QStringLiteral("Trailing zeros are not allowed: ") + a + QStringLiteral(", ") + orAbsent(b));
    }
    if (b) {
        // Sets aside the common prefix, reading the digits a lacks as 0. For "" and "01" the
        // prefix is "0", and the result is "0" + midpoint("", "1") = "00V". Something of b always
        // remains, as b is greater than a and does not end in "0".
        qsizetype n = 0;
        while (n < b->size() && (n < a.size() ? a[n] : QChar(u'0')) == (*b)[n]) {
            ++n;
        }
        if (n > 0) {
            return b->left(n) + midpoint(a.mid(n), b->mid(n));
        }
    }
    const int digitA = a.isEmpty() ? 0 : digitValue(a.front());
    // Without an upper bound the limit is 62, one past the last digit, so "z" can still be chosen.
    const int digitB = b && !b->isEmpty() ? digitValue(b->front()) : base;
    if (digitB - digitA > 1) {
        // A gap of at least two leaves a digit strictly between: 1 and 4 give (1 + 4 + 1) / 2 = 3.
        return digits[(digitA + digitB + 1) / 2];
    }
    // With adjacent first digits, the first digit of a longer b already lies between: "1" and "25"
    // give "2".
    if (b && b->size() > 1) {
        return b->left(1);
    }
    // Keeping a's first digit stays below b, so the rest needs only to exceed the rest of a: "1"
    // and "2" give "1V". Each step shortens a, which ends the recursion.
    return digits[digitA] + midpoint(a.mid(1), std::nullopt);
}

} // namespace

QString generateKeyBetween(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a) {
        validateOrderKey(*a);
    }
    if (b) {
        validateOrderKey(*b);
    }
    if (a && b && *a >= *b) {
        fail(QStringLiteral("Second order key must be greater than the first: ") + *a + QStringLiteral(", ") +
             *b);
    }
    if (!a && !b) {
        return QStringLiteral("a0");
    }
    if (!a) {
        const QString integerB = integerPart(*b);
        const QString fractionB = b->mid(integerB.size());
        // The fraction is not empty here, because validateOrderKey refused the bare smallest
        // integer.
        if (integerB == smallestInteger) {
            return integerB + midpoint(QString(), fractionB);
        }
        // A key with a fraction sorts after its own integer: before "a1V" comes "a1".
        if (integerB < *b) {
            return integerB;
        }
        // Only the smallest integer has no predecessor, and it was handled above.
        return *decrementInteger(integerB);
    }
    const QString integerA = integerPart(*a);
    const QString fractionA = a->mid(integerA.size());
    if (!b) {
        const auto next = incrementInteger(integerA);
        return next ? *next : integerA + midpoint(fractionA, std::nullopt);
    }
    const QString integerB = integerPart(*b);
    if (integerA == integerB) {
        return integerA + midpoint(fractionA, b->mid(integerB.size()));
    }
    // The next integer serves only when it is below b: "a0" and "a2" give "a1". For "a0" and "a1"
    // it equals b, so the key stays within integerA and becomes "a0V".
    const auto next = incrementInteger(integerA);
    if (next && *next < *b) {
        return *next;
    }
    return integerA + midpoint(fractionA, std::nullopt);
}

} // namespace nelmo::indexing
