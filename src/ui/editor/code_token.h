#pragma once

// What a lexer of the code editor finds in a line: runs of one kind of token, each drawn in its colour.

#include <QList>
#include <QStringView>
#include <QtGlobal>

namespace nelmo {

enum class CodeToken : quint8 {
    comment,
    keyword,
    string,
    number,
    // true, false, null and their kin.
    literal,
    // A mapping key (YAML, JSON), an anchor, alias or tag.
    attribute,
    // A function's name where it is declared.
    title,
    // A sequence bullet, a document marker.
    symbol,
    // Names the language's environment gives (console, Object, JSON...).
    builtIn,
};

struct TokenSpan {
    int start = 0;
    int length = 0;
    CodeToken token = CodeToken::comment;

    bool operator==(const TokenSpan&) const = default;
};

// Lexes one line that begins in `state` (0 at the start of a document) into `spans` (appended, in
// order); gives the state the next line begins in.
using LineLexer = int (*)(QStringView line, int state, QList<TokenSpan>& spans);

} // namespace nelmo
