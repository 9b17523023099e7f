/*
 * Colours YAML one line at a time. A line is first held against the block scalar its state
 * carries, then tested for a document marker, a comment, bullets and a key. What is left goes to
 * lexValue, which tells flow collections, quoted texts and plain scalars apart and gives the next
 * line's state. Spans are appended from left to right. Flow collections and quoted texts put
 * nothing into the state, so a further line of one is read like any other line.
 */
#include "ui/editor/lexer_scan.h"
#include "ui/editor/line_lexers.h"

#include <algorithm>
#include <array>

namespace nelmo {

namespace {

using namespace lexer;

// The whole word must match one of these spellings: yes and TRUE are literals, Yes is not.
bool isYamlLiteral(QStringView word) {
    static constexpr std::array<QStringView, 17> words{
        u"true", u"false", u"null", u"True", u"False", u"Null", u"TRUE",  u"FALSE", u"NULL",
        u"yes",  u"no",    u"on",   u"off",  u"~",     u".inf", u"-.inf", u".nan"};
    return std::find(words.begin(), words.end(), word) != words.end();
}

// A # inside a word, as in a#b, opens no comment. `at` must be an index within the line, as it is
// read without a test.
bool startsComment(QStringView line, int at) {
    return line[at] == u'#' && (at == 0 || line[at - 1] == u' ' || line[at - 1] == u'\t');
}

// A key ending with ':' and a blank (or the line's end) at `from`; the key's end, or -1.
int plainKeyEnd(QStringView line, int from, QStringView stops) {
    for (int i = from; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u':' && (i + 1 == line.size() || line[i + 1] == u' ' || line[i + 1] == u'\t' ||
                          stops.contains(line[i + 1]))) {
            return i;
        }
        if (stops.contains(c) || startsComment(line, i)) {
            return -1;
        }
    }
    return -1;
}

// A scalar of a plain value from `from` to `end` (blanks at its end not counted).
void addPlainScalar(QStringView line, int from, int end, QList<TokenSpan>& spans) {
    while (end > from && (line[end - 1] == u' ' || line[end - 1] == u'\t')) {
        --end;
    }
    // An empty scalar would pass the number test below, because skipNumber gives back `from` when
    // it finds no number.
    if (end <= from) {
        return;
    }
    const QStringView text = line.mid(from, end - from);
    // The number must fill the whole scalar, so 12px gets no span. This is also why the blanks at
    // the end had to go first.
    if (skipNumber(line, from, true) == end) {
        spans.append({from, end - from, CodeToken::number});
    } else if (isYamlLiteral(text)) {
        spans.append({from, end - from, CodeToken::literal});
    }
}

// Anchors, aliases and tags before a value; the position after them.
int skipProperties(QStringView line, int i, QList<TokenSpan>& spans) {
    // Several can stand in a row: &a !!str x gives two spans and the position of x. Commas and
    // closing brackets end one too, so [*a, *b] yields two aliases.
    while (i < line.size() && (line[i] == u'&' || line[i] == u'*' || line[i] == u'!')) {
        int end = i + 1;
        while (end < line.size() && line[end] != u' ' && line[end] != u',' && line[end] != u']' &&
               line[end] != u'}') {
            ++end;
        }
        spans.append({i, end - i, CodeToken::attribute});
        i = skipSpaces(line, end);
    }
    return i;
}

// A flow collection's content from `i` to the line's end.
void lexFlow(QStringView line, int i, QList<TokenSpan>& spans) {
    static constexpr QStringView stops = u",[]{}";
    // In [a: 1, true] the bracket is stepped over, a is a key ending at 2, 1 is a number ending at
    // the comma, and true is a literal. Brackets are not paired or counted, so nested collections
    // need no recursion.
    while (i < line.size()) {
        i = skipProperties(line, skipSpaces(line, i), spans);
        if (i >= line.size()) {
            return;
        }
        const QChar c = line[i];
        if (startsComment(line, i)) {
            spans.append({i, int(line.size()) - i, CodeToken::comment});
            return;
        }
        if (stops.contains(c) || c == u':') {
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            const int end = skipQuoted(line, i, c == u'\'');
            const int after = skipSpaces(line, end);
            // After a quoted text the colon needs no blank behind it, so {"a":1} has a key here.
            const bool isKey = after < line.size() && line[after] == u':';
            spans.append({i, end - i, isKey ? CodeToken::attribute : CodeToken::string});
            i = end;
            continue;
        }
        const int keyEnd = plainKeyEnd(line, i, stops);
        if (keyEnd >= 0) {
            if (keyEnd > i) {
                spans.append({i, keyEnd - i, CodeToken::attribute});
            }
            i = keyEnd + 1;
            continue;
        }
        // The character at i is neither a stop nor the start of a comment by now, so at least one
        // is taken and the outer loop moves on.
        int end = i;
        while (end < line.size() && !stops.contains(line[end]) && !startsComment(line, end)) {
            ++end;
        }
        addPlainScalar(line, i, end, spans);
        i = end;
    }
}

// The value after a key or bullet; the state of the next line.
int lexValue(QStringView line, int i, int ownerIndent, QList<TokenSpan>& spans) {
    i = skipProperties(line, skipSpaces(line, i), spans);
    if (i >= line.size()) {
        return 0;
    }
    const QChar c = line[i];
    if (startsComment(line, i)) {
        spans.append({i, int(line.size()) - i, CodeToken::comment});
        return 0;
    }
    if (c == u'|' || c == u'>') {
        spans.append({i, int(line.size()) - i, CodeToken::string});
        // The added one keeps an owner at column 0 apart from state 0, which stands for no block
        // scalar.
        return ownerIndent + 1;
    }
    if (c == u'[' || c == u'{') {
        lexFlow(line, i, spans);
        return 0;
    }
    int end = i;
    if (c == u'"' || c == u'\'') {
        end = skipQuoted(line, i, c == u'\'');
        spans.append({i, end - i, CodeToken::string});
    } else {
        while (end < line.size() && !startsComment(line, end)) {
            ++end;
        }
        addPlainScalar(line, i, end, spans);
    }
    // Text between a closing quote and a comment gets no span. After a plain scalar `end` is
    // already at the comment or the line's end.
    for (int rest = end; rest < line.size(); ++rest) {
        if (startsComment(line, rest)) {
            spans.append({rest, int(line.size()) - rest, CodeToken::comment});
            break;
        }
    }
    return 0;
}

} // namespace

int lexYamlLine(QStringView line, int state, QList<TokenSpan>& spans) {
    const int indent = skipSpaces(line, 0);
    const bool blank = indent == line.size();
    // A blank line stays in the block scalar whatever its indentation. With state 3 the owner is
    // at column 2: a line indented by 3 is still text, one indented by 2 ends the scalar and is
    // read below.
    if (state > 0 && (blank || indent > state - 1)) {
        if (!blank) {
            spans.append({indent, int(line.size()) - indent, CodeToken::string});
        }
        return state;
    }
    if (blank) {
        return 0;
    }
    int i = indent;
    if (indent == 0 && (line.startsWith(u"---") || line.startsWith(u"...")) &&
        (line.size() == 3 || line[3] == u' ')) {
        spans.append({0, 3, CodeToken::symbol});
        // A marker can carry a value, so --- | opens a block scalar with state 1.
        return lexValue(line, 3, 0, spans);
    }
    if (line[i] == u'#') {
        spans.append({i, int(line.size()) - i, CodeToken::comment});
        return 0;
    }
    int ownerIndent = indent;
    // Each nested bullet moves the owner to the right: in - - | the bullets are at 0 and 2, so the
    // next state is 3. A dash with no blank after it, as in -5, is left to the value.
    while (i < line.size() && line[i] == u'-' && (i + 1 == line.size() || line[i + 1] == u' ')) {
        spans.append({i, 1, CodeToken::symbol});
        ownerIndent = i;
        i = skipSpaces(line, i + 1);
    }
    if (i >= line.size()) {
        return 0;
    }
    int keyEnd = -1;
    if (line[i] == u'"' || line[i] == u'\'') {
        const int end = skipQuoted(line, i, line[i] == u'\'');
        const int after = skipSpaces(line, end);
        // Without the colon nothing is appended here, and lexValue reads the quoted text again
        // from i as a value.
        if (after < line.size() && line[after] == u':' &&
            (after + 1 == line.size() || line[after + 1] == u' ')) {
            spans.append({i, end - i, CodeToken::attribute});
            keyEnd = after;
        }
    } else if (!QStringView(u"[{&*!|>%@`").contains(line[i])) {
        // Texts that open with one of the marks above skip this search, so the colon in [a: 1] is
        // left to lexFlow.
        keyEnd = plainKeyEnd(line, i, {});
        if (keyEnd >= 0) {
            int end = keyEnd;
            while (end > i && line[end - 1] == u' ') {
                --end;
            }
            // A line such as : x has an empty key, which gets no span though its value is still
            // read.
            if (end > i) {
                spans.append({i, end - i, CodeToken::attribute});
            }
        }
    }
    if (keyEnd >= 0) {
        // The key's own column owns the value, not the bullet's: in - a: | the key is at 2, so the
        // next state is 3.
        return lexValue(line, keyEnd + 1, i, spans);
    }
    return lexValue(line, i, ownerIndent, spans);
}

} // namespace nelmo
