/*
 * Packs text by swapping newlines for separators one for one, and sets each block's line count
 * from its separators.
 */
#include "ui/editor/packed_lines.h"

#include <QTextBlock>
#include <QTextDocument>

namespace nelmo {

QString packLines(const QString& text) {
    const bool ambiguous = text.contains(u'\r') || text.contains(QChar::LineSeparator) ||
                           text.contains(QChar::ParagraphSeparator);
    if (ambiguous) {
        return text;
    }
    QString packed = text;
    int lineInBlock = 0;
    for (QChar& c : packed) {
        if (c != u'\n') {
            continue;
        }
        // Breaks 1 to 31 become separators and the 32nd stays a newline, so a full block holds 32
        // lines.
        if (++lineInBlock < kLinesPerBlock) {
            c = QChar::LineSeparator;
        } else {
            lineInBlock = 0;
        }
    }
    return packed;
}

void countLines(QTextDocument& document, int from, int to) {
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        block.setLineCount(int(block.text().count(QChar::LineSeparator)) + 1);
        // If `to` lies outside the document, `last` is invalid and the walk runs to the end.
        if (block == last) {
            break;
        }
    }
}

} // namespace nelmo
