#include "ui/editor/fold_markers.h"

#include "ui/editor/lexer_scan.h"

namespace nelmo {

namespace {

// The indentation of a line; -1 for a blank line.
int indentationOf(const QString& text) {
    const int indent = lexer::skipSpaces(text, 0);
    return indent == text.size() ? -1 : indent;
}

bool yamlOpensFold(const QTextBlock& block) {
    const QString text = block.text();
    const int indent = indentationOf(text);
    if (indent < 0 || text.at(indent) == u'#') {
        return false;
    }
    if (text.trimmed().endsWith(u':')) {
        return true;
    }
    // A bounded look past blank lines: a long run of them folds nothing worth a marker.
    QTextBlock next = block.next();
    for (int step = 0; next.isValid() && step < 64; ++step, next = next.next()) {
        const int nextIndent = indentationOf(next.text());
        if (nextIndent >= 0) {
            return nextIndent > indent;
        }
    }
    return false;
}

bool bracketsOpenFold(const QTextBlock& block) {
    const QString text = block.text();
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

bool opensFold(const QTextBlock& block, Language language) {
    return language == Language::yaml ? yamlOpensFold(block) : bracketsOpenFold(block);
}

} // namespace nelmo
