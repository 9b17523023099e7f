// The editor's document layout: after edits anywhere, every block stands where a layout of the whole
// edited text puts it; a point finds the character drawn there; the text width follows the widest line
// whatever width the text area sets.

#include "ui/editor/code_document_layout.h"
#include "ui/editor/packed_lines.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using namespace nelmo;

namespace {

QString sampleLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines.append(QStringLiteral("line %1:%2").arg(i).arg(QString(i % 7, u'x')));
    }
    return lines.join(u'\n');
}

// `blocks`: the blocks' texts, one to a line.
void loadWithCodeLayout(QTextDocument& document, const QString& blocks) {
    CodeDocumentLayout::install(document);
    document.setPlainText(blocks);
}

// The same blocks, for a document laid out whole.
QString blocksOf(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts.append(block.text());
    }
    return texts.join(u'\n');
}

// An edit: `removed` characters from `at` replaced by `inserted`.
struct Edit {
    int at = 0;
    int removed = 0;
    QString inserted;
};

void applyEdit(QTextDocument& document, const Edit& edit) {
    QTextCursor cursor(&document);
    cursor.setPosition(edit.at);
    cursor.setPosition(edit.at + edit.removed, QTextCursor::KeepAnchor);
    cursor.insertText(edit.inserted);
}

} // namespace

Q_DECLARE_METATYPE(QList<Edit>)

class CodeDocumentLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editsLeaveEveryBlockWhereAWholeLayoutPutsIt_data() {
        QTest::addColumn<QList<Edit>>("edits");
        const int middle = 40 * kLinesPerBlock;
        QTest::newRow("a character") << QList<Edit>{{middle, 0, u"x"_qs}};
        QTest::newRow("a new line in a block") << QList<Edit>{{middle, 0, u"\u2028"_qs}};
        QTest::newRow("a new block") << QList<Edit>{{middle, 0, u"\n\n"_qs}};
        QTest::newRow("blocks taken away") << QList<Edit>{{100, 5 * middle, QString()}};
        QTest::newRow("a taller text pasted over a block's edge")
            << QList<Edit>{{middle - 3, 10, sampleLines(3 * kLinesPerBlock + 5)}};
        QTest::newRow("at the very end") << QList<Edit>{{-1, 0, u"\nlast"_qs}};
        QTest::newRow("several") << QList<Edit>{
            {0, 0, u"\n"_qs}, {middle, 20, u"y"_qs}, {5, 0, u"\u2028"_qs}};
    }
    void editsLeaveEveryBlockWhereAWholeLayoutPutsIt() {
        QFETCH(QList<Edit>, edits);
        QTextDocument edited;
        loadWithCodeLayout(edited, packLines(sampleLines(100 * kLinesPerBlock)));
        for (Edit edit : edits) {
            if (edit.at < 0) {
                edit.at = edited.characterCount() - 1;
            }
            applyEdit(edited, edit);
        }
        QTextDocument whole;
        loadWithCodeLayout(whole, blocksOf(edited));
        QCOMPARE(edited.blockCount(), whole.blockCount());
        for (QTextBlock block = edited.begin(), fresh = whole.begin(); block.isValid();
             block = block.next(), fresh = fresh.next()) {
            QCOMPARE(edited.documentLayout()->blockBoundingRect(block),
                     whole.documentLayout()->blockBoundingRect(fresh));
        }
        QCOMPARE(edited.size(), whole.size());
    }

    // A new font reaches the layout as a change of the whole document without a change of its text, as
    // a new text width does; the lines are laid out again in it.
    void aNewFontLaysTheLinesOutAgain() {
        QTextDocument document;
        loadWithCodeLayout(document, packLines(sampleLines(2 * kLinesPerBlock)));
        const qreal before = document.size().height();
        QFont larger = document.defaultFont();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        document.setDefaultFont(larger);
        QTextDocument whole;
        whole.setDefaultFont(larger);
        loadWithCodeLayout(whole, blocksOf(document));
        QVERIFY(document.size().height() > before);
        QCOMPARE(document.size(), whole.size());
    }

    void aPointFindsTheCharacterDrawnThere() {
        QTextDocument document;
        loadWithCodeLayout(document, packLines(sampleLines(3 * kLinesPerBlock)));
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        const QTextBlock second = document.begin().next();
        const QTextLine fourth = second.layout()->lineAt(3);
        const QRectF box = layout->blockBoundingRect(second);
        const qreal y = box.top() + fourth.y() + fourth.height() / 2;
        const int column = 5;
        const qreal x = box.left() + fourth.cursorToX(fourth.textStart() + column);
        QCOMPARE(layout->hitTest(QPointF(x, y), Qt::FuzzyHit),
                 second.position() + fourth.textStart() + column);
        // Below the text, the last line's character under the same x.
        const QPointF below(x, document.size().height() + 100);
        const QTextBlock last = document.lastBlock();
        const QTextLine lastLine = last.layout()->lineAt(last.layout()->lineCount() - 1);
        QCOMPARE(layout->hitTest(below, Qt::FuzzyHit), last.position() + lastLine.textStart() + column);
        QCOMPARE(layout->hitTest(below, Qt::ExactHit), -1);
        QCOMPARE(layout->hitTest(QPointF(-5, -5), Qt::FuzzyHit), 0);
    }

    void theTextWidthFollowsTheWidestLine() {
        QTextDocument document;
        loadWithCodeLayout(document, packLines(sampleLines(2 * kLinesPerBlock)));
        const qreal narrow = document.textWidth();
        QVERIFY(narrow > 0);
        QCOMPARE(document.size().width(), narrow);
        // The text area sets its own width; the lines do not wrap, and the width stays theirs.
        document.setTextWidth(narrow / 3);
        QCOMPARE(document.textWidth(), narrow);
        applyEdit(document, {kLinesPerBlock * 12, 0, QString(200, u'w')});
        const qreal wide = document.textWidth();
        QVERIFY(wide > narrow);
        QCOMPARE(document.size().width(), wide);
        document.undo();
        QCOMPARE(document.textWidth(), narrow);
    }
};

QTEST_MAIN(CodeDocumentLayoutTest)
#include "tst_code_document_layout.moc"
