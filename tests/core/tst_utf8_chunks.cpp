/*
 * Feeds UTF-8 bytes to Utf8Chunks in pieces and checks the text that comes out. The stream keeps
 * an unfinished character between calls, so the pieces must go to one object in order. A refused
 * chunk gives none, which differs from an empty text.
 */
#include "core/service/utf8_chunks.h"

#include <QTest>

using namespace nelmo;

class TestUtf8Chunks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every cut of a text with two-, three- and four-byte characters gives the whole text back.
    void aCharacterCutBetweenChunksIsKept_data() {
        QTest::addColumn<int>("cut");
        const QByteArray text = QStringLiteral("aé中🌐z").toUtf8();
        // The text has 1 + 2 + 3 + 4 + 1 = 11 bytes. The cuts run from 0 to 11, so either chunk
        // may also be empty.
        for (int cut = 0; cut <= text.size(); ++cut) {
            QTest::addRow("cut at %d", cut) << cut;
        }
    }
    void aCharacterCutBetweenChunksIsKept() {
        QFETCH(int, cut);
        const QByteArray text = QStringLiteral("aé中🌐z").toUtf8();
        Utf8Chunks stream;
        const std::optional<QString> first = stream.feed(text.first(cut));
        const std::optional<QString> second = stream.feed(text.sliced(cut));
        QVERIFY(first && second);
        QCOMPARE(*first + *second, QStringLiteral("aé中🌐z"));
    }

    void manyCharactersReadOneByteAtATime() {
        const QByteArray text = QString(10'000, QChar(0x4E2D)).toUtf8();
        Utf8Chunks stream;
        QString read;
        for (const char byte : text) {
            // Each character takes three bytes, so two calls of three give an empty text, which
            // still counts as a success.
            const std::optional<QString> part = stream.feed(QByteArrayView(&byte, 1));
            QVERIFY(part);
            read += *part;
        }
        QCOMPARE(read.size(), 10'000);
    }

    // Bytes that no character completes are still refused, and do not spoil what follows.
    void malformedChunkGivesNone() {
        Utf8Chunks stream;
        // The refusal covers the whole chunk: its readable " ok" is not given either.
        QCOMPARE(stream.feed("\xff\xfe ok"), std::nullopt);
        QCOMPARE(stream.feed("fine"), std::optional(QStringLiteral("fine")));
    }
};

QTEST_GUILESS_MAIN(TestUtf8Chunks)
#include "tst_utf8_chunks.moc"
