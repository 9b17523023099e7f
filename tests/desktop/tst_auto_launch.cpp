/*
 * Checks the autostart entry of a Linux desktop: how the program's path is quoted, which config
 * directory is used, and how the file is written and removed. The two plain functions are tested
 * by tables, while AutoLaunch works on real files in a temporary home. The state lies in the entry
 * file alone, so the tests read it back from disk.
 */
#include "desktop/auto_launch.h"
#include "support/temp_home.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace nelmo;

namespace {

// A file that can't be opened gives no bytes, so a missing entry looks the same as an empty one.
QByteArray entryBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAutoLaunch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void execIsQuoted_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/app/nelmo"
                               << "\"/opt/app/nelmo\"";
        QTest::newRow("space") << "/opt/my app/nelmo"
                               << "\"/opt/my app/nelmo\"";
        // Two layers of escaping apply: quoting puts one backslash before the quote, and the
        // entry's string format then doubles that backslash. The file so holds two backslashes and
        // the quote.
        QTest::newRow("double quote") << "/opt/a\"b/nelmo"
                                      << "\"/opt/a\\\\\"b/nelmo\"";
        QTest::newRow("dollar and backtick") << "/opt/$x`y`/nelmo"
                                             << "\"/opt/\\\\$x\\\\`y\\\\`/nelmo\"";
        // One backslash becomes two by quoting and four by the string format.
        QTest::newRow("backslash") << "/opt/a\\b/nelmo"
                                   << "\"/opt/a\\\\\\\\b/nelmo\"";
        // A single percent sign starts a field code in an Exec line, so a literal one is doubled.
        QTest::newRow("percent") << "/opt/100%/nelmo"
                                 << "\"/opt/100%%/nelmo\"";
    }
    void execIsQuoted() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(desktopEntryExec(program), exec);
    }

    void configHomeFollowsTheBaseDirectoryRules_data() {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("configHome");
        // An unset variable is passed as an empty text, which falls back to .config in the home.
        QTest::newRow("unset") << ""
                               << "/home/me/.config";
        QTest::newRow("absolute") << "/data/me/conf"
                                  << "/data/me/conf";
        QTest::newRow("relative is ignored") << "conf"
                                             << "/home/me/.config";
    }
    void configHomeFollowsTheBaseDirectoryRules() {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, configHome);
        QCOMPARE(configHomeFor(QStringLiteral("/home/me"), xdgConfigHome), configHome);
    }

    void enableWritesTheEntryAndDisableRemovesIt() {
        test::TempHome home;
        // The test makes neither conf nor autostart below it, so enable() has to work without
        // them.
        const AutoLaunch autoLaunch(home.path() + "/conf", "/opt/my app/nelmo");
        QVERIFY(!autoLaunch.isEnabled());
        QVERIFY(autoLaunch.enable());
        QCOMPARE(autoLaunch.entryPath(), home.path() + "/conf/autostart/NELMO.desktop");
        // Compared byte for byte, so the order of the keys and the final newline count too.
        QCOMPARE(entryBytes(autoLaunch.entryPath()),
                 "[Desktop Entry]\nType=Application\nName=NELMO\nComment=NELMO startup script\n"
                 "Exec=\"/opt/my app/nelmo\"\nStartupNotify=false\nTerminal=false\n");
        QProcess validate;
        // Needs desktop-file-validate on the PATH; where it can't be started, the wait fails and
        // so does the test.
        validate.start("desktop-file-validate", {autoLaunch.entryPath()});
        QVERIFY(validate.waitForFinished(10000));
        QCOMPARE(validate.exitCode(), 0);
        // The validator may print remarks and still exit with 0, so its output has to be empty as
        // well.
        QCOMPARE(validate.readAllStandardOutput(), QByteArray());
        QVERIFY(autoLaunch.disable());
        QVERIFY(!QFileInfo::exists(autoLaunch.entryPath()));
    }

    void updateStatusLeavesAMatchingEntryAlone() {
        test::TempHome home;
        const AutoLaunch autoLaunch(home.path(), "/opt/app/nelmo");
        // Turning off what was never on has to be harmless and must not create an entry.
        autoLaunch.updateStatus(false);
        QVERIFY(!autoLaunch.isEnabled());
        autoLaunch.updateStatus(true);
        QVERIFY(autoLaunch.isEnabled());
        // Edited by the user: a wanted entry that exists is not rewritten.
        QFile file(autoLaunch.entryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The new content is no valid entry, so a rewrite by updateStatus(true) would be seen at
        // once.
        file.write("edited");
        file.close();
        autoLaunch.updateStatus(true);
        QCOMPARE(entryBytes(autoLaunch.entryPath()), "edited");
        // The edit protects the entry from being rewritten but not from being removed.
        autoLaunch.updateStatus(false);
        QVERIFY(!autoLaunch.isEnabled());
    }
};

QTEST_GUILESS_MAIN(TestAutoLaunch)
#include "tst_auto_launch.moc"
