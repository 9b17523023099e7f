#pragma once

// Colours a document as YAML, JavaScript or JSON, a line at a time, in the colours of the Atom One
// Light scheme. A block (a few lines) is coloured again when it or the state it begins in changes, so an
// edit costs the blocks it touches (and those a new open comment or block scalar runs into). Emoji the
// document's font lacks are laid out in that font alone and drawn by CodeTextLayer.

#include "enum/enums.h"
#include "ui/editor/code_token.h"
#include "ui/editor/fallback_emoji.h"

#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <optional>

namespace nelmo {

// The scheme's ground, text and token colours.
struct CodeColours {
    static QColor background();
    static QColor text();
    static QColor lineNumber();
    static QColor of(CodeToken token);
};

// The lexer of a language.
LineLexer lexerOf(Language language);

class CodeHighlighter : public QSyntaxHighlighter {
public:
    CodeHighlighter(Language language, QObject* parent);

protected:
    void highlightBlock(const QString& text) override;

private:
    // Lays out the emoji the document's font lacks without the emoji font (see fallback_emoji.h).
    void hideFallbackEmoji(QStringView line, int offset);

    LineLexer m_lexer;
    std::array<QTextCharFormat, 9> m_formats;
    std::optional<FallbackEmoji> m_fallbackEmoji;
    QList<TokenSpan> m_spans;
};

} // namespace nelmo
