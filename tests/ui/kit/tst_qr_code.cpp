// QR codes read back by a scanner (zbarimg of Debian's zbar-tools) as their payloads, in the colours
// and at the sizes the screens draw them; and what cannot be encoded gives no code.

#include "ui/kit/images/qr_code.h"
#include "ui/kit/images/qr_code_image.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace nelmo;

namespace {

// What the scanner reads in the image, or why it read nothing.
QString scanned(const QImage& image) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    if (!image.save(path)) {
        return QStringLiteral("(not saved)");
    }
    QProcess scanner;
    scanner.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("--quiet"), path});
    if (!scanner.waitForFinished(30000) || scanner.exitCode() != 0) {
        return QStringLiteral("(nothing read: ") + QString::fromUtf8(scanner.readAllStandardError()) + u')';
    }
    return QString::fromUtf8(scanner.readAllStandardOutput()).chopped(1);
}

} // namespace

class TestQrCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
            QFAIL("zbarimg (Debian zbar-tools) is missing: run scripts/setup");
        }
    }

    void scannerReadsThePayload_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("modulePixels");
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QColor>("light");
        QTest::newRow("weixin payload")
            << "weixin://wxpay/bizpayurl?pr=2024010112000002" << 4 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("web payload, theme colours") << "https://qr.example.com/pay/2024010112000002" << 3
                                                    << QColor(0x1b, 0x1b, 0x1f) << QColor(0xff, 0xfb, 0xff);
        QTest::newRow("long link, small modules")
            << "https://panel.example.org/#/register?code=NELMODEMO&" + QString(300, u'x') << 2
            << QColor(Qt::black) << QColor(Qt::white);
    }
    void scannerReadsThePayload() {
        QFETCH(QString, payload);
        QFETCH(int, modulePixels);
        QFETCH(QColor, dark);
        QFETCH(QColor, light);
        const QrMatrix matrix = encodeQr(payload.toUtf8());
        QVERIFY(matrix.size >= 21);
        const QImage image = renderQr(matrix, modulePixels, dark, light);
        QCOMPARE(image.width(), (matrix.size + 2 * kQrQuietZone) * modulePixels);
        // The quiet zone is light all round.
        QCOMPARE(image.pixelColor(0, 0), light);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), light);
        QCOMPARE(scanned(image), payload);
    }

    // As the item draws itself: the largest whole number of pixels a module that fits.
    void itemDrawsAReadableCode() {
        QrCodeImage item;
        item.setSize({150, 150});
        item.setPayload(QStringLiteral("weixin://wxpay/bizpayurl?pr=2024010112000002"));
        QVERIFY(item.valid());
        const QImage image = item.image();
        QCOMPARE(image.width(), 150 / item.modules() * item.modules());
        QCOMPARE(scanned(image), item.payload());
    }

    void nothingToEncode_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("beyond the largest version") << QByteArray(3000, 'x');
    }
    void nothingToEncode() {
        QFETCH(QByteArray, payload);
        QCOMPARE(encodeQr(payload), QrMatrix{});
        QVERIFY(renderQr({}, 4, Qt::black, Qt::white).isNull());
    }
};

QTEST_MAIN(TestQrCode)
#include "tst_qr_code.moc"
