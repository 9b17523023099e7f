#include "ui/editor/fold_markers.h"

#include "ui/editor/lexer_scan.h"
#include "ui/editor/packed_lines.h"

#include <QStringList>

namespace nelmo {

namespace {

// The indentation of a line; -1 for a blank line.
int indentationOf(const QString& text) {
    const int indent = lexer::skipSpaces(text, 0);
    return indent == text.size() ? -1 : indent;
}

// The line `line` of `block` and, after it, at most `count` lines that follow it in the document.
QStringList linesFrom(QTextBlock block, int line, int count) {
    QStringList lines;
    for (; block.isValid() && lines.size() <= count; block = block.next(), line = 0) {
        const QString text = block.text();
        int index = 0;
        for (const QStringView each : linesOf(text)) {
            if (index++ >= line && lines.size() <= count) {
                lines.append(each.toString());
            }
        }
    }
    return lines;
}

bool yamlOpensFold(const QStringList& lines) {
    const QString& text = lines.constFirst();
    const int indent = indentationOf(text);
    if (indent < 0 || text.at(indent) == u'#') {
        return false;
    }
    if (text.trimmed().endsWith(u':')) {
        return true;
    }
    for (qsizetype next = 1; next < lines.size(); ++next) {
        const int nextIndent = indentationOf(lines.at(next));
        if (nextIndent >= 0) {
            return nextIndent > indent;
        }
    }
    return false;
}

bool bracketsOpenFold(const QString& text) {
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'' || c == u'`') {
            i = lexer::skipQuoted(text, i) - 1;
        } else if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'/') {
            break;
        } else if (c == u'{' || c == u'[' || c == u'(') {
            ++depth;
        } else if ((c == u'}' || c == u']' || c == u')') && depth > 0) {
            --depth;
        }
    }
    return depth > 0;
}

} // namespace

bool opensFold(const QTextBlock& block, int line, Language language) {
    // A bounded look past blank lines: a long run of them folds nothing worth a marker.
    const QStringList lines = linesFrom(block, line, language == Language::yaml ? 64 : 0);
    if (lines.isEmpty()) {
        return false;
    }
    return language == Language::yaml ? yamlOpensFold(lines) : bracketsOpenFold(lines.constFirst());
}

} // namespace nelmo
