#pragma once

// The editor keeps many lines in one text block, joined by line separators (U+2028), which the document
// turns back into line breaks whenever it gives its text out (toPlainText, a copied selection). Qt's
// text layout and Qt Quick's TextEdit walk every block of the document at each keystroke; with a block
// for each of the 255,000 lines of a 10 MB profile that walk alone took several frames. Every character
// keeps its place, so positions, selections, find results and undo stay those of the text itself.

#include <QString>
#include <QStringTokenizer>
#include <QStringView>

class QTextDocument;

namespace nelmo {

// Lines the editor puts into one block when it loads a text. The text area draws whole blocks, so a
// jump across the document draws every line of the blocks the view touches, while each keystroke walks
// all of the blocks: at 32 a jump into a 10 MB profile drew in a third of the time it took at 64, and a
// keystroke was as quick; at 16 keystrokes slowed.
inline constexpr int kLinesPerBlock = 32;

// `text` with every line break but each kLinesPerBlock-th turned into a line separator; unchanged when it
// holds a carriage return or a separator of its own, which a block could not give back as they were.
QString packLines(const QString& text);

// The lines of a block's text.
inline auto linesOf(QStringView blockText) {
    return blockText.tokenize(QChar(QChar::LineSeparator));
}

// Keeps each block's line count (what QTextBlock::firstLineNumber adds up) for the blocks that
// `from`..`to` of the document touch; the layout counts no lines of its own.
void countLines(QTextDocument& document, int from, int to);

} // namespace nelmo
