/*
 * Colours a line of JSON in a single pass from left to right: strings and keys, numbers, and the
 * three literal words, with everything else stepped over uncoloured. JSON has no token that runs
 * over a line's end, so the incoming state is ignored and 0 is returned.
 */
#include "ui/editor/lexer_scan.h"
#include "ui/editor/line_lexers.h"

namespace nelmo {

namespace {

using namespace lexer;

bool jsonWordAt(QStringView line, int at, QStringView word) {
    // The character after the word must not continue an identifier, so `nullable` is not read as
    // null. The size comparison comes first to keep the index within the line.
    return line.mid(at).startsWith(word) &&
           (at + word.size() == line.size() || !isIdentifierPart(line[at + word.size()]));
}

} // namespace

int lexJsonLine(QStringView line, int, QList<TokenSpan>& spans) {
    int i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == u'"') {
            const int end = skipQuoted(line, i);
            const int after = skipSpaces(line, end);
            const bool isKey = after < line.size() && line[after] == u':';
            spans.append({i, end - i, isKey ? CodeToken::attribute : CodeToken::string});
            i = end;
            continue;
        }
        if (c == u'-' || c.isDigit()) {
            const int end = skipNumber(line, i, true);
            // A lone '-' yields no number and falls through to be stepped over below.
            if (end > i) {
                spans.append({i, end - i, CodeToken::number});
                i = end;
                continue;
            }
        }
        bool matched = false;
        for (QStringView word : {QStringView(u"true"), QStringView(u"false"), QStringView(u"null")}) {
            if (jsonWordAt(line, i, word)) {
                spans.append({i, int(word.size()), CodeToken::literal});
                i += int(word.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }
    return 0;
}

} // namespace nelmo
