/*
 * Builds one folder tree with deliberately wide modes in a temporary directory, runs
 * tightenHomeRights on its home folder, and compares the mode bits found afterwards with a table.
 * The tree is made and tightened in initTestCase, before the other tests, and they only read it,
 * so they don't depend on each other's order. What the call returned is kept in m_failures for a
 * test of its own.
 */
#include "storage/home_rights.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace nelmo;

namespace {

// Uses lstat, so a link would be reported with its own mode and not that of its target. A path
// that can't be read gives 0, which no row expects, so a missing entry fails its row.
mode_t rightsOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return 0;
    }
    // Drops the file type and keeps the set-id and sticky bits, so a stray special bit also fails
    // the comparison.
    return status.st_mode & 07777;
}

// The mode is set with chmod after creation because the umask would trim a mode given at creation.
void makeWithRights(const QString& path, mode_t rights, bool folder) {
    if (folder) {
        QDir().mkpath(path);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), rights), 0);
}

} // namespace

class TestHomeRights : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QStringList m_failures;

    QString at(const QString& relative) const { return m_root.filePath(relative); }

private Q_SLOTS:
    // A home as a wide umask or a restored backup leaves it, with links to files outside, tightened
    // once; each row then reads one entry.
    void initTestCase() {
        makeWithRights(at(u"home"_qs), 0755, true);
        makeWithRights(at(u"home/database.sqlite"_qs), 0644, false);
        makeWithRights(at(u"home/shared_preferences.json"_qs), 0664, false);
        makeWithRights(at(u"home/profiles"_qs), 0755, true);
        makeWithRights(at(u"home/profiles/1.yaml"_qs), 0644, false);
        // mkpath also makes the parent "providers", with the default mode; the next call then
        // gives that parent its own.
        makeWithRights(at(u"home/profiles/providers/1"_qs), 0775, true);
        makeWithRights(at(u"home/profiles/providers"_qs), 0755, true);
        makeWithRights(at(u"home/profiles/providers/1/rules.yaml"_qs), 0666, false);
        // The owner can't write here, so the expected 0400 is 0444 & 0600: tightening has to
        // remove bits, and setting a flat 0600 would fail this row.
        makeWithRights(at(u"home/NELMO.lock"_qs), 0444, false);
        makeWithRights(at(u"outside.txt"_qs), 0644, false);
        makeWithRights(at(u"outside"_qs), 0755, true);
        makeWithRights(at(u"outside/inner.txt"_qs), 0644, false);
        QVERIFY(QFile::link(at(u"outside.txt"_qs), at(u"home/linked.txt"_qs)));
        QVERIFY(QFile::link(at(u"outside"_qs), at(u"home/profiles/linked"_qs)));
        m_failures = tightenHomeRights(at(u"home"_qs));
    }

    // The home holds two links that lead outside, so this also checks that links aren't reported
    // as failures.
    void nothingFails() { QCOMPARE(m_failures, QStringList()); }

    void rightsAfterTightening_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rights");
        QTest::newRow("home") << u"home"_qs << 0700;
        QTest::newRow("database") << u"home/database.sqlite"_qs << 0600;
        QTest::newRow("preferences") << u"home/shared_preferences.json"_qs << 0600;
        QTest::newRow("folder") << u"home/profiles"_qs << 0700;
        QTest::newRow("profile") << u"home/profiles/1.yaml"_qs << 0600;
        QTest::newRow("nested folder") << u"home/profiles/providers/1"_qs << 0700;
        QTest::newRow("nested file") << u"home/profiles/providers/1/rules.yaml"_qs << 0600;
        QTest::newRow("owner's rights never widen") << u"home/NELMO.lock"_qs << 0400;
        QTest::newRow("linked file") << u"outside.txt"_qs << 0644;
        QTest::newRow("linked folder") << u"outside"_qs << 0755;
        QTest::newRow("file in a linked folder") << u"outside/inner.txt"_qs << 0644;
    }
    void rightsAfterTightening() {
        QFETCH(QString, path);
        QFETCH(int, rights);
        // Compared as octal text, so a failure prints "644" against "600" and not the decimal 420
        // against 384.
        QCOMPARE(QString::number(rightsOf(at(path)), 8), QString::number(rights, 8));
    }
};

QTEST_GUILESS_MAIN(TestHomeRights)
#include "tst_home_rights.moc"
