#include "ui/editor/fold_markers.h"

#include "ui/editor/lexer_scan.h"
#include "ui/editor/packed_lines.h"

#include <QStringList>

namespace nelmo {

namespace {

// How far past a YAML line the look for its next non-blank line goes: a long run of blank lines folds
// nothing worth a marker.
constexpr qsizetype kYamlLookAhead = 64;

// The indentation of a line; -1 for a blank line.
int indentationOf(QStringView text) {
    const int indent = lexer::skipSpaces(text, 0);
    return indent == text.size() ? -1 : indent;
}

// Whether `lines[at]` opens a fold, looking at most kYamlLookAhead lines further.
bool yamlOpensFold(const QList<QStringView>& lines, qsizetype at) {
    const QStringView text = lines.at(at);
    const int indent = indentationOf(text);
    if (indent < 0 || text.at(indent) == u'#') {
        return false;
    }
    if (text.trimmed().endsWith(u':')) {
        return true;
    }
    const qsizetype end = std::min(lines.size(), at + 1 + kYamlLookAhead);
    for (qsizetype next = at + 1; next < end; ++next) {
        const int nextIndent = indentationOf(lines.at(next));
        if (nextIndent >= 0) {
            return nextIndent > indent;
        }
    }
    return false;
}

bool bracketsOpenFold(QStringView text) {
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

QList<bool> foldOpenersOf(const QTextBlock& block, Language language) {
    // The texts the lines below point into: the block's own and, for YAML's look past its last line, as
    // many of the following blocks as that look can reach.
    QStringList texts{block.text()};
    QList<QStringView> lines;
    for (const QStringView each : linesOf(texts.constFirst())) {
        lines.append(each);
    }
    const qsizetype own = lines.size();
    if (language == Language::yaml) {
        for (QTextBlock next = block.next(); next.isValid() && lines.size() < own + kYamlLookAhead;
             next = next.next()) {
            texts.append(next.text());
            for (const QStringView each : linesOf(texts.constLast())) {
                lines.append(each);
            }
        }
    }
    QList<bool> opens(own, false);
    for (qsizetype line = 0; line < own; ++line) {
        opens[line] =
            language == Language::yaml ? yamlOpensFold(lines, line) : bracketsOpenFold(lines.at(line));
    }
    return opens;
}

} // namespace nelmo
