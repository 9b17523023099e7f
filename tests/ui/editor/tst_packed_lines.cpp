// Many lines to a text block: what is packed, that the document gives the text back as it was, and the
// line counts the line numbers stand on after edits across a block's edge.

#include "ui/editor/packed_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace nelmo;

namespace {

QString numberedLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines.append(QStringLiteral("line %1: value").arg(i));
    }
    return lines.join(u'\n');
}

// The document as the editor loads `text`, with its line counts kept. A document reports changes only
// once it has a layout, as the text area's always has.
void load(QTextDocument& document, const QString& text) {
    document.documentLayout();
    document.setPlainText(packLines(text));
    countLines(document, 0, document.characterCount());
    QObject::connect(
        &document, &QTextDocument::contentsChange, &document,
        [&document](int position, int, int added) { countLines(document, position, position + added); });
}

} // namespace

class PackedLinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blocksOfALoadedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("blocks");
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("one line") << u"mode: rule"_qs << 1;
        QTest::newRow("a block's worth") << numberedLines(kLinesPerBlock) << 1;
        QTest::newRow("one line more") << numberedLines(kLinesPerBlock + 1) << 2;
        // 201 lines, the last one empty.
        QTest::newRow("ends with a line break")
            << numberedLines(200) + u'\n' << (201 + kLinesPerBlock - 1) / kLinesPerBlock;
        QTest::newRow("carriage returns stay a line a block") << u"a\r\nb\r\nc"_qs << 3;
        QTest::newRow("its own separator stays a line a block") << u"a\u2028b\nc"_qs << 2;
        QTest::newRow("a paragraph separator stays a line a block") << u"a\u2029b\nc"_qs << 3;
    }
    void blocksOfALoadedText() {
        QFETCH(QString, text);
        QFETCH(int, blocks);
        QTextDocument document;
        load(document, text);
        QCOMPARE(document.blockCount(), blocks);
        const bool ambiguous = text.contains(u'\r') || text.contains(QChar::LineSeparator) ||
                               text.contains(QChar::ParagraphSeparator);
        if (ambiguous) {
            QCOMPARE(packLines(text), text);
        } else {
            QCOMPARE(document.toPlainText(), text);
            QCOMPARE(document.lineCount(), int(text.count(u'\n')) + 1);
        }
    }

    // Line breaks typed and taken away at a block's edge and inside a block: the text given back is
    // the edited text, and each block's first line number follows.
    void editsAcrossABlocksEdge() {
        const QString text = numberedLines(3 * kLinesPerBlock);
        QTextDocument document;
        load(document, text);
        const int edge = document.findBlockByNumber(1).position() - 1;
        QString expected = text;
        QTextCursor cursor(&document);
        cursor.setPosition(edge);
        cursor.deleteChar();
        expected.remove(edge, 1);
        QCOMPARE(document.toPlainText(), expected);
        QCOMPARE(document.findBlockByNumber(1).firstLineNumber(), 2 * kLinesPerBlock - 1);
        cursor.setPosition(10);
        cursor.insertText(u"x\ny"_qs);
        expected.insert(10, u"x\ny"_qs);
        cursor.setPosition(edge + 3);
        cursor.insertBlock();
        expected.insert(edge + 3, u'\n');
        QCOMPARE(document.toPlainText(), expected);
        QCOMPARE(document.lineCount(), 3 * kLinesPerBlock + 1);
        const QTextBlock last = document.lastBlock();
        QCOMPARE(last.firstLineNumber(), 2 * kLinesPerBlock + 1);
        QVERIFY(last.text().startsWith(QStringLiteral("line %1:").arg(2 * kLinesPerBlock + 1)));
    }
};

QTEST_MAIN(PackedLinesTest)
#include "tst_packed_lines.moc"
