/*
 * Turns source text into colour formats: a lexer chosen by language splits each line into tokens,
 * and each kind of token has a format prepared beforehand. highlightBlock() carries the lexer's
 * state from line to line and hands the last one on to the next block as the block state, so
 * constructs that span blocks stay coloured.
 */
#include "ui/editor/code_highlighter.h"

#include "ui/editor/line_lexers.h"
#include "ui/editor/packed_lines.h"

#include <algorithm>

namespace nelmo {

QColor CodeColours::background() {
    return QColor(0xfa, 0xfa, 0xfa);
}

QColor CodeColours::text() {
    return QColor(0x38, 0x3a, 0x42);
}

QColor CodeColours::lineNumber() {
    return QColor(0x9d, 0x9d, 0x9f);
}

QColor CodeColours::of(CodeToken token) {
    switch (token) {
    case CodeToken::comment:
        return QColor(0xa0, 0xa1, 0xa7);
    case CodeToken::keyword:
        return QColor(0xa6, 0x26, 0xa4);
    case CodeToken::string:
        return QColor(0x50, 0xa1, 0x4f);
    case CodeToken::number:
    case CodeToken::attribute:
        return QColor(0x98, 0x68, 0x01);
    case CodeToken::literal:
        return QColor(0x01, 0x84, 0xbb);
    case CodeToken::title:
    case CodeToken::symbol:
        return QColor(0x40, 0x78, 0xf2);
    case CodeToken::builtIn:
        return QColor(0xc1, 0x84, 0x01);
    }
    return text();
}

LineLexer lexerOf(Language language) {
    switch (language) {
    case Language::yaml:
        return lexYamlLine;
    case Language::javaScript:
        return lexJavaScriptLine;
    case Language::json:
        return lexJsonLine;
    }
    return lexYamlLine;
}

CodeHighlighter::CodeHighlighter(Language language, QObject* parent)
    : QSyntaxHighlighter(parent)
    , m_lexer(lexerOf(language)) {
    // The token's value is the index here and in highlightBlock(), so the array needs a place for
    // every token: a new one has to enlarge it.
    for (std::size_t i = 0; i < m_formats.size(); ++i) {
        m_formats[i].setForeground(CodeColours::of(CodeToken(i)));
    }
    m_formats[std::size_t(CodeToken::comment)].setFontItalic(true);
}

void CodeHighlighter::highlightBlock(const QString& text) {
    // The first block has no predecessor and gets -1, which becomes the starting state 0.
    int state = std::max(previousBlockState(), 0);
    if (const QFont font = document()->defaultFont(); !m_fallbackEmoji || m_fallbackEmoji->font() != font) {
        m_fallbackEmoji.emplace(font);
    }
    for (const QStringView line : linesOf(text)) {
        // Lines are views into `text`, so the distance between the pointers is the line's place in
        // the block.
        const int offset = int(line.data() - text.constData());
        m_spans.clear();
        state = m_lexer(line, state, m_spans);
        for (const TokenSpan& span : m_spans) {
            setFormat(offset + span.start, span.length, m_formats[std::size_t(span.token)]);
        }
        // Must follow the tokens: setFormat() replaces the format they gave to these characters.
        hideFallbackEmoji(line, offset);
    }
    setCurrentBlockState(state);
}

void CodeHighlighter::hideFallbackEmoji(QStringView line, int offset) {
    for (const EmojiRange& emoji : m_fallbackEmoji->in(line)) {
        setFormat(offset + int(emoji.start), int(emoji.length),
                  m_fallbackEmoji->formatOf(line.mid(emoji.start, emoji.length)));
    }
}

} // namespace nelmo
