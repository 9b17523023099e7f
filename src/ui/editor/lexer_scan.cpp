/*
 * Scanning steps shared by the line lexers, free of any state. Each takes an index into the line
 * and returns the index just past what it read, at most the line's size. skipNumber and skipSpaces
 * return the index they were given when nothing fits, so a caller that loops must move on by
 * itself.
 */
#include "ui/editor/lexer_scan.h"

namespace nelmo::lexer {

namespace {

bool isDigitOf(QChar c, int base) {
    const char16_t u = c.unicode();
    if (base == 16) {
        // The underscore counts as a digit in each base, so that `1_000` reads as one number.
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F') || u == u'_';
    }
    if (base == 2) {
        return u == u'0' || u == u'1' || u == u'_';
    }
    if (base == 8) {
        return (u >= u'0' && u <= u'7') || u == u'_';
    }
    return (u >= u'0' && u <= u'9') || u == u'_';
}

int skipDigits(QStringView line, int from, int base) {
    while (from < line.size() && isDigitOf(line[from], base)) {
        ++from;
    }
    return from;
}

} // namespace

// `from` must be the index of the opening quote. With doubledQuoteEscapes, 'it''s' is one string
// of 7 characters and backslashes are ordinary; an unclosed string runs to the line's end.
int skipQuoted(QStringView line, int from, bool doubledQuoteEscapes) {
    const QChar quote = line[from];
    int i = from + 1;
    while (i < line.size()) {
        const QChar c = line[i];
        if (!doubledQuoteEscapes && c == u'\\') {
            // This may step past the end after a trailing backslash; the loop then stops and the
            // line's size is returned.
            i += 2;
            continue;
        }
        if (c == quote) {
            if (doubledQuoteEscapes && i + 1 < line.size() && line[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return int(line.size());
}

int skipNumber(QStringView line, int from, bool signed_) {
    int i = from;
    if (signed_ && i < line.size() && (line[i] == u'-' || line[i] == u'+')) {
        ++i;
    }
    if (i >= line.size()) {
        return from;
    }
    if (line[i] == u'0' && i + 1 < line.size()) {
        const char16_t prefix = line[i + 1].toLower().unicode();
        const int base = prefix == u'x' ? 16 : prefix == u'o' ? 8 : prefix == u'b' ? 2 : 0;
        if (base != 0) {
            const int end = skipDigits(line, i + 2, base);
            // `0x1F` gives 4, but a bare `0x` counts as no number.
            return end > i + 2 ? end : from;
        }
    }
    const int integerEnd = skipDigits(line, i, 10);
    int end = integerEnd;
    if (end < line.size() && line[end] == u'.') {
        end = skipDigits(line, end + 1, 10);
    }
    // At least one digit is needed: `5.` and `.5` pass, a lone '.' does not.
    if (end == i || (end == i + 1 && line[i] == u'.')) {
        return from;
    }
    if (end < line.size() && (line[end] == u'e' || line[end] == u'E')) {
        int exponent = end + 1;
        if (exponent < line.size() && (line[exponent] == u'-' || line[exponent] == u'+')) {
            ++exponent;
        }
        const int exponentEnd = skipDigits(line, exponent, 10);
        // The exponent is taken only with digits: `1e5` is read whole, `2em` ends after the 2.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    return end;
}

int skipSpaces(QStringView line, int from) {
    while (from < line.size() && (line[from] == u' ' || line[from] == u'\t')) {
        ++from;
    }
    return from;
}

} // namespace nelmo::lexer
