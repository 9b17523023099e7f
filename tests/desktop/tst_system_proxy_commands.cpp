/*
 * Checks the pure part of the system proxy: which desktop family applies, and the exact command
 * lines that switch the proxy on or off for it. No command is run; the lists are turned into plain
 * argument vectors and compared whole, so the order of commands is part of what is fixed. The
 * table-driven tests take their rows from the function of the same name ending in _data.
 */
#include "desktop/system_proxy_commands.h"

#include <QTest>

using namespace nelmo;

// Lets the enum travel through the test tables as a QVariant. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(nelmo::DesktopFamily)

namespace {

// The arguments after the tool's name for one key, with the file placed under the home folder "/h"
// that the tests pass in.
QStringList kdeKey(const QString& key, const QString& value) {
    return {"--file", "/h/.config/kioslaverc", "--group", "Proxy Settings", "--key", key, value};
}

// Puts the program in front of its arguments, so that one comparison covers both.
QList<QStringList> argvs(const QList<Command>& commands) {
    QList<QStringList> result;
    for (const Command& command : commands) {
        result.append(QStringList{command.program} + command.arguments);
    }
    return result;
}

} // namespace

class TestSystemProxyCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void familyFollowsTheDesktop_data() {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("session");
        QTest::addColumn<DesktopFamily>("family");
        QTest::newRow("KDE") << "KDE"
                             << "5" << DesktopFamily::kde5;
        // Without a session version KDE is taken as version 5.
        QTest::newRow("KDE without version") << "KDE"
                                             << "" << DesktopFamily::kde5;
        QTest::newRow("Plasma 6") << "KDE"
                                  << "6" << DesktopFamily::kde6;
        QTest::newRow("GNOME") << "GNOME"
                               << "" << DesktopFamily::gnome;
        QTest::newRow("ubuntu:GNOME") << "ubuntu:GNOME"
                                      << "" << DesktopFamily::gnome;
        // GNOME is also the fallback: a desktop that is not known, or not set at all, gets the
        // gsettings commands.
        QTest::newRow("XFCE") << "XFCE"
                              << "" << DesktopFamily::gnome;
        // Only a value that is exactly "KDE" counts, so a list containing it falls to GNOME even
        // with version 6.
        QTest::newRow("KDE in a list") << "KDE:plasma"
                                       << "6" << DesktopFamily::gnome;
        QTest::newRow("unset") << ""
                               << "" << DesktopFamily::gnome;
    }
    void familyFollowsTheDesktop() {
        QFETCH(QString, desktop);
        QFETCH(QString, session);
        QFETCH(DesktopFamily, family);
        QCOMPARE(desktopFamily(desktop, session), family);
    }

    void bypassListIsGVariantText_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << QStringList{"localhost", "*.local"} << "['localhost', '*.local']";
        QTest::newRow("empty list") << QStringList{} << "[]";
        // An empty entry stays an entry, [''], and is not the same as the empty list [].
        QTest::newRow("empty entry") << QStringList{""} << "['']";
        // Put in unescaped, this one entry would read as ['x', 'y'], which is two. With both
        // quotes escaped it stays one.
        QTest::newRow("quote cannot add an entry") << QStringList{"x', 'y"} << R"(['x\', \'y'])";
        // The backslash is the escape character itself, so it has to be doubled or it would change
        // the meaning of the letter after it.
        QTest::newRow("backslash") << QStringList{R"(a\b)"} << R"(['a\\b'])";
    }
    void bypassListIsGVariantText() {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QCOMPARE(gvariantStringList(entries), text);
    }

    void gnomeOnWritesModeBypassAndThreeHostPorts() {
        const auto commands = systemProxyOnCommands(DesktopFamily::gnome, "/h",
                                                    {.port = 7890, .bypass = {"localhost", "*.local"}});
        // The mode comes first and the bypass list second, then host and port for each kind.
        // Values are passed bare, such as manual, while the list has to be GVariant text.
        const QList<QStringList> expected{
            {"gsettings", "set", "org.gnome.system.proxy", "mode", "manual"},
            {"gsettings", "set", "org.gnome.system.proxy", "ignore-hosts", "['localhost', '*.local']"},
            {"gsettings", "set", "org.gnome.system.proxy.http", "host", "127.0.0.1"},
            {"gsettings", "set", "org.gnome.system.proxy.http", "port", "7890"},
            {"gsettings", "set", "org.gnome.system.proxy.https", "host", "127.0.0.1"},
            {"gsettings", "set", "org.gnome.system.proxy.https", "port", "7890"},
            {"gsettings", "set", "org.gnome.system.proxy.socks", "host", "127.0.0.1"},
            {"gsettings", "set", "org.gnome.system.proxy.socks", "port", "7890"},
        };
        QCOMPARE(argvs(commands), expected);
    }

    void kdeOnWritesKioslavercAndReloads_data() {
        QTest::addColumn<DesktopFamily>("family");
        QTest::addColumn<QString>("tool");
        QTest::newRow("Plasma 5") << DesktopFamily::kde5 << "kwriteconfig5";
        QTest::newRow("Plasma 6") << DesktopFamily::kde6 << "kwriteconfig6";
    }
    void kdeOnWritesKioslavercAndReloads() {
        QFETCH(DesktopFamily, family);
        QFETCH(QString, tool);
        // NoProxyFor joins its entries with commas, so "a,b" would turn into the two entries a and
        // b. It is left out, and its neighbours give "localhost,*.local".
        const auto commands =
            systemProxyOnCommands(family, "/h", {.port = 7890, .bypass = {"localhost", "a,b", "*.local"}});
        // The signal comes after the five writes, so that running applications read a finished
        // file. Only the tool's name differs between the two versions.
        const QList<QStringList> expected{
            QStringList{tool} + kdeKey("ProxyType", "1"),
            QStringList{tool} + kdeKey("NoProxyFor", "localhost,*.local"),
            QStringList{tool} + kdeKey("httpProxy", "http://127.0.0.1:7890"),
            QStringList{tool} + kdeKey("httpsProxy", "https://127.0.0.1:7890"),
            QStringList{tool} + kdeKey("socksProxy", "socks://127.0.0.1:7890"),
            {"dbus-send", "--type=signal", "/KIO/Scheduler",
             "org.kde.KIO.Scheduler.reparseSlaveConfiguration", "string:"},
        };
        QCOMPARE(argvs(commands), expected);
    }

    void offSwitchesOnlyTheMode() {
        // Hosts, ports and the bypass list stay as they are; one write of the mode is enough to
        // switch GNOME off.
        QCOMPARE(argvs(systemProxyOffCommands(DesktopFamily::gnome, "/h")),
                 (QList<QStringList>{{"gsettings", "set", "org.gnome.system.proxy", "mode", "none"}}));
        const auto kde = argvs(systemProxyOffCommands(DesktopFamily::kde5, "/h"));
        QCOMPARE(kde.size(), 2);
        // On KDE the mode is ProxyType, with 0 for off where switching on writes 1, and it is the
        // first of the two commands.
        QCOMPARE(kde.first(), QStringList{"kwriteconfig5"} + kdeKey("ProxyType", "0"));
    }
};

QTEST_GUILESS_MAIN(TestSystemProxyCommands)
#include "tst_system_proxy_commands.moc"
