/*
 * Runs the kit-gallery program as a child process and judges it by its exit code. A first run
 * lists the pages, one per line, and each name becomes a test row that starts the program again
 * for that page alone. Since the drawing happens in the child, the test itself needs no GUI
 * application.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct GalleryRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs tools/kit-gallery offscreen in a temporary home with the arguments, for at most a minute.
GalleryRun runGallery(const QStringList& arguments) {
    // Declared before the process, so the directory is removed only after the QProcess is gone.
    const QTemporaryDir home;
    QProcess gallery;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    gallery.setProcessEnvironment(environment);
    // NELMO_BIN_DIR has to be defined as a string literal, as it is joined with the one beside it.
    gallery.start(QStringLiteral(NELMO_BIN_DIR "/kit-gallery"), arguments);
    if (!gallery.waitForFinished(60000)) {
        gallery.kill();
        // Waits for the killed child to end before its QProcess is destroyed.
        gallery.waitForFinished();
        return {-1, {}, QStringLiteral("the gallery did not end within a minute")};
    }
    return {gallery.exitCode(), QString::fromUtf8(gallery.readAllStandardOutput()),
            QString::fromUtf8(gallery.readAllStandardError())};
}

} // namespace

class TestKitGallery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageRendersWithoutWarnings_data() {
        QTest::addColumn<QString>("page");
        const GalleryRun list = runGallery({QStringLiteral("--list-pages")});
        QVERIFY2(list.exitCode == 0, qPrintable(list.errors));
        const QStringList pages = list.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // An empty listing fails here instead of leaving the test without rows.
        QVERIFY(!pages.isEmpty());
        for (const QString& page : pages) {
            QTest::newRow(qPrintable(page)) << page;
        }
    }
    void everyPageRendersWithoutWarnings() {
        QFETCH(QString, page);
        const GalleryRun run = runGallery({QStringLiteral("--page"), page, QStringLiteral("--check")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    }

    void anUnknownPageIsRefused() {
        QCOMPARE(runGallery({QStringLiteral("--page"), QStringLiteral("nonsense")}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestKitGallery)
#include "tst_kit_gallery.moc"
