/*
 * Colours JavaScript one line at a time, appending a span for each stretch that has a token kind
 * and none for plain text. The only memory between lines is the returned state, which says whether
 * a block comment or template literal is still open, so lines must be lexed in order, each with
 * the state the line before returned. Within a line the scan first closes what was inherited, then
 * goes left to right, using the last significant character and the last word to settle what a
 * slash, a string or a name is.
 */
#include "ui/editor/lexer_scan.h"
#include "ui/editor/line_lexers.h"

#include <QSet>

namespace nelmo {

namespace {

using namespace lexer;

// These values travel between lines as plain ints; 0 means nothing is open, as at the start of a
// document.
enum JsState { jsNormal = 0, jsBlockComment = 1, jsTemplate = 2 };

const QSet<QStringView>& jsKeywords() {
    // The views point at string literals, which live as long as the program, and a slice of the
    // line can be looked up without making a QString of it.
    static const QSet<QStringView> words{
        u"break",  u"case",   u"catch", u"class",      u"const",   u"continue", u"debugger", u"default",
        u"delete", u"do",     u"else",  u"export",     u"extends", u"finally",  u"for",      u"function",
        u"if",     u"import", u"in",    u"instanceof", u"let",     u"new",      u"of",       u"return",
        u"super",  u"switch", u"this",  u"throw",      u"try",     u"typeof",   u"var",      u"void",
        u"while",  u"with",   u"yield", u"async",      u"await",   u"static",   u"from",     u"as"};
    return words;
}
const QSet<QStringView>& jsLiterals() {
    static const QSet<QStringView> words{u"true", u"false", u"null", u"undefined", u"NaN", u"Infinity"};
    return words;
}
const QSet<QStringView>& jsBuiltIns() {
    static const QSet<QStringView> words{u"console",
                                         u"Object",
                                         u"Array",
                                         u"JSON",
                                         u"Math",
                                         u"String",
                                         u"Number",
                                         u"Boolean",
                                         u"Date",
                                         u"RegExp",
                                         u"Map",
                                         u"Set",
                                         u"Promise",
                                         u"Error",
                                         u"Symbol",
                                         u"parseInt",
                                         u"parseFloat",
                                         u"isNaN",
                                         u"globalThis",
                                         u"Reflect",
                                         u"BigInt",
                                         u"encodeURIComponent",
                                         u"decodeURIComponent"};
    return words;
}

// Where a '/' opens a regular expression rather than dividing.
bool regexMayFollow(QChar lastSignificant) {
    // A null character means nothing significant came before on this line. In `x = /b/` the '='
    // lets a regular expression begin, while in `(a + b) / 2` the ')' is not listed, so the slash
    // divides.
    return lastSignificant.isNull() || QStringView(u"(,=:[!&|?{};+-*%<>~^").contains(lastSignificant);
}

// The end of a block comment or template literal that begins before `from` (its closing mark
// included), or -1 when it goes on past the line.
int closingOf(QStringView line, int from, JsState state) {
    if (state == jsBlockComment) {
        const qsizetype end = line.indexOf(u"*/", from);
        return end < 0 ? -1 : int(end) + 2;
    }
    for (int i = from; i < line.size(); ++i) {
        // An escaped character is stepped over, so that \` does not close the literal.
        if (line[i] == u'\\') {
            ++i;
        } else if (line[i] == u'`') {
            return i + 1;
        }
    }
    return -1;
}

// Returns the index past the closing slash and its flags. A slash inside a character class does
// not close: for `/[/]x/g` from 0, the slash at 2 is passed over, the one at 5 closes, and the
// flag brings the result to 7. An unclosed expression takes the rest of the line.
int skipRegex(QStringView line, int from) {
    bool inClass = false;
    for (int i = from + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\') {
            ++i;
        } else if (c == u'[') {
            inClass = true;
        } else if (c == u']') {
            inClass = false;
        } else if (c == u'/' && !inClass) {
            int end = i + 1;
            while (end < line.size() && line[end].isLetter()) {
                ++end;
            }
            return end;
        }
    }
    return int(line.size());
}

// Whether the identifier ending at `end` names a function being declared: `name = (`, `name = function`,
// `name = async` or `name = x =>`.
bool namesFunction(QStringView line, int end) {
    int i = skipSpaces(line, end);
    // A second '=' makes this a comparison, not an assignment.
    if (i >= line.size() || line[i] != u'=' || (i + 1 < line.size() && line[i + 1] == u'=')) {
        return false;
    }
    i = skipSpaces(line, i + 1);
    const QStringView rest = line.mid(i);
    if (rest.startsWith(u'(') || rest.startsWith(u"function") || rest.startsWith(u"async")) {
        return true;
    }
    int word = i;
    while (word < line.size() && isIdentifierPart(line[word])) {
        ++word;
    }
    // An arrow function with one bare parameter: `f = x => x` passes, `n = x + 1` does not. At
    // least one identifier character must stand before the arrow.
    return word > i && line.mid(skipSpaces(line, word)).startsWith(u"=>");
}

} // namespace

int lexJavaScriptLine(QStringView line, int state, QList<TokenSpan>& spans) {
    int i = 0;
    if (state != jsNormal) {
        const int end = closingOf(line, 0, JsState(state));
        const CodeToken token = state == jsBlockComment ? CodeToken::comment : CodeToken::string;
        if (end < 0) {
            // An empty line gets no zero-length span but still passes the state on, so a blank
            // line inside a comment keeps the comment open.
            if (!line.isEmpty()) {
                spans.append({0, int(line.size()), token});
            }
            return state;
        }
        spans.append({0, end, token});
        i = end;
    }
    QChar lastSignificant;
    QStringView lastWord;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t') {
            ++i;
            continue;
        }
        // Both comment forms are tested before the regular expression, which would otherwise claim
        // their first slash at the start of a line or after an operator.
        if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') {
            spans.append({i, int(line.size()) - i, CodeToken::comment});
            return jsNormal;
        }
        if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'*') {
            const int end = closingOf(line, i + 2, jsBlockComment);
            spans.append({i, (end < 0 ? int(line.size()) : end) - i, CodeToken::comment});
            if (end < 0) {
                return jsBlockComment;
            }
            i = end;
            continue;
        }
        if (c == u'`') {
            const int end = closingOf(line, i + 1, jsTemplate);
            spans.append({i, (end < 0 ? int(line.size()) : end) - i, CodeToken::string});
            if (end < 0) {
                return jsTemplate;
            }
            i = end;
            lastSignificant = c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const int end = skipQuoted(line, i);
            // Both sides are checked: in `{"a": 1}` the string is a key, but in `c ? "a" : "b"`
            // the '?' before "a" makes it a plain string despite the colon.
            const bool isKey = (lastSignificant == u'{' || lastSignificant == u',') &&
                               skipSpaces(line, end) < line.size() && line[skipSpaces(line, end)] == u':';
            spans.append({i, end - i, isKey ? CodeToken::attribute : CodeToken::string});
            i = end;
            lastSignificant = c;
            continue;
        }
        if (c == u'/' && regexMayFollow(lastSignificant)) {
            const int end = skipRegex(line, i);
            spans.append({i, end - i, CodeToken::string});
            i = end;
            lastSignificant = u'/';
            continue;
        }
        if (c.isDigit() || (c == u'.' && i + 1 < line.size() && line[i + 1].isDigit())) {
            int end = skipNumber(line, i);
            // skipNumber returns its start for a prefix without digits, as in `0x`. Taking one
            // character keeps the loop moving and the span from being empty.
            if (end == i) {
                end = i + 1;
            } else if (end < line.size() && line[end] == u'n') {
                ++end;
            }
            spans.append({i, end - i, CodeToken::number});
            i = end;
            lastSignificant = u'0';
            continue;
        }
        if (isIdentifierStart(c)) {
            int end = i + 1;
            while (end < line.size() && isIdentifierPart(line[end])) {
                ++end;
            }
            const QStringView word = line.mid(i, end - i);
            // After a dot a word is a property, so `obj.default` or `x.Map` gets no keyword,
            // literal or built-in colour.
            const bool afterDot = lastSignificant == u'.';
            const int next = skipSpaces(line, end);
            const bool beforeColon = next < line.size() && line[next] == u':';
            // The first branch that fits wins, so their order matters: `default` in `{ default: 1
            // }` stays a keyword, while `Map` in `class Map` is a title and in `{ Map: 1 }` an
            // attribute, both ahead of the built-ins.
            if (!afterDot && jsKeywords().contains(word)) {
                spans.append({i, end - i, CodeToken::keyword});
            } else if (!afterDot && jsLiterals().contains(word)) {
                spans.append({i, end - i, CodeToken::literal});
            } else if (lastWord == u"function" || lastWord == u"class" ||
                       ((lastWord == u"const" || lastWord == u"let" || lastWord == u"var") &&
                        namesFunction(line, end))) {
                spans.append({i, end - i, CodeToken::title});
            } else if (beforeColon && (lastSignificant == u'{' || lastSignificant == u',')) {
                spans.append({i, end - i, CodeToken::attribute});
            } else if (!afterDot && jsBuiltIns().contains(word)) {
                spans.append({i, end - i, CodeToken::builtIn});
            }
            lastWord = word;
            lastSignificant = u'a';
            i = end;
            continue;
        }
        lastSignificant = c;
        // Punctuation ends the hold of the last word: in `function (x)` the bracket keeps x from
        // being coloured as the function's name.
        lastWord = {};
        ++i;
    }
    return jsNormal;
}

} // namespace nelmo
