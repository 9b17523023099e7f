/*
 * Checks the form and the uniqueness of generated ids, UUIDs and random strings, using patterns
 * for the form and sets to catch duplicates.
 */
#include "common/ids.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace nelmo;

class TestIds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void idIsMicrosecondsAndLetters() {
        const QString id = utils::id();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{16}[a-z]{8}$")).match(id).hasMatch(),
                 qPrintable(id));
        const qint64 micros = id.left(16).toLongLong();
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
        // The current time is cut to whole milliseconds, so an id made just before can seem up to
        // 999 microseconds ahead; the lower bound allows a minute for a slow run.
        QVERIFY(micros <= now + 1000 && micros > now - 60'000'000);
    }

    void idsAreUnique() {
        QSet<QString> seen;
        seen.reserve(100000);
        // Calls can come faster than one per microsecond, when the clock part alone would not tell
        // two ids apart.
        for (int i = 0; i < 100000; ++i) {
            seen.insert(utils::id());
        }
        QCOMPARE(seen.size(), 100000);
    }

    void uuidV4Form() {
        const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString uuid = utils::uuidV4();
            QVERIFY2(form.match(uuid).hasMatch(), qPrintable(uuid));
            seen.insert(uuid);
        }
        QCOMPARE(seen.size(), 200);
    }

    void randomStringLengthAndCharacters() {
        const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9\\x{4E00}-\\x{9FA5}]+$"));
        for (int i = 0; i < 300; ++i) {
            const QString text = utils::generateRandomString();
            // Every allowed character takes one UTF-16 unit, so size() counts characters here.
            QVERIFY2(text.size() >= 20 && text.size() <= 200, qPrintable(QString::number(text.size())));
            QVERIFY2(allowed.match(text).hasMatch(), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestIds)
#include "tst_ids.moc"
