/*
 * Trims white space from both ends of UTF-8 text by decoding one character at a time, first from
 * the front, then from the back. The result is a view into the caller's bytes, which must outlive
 * it.
 */
#include "core/service/utf8_trim.h"

#include "core/service/strict_utf8.h"

#include <QChar>
#include <algorithm>

namespace nelmo {

namespace {

unsigned char unsignedAt(QByteArrayView text, qsizetype at) {
    return static_cast<unsigned char>(text[at]);
}

char32_t decodedCodePoint(QByteArrayView sequence) {
    const auto tail = [&](qsizetype at) { return char32_t(unsignedAt(sequence, at) & 0x3F); };
    const char32_t lead = unsignedAt(sequence, 0);
    switch (sequence.size()) {
    case 1:
        return lead;
    case 2:
        return (lead & 0x1F) << 6 | tail(1);
    case 3:
        return (lead & 0x0F) << 12 | tail(1) << 6 | tail(2);
    default:
        return (lead & 0x07) << 18 | tail(1) << 12 | tail(2) << 6 | tail(3);
    }
}

} // namespace

QByteArrayView trimmedUtf8(QByteArrayView text) {
    while (!text.isEmpty()) {
        // The clamp keeps the length between 1 and what is left, so the loop moves on and first()
        // stays in range.
        const qsizetype length =
            std::clamp<qsizetype>(utf8SequenceLength(unsignedAt(text, 0)), 1, text.size());
        if (!QChar::isSpace(decodedCodePoint(text.first(length)))) {
            break;
        }
        text = text.sliced(length);
    }
    while (!text.isEmpty()) {
        // Walks back over continuation bytes to the lead byte. For a trailing E3 80 80 the length
        // grows to 3, which decodes to U+3000, a space, and is chopped off.
        qsizetype length = 1;
        while (length < text.size() && (unsignedAt(text, text.size() - length) & 0xC0) == 0x80) {
            ++length;
        }
        if (!QChar::isSpace(decodedCodePoint(text.last(length)))) {
            break;
        }
        text.chop(length);
    }
    return text;
}

} // namespace nelmo
