#pragma once

// Scanning steps the line lexers share: each takes the line and a position and gives the position after
// what it read.

#include <QStringView>

namespace nelmo::lexer {

inline bool isIdentifierStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u'$';
}
inline bool isIdentifierPart(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// A quoted text whose opening quote is at `from`; backslash escapes unless `doubledQuoteEscapes` (YAML's
// single quotes, where '' is a quote). The line's end when it is not closed.
int skipQuoted(QStringView line, int from, bool doubledQuoteEscapes = false);

// A number at `from` (decimal, hexadecimal, octal or binary, with fraction and exponent, a leading sign
// when `signed_`); `from` itself when none starts there.
int skipNumber(QStringView line, int from, bool signed_ = false);

int skipSpaces(QStringView line, int from);

} // namespace nelmo::lexer
