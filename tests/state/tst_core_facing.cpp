/*
 * Checks how UpdateParams are derived from a ClashConfig and a RouteMode, and which node names
 * count as protecting. Each test with a _data partner runs once per row of that partner's table.
 * The edit rows carry a function that changes a default config between two derivations, so the
 * comparison shows whether the edited field takes part.
 */
#include "state/derived/core_facing.h"

#include <QTest>

using namespace nelmo;

using Edit = std::function<void(ClashConfig&)>;
// Qt's metatype system carries row values from addColumn to QFETCH, so the function type is
// declared to it.
Q_DECLARE_METATYPE(Edit)

class TestCoreFacing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void updateParamsFollowOnlyTheirFields_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("changes");
        QTest::newRow("dns") << Edit([](ClashConfig& c) { c.dns.listen = QStringLiteral("127.0.0.1:53"); })
                             << false;
        QTest::newRow("geo data URL")
            << Edit([](ClashConfig& c) { c.geoXUrl.mmdb = QStringLiteral("https://x.test"); }) << false;
        QTest::newRow("socks port") << Edit([](ClashConfig& c) { c.socksPort = 1080; }) << false;
        QTest::newRow("log level") << Edit([](ClashConfig& c) { c.logLevel = LogLevel::debug; }) << true;
        QTest::newRow("mixed port") << Edit([](ClashConfig& c) { c.mixedPort = 7891; }) << true;
        // Toggled rather than set, so the edit changes the config whatever the default is.
        QTest::newRow("tun switch") << Edit([](ClashConfig& c) { c.tun.enable = !c.tun.enable; }) << true;
    }
    void updateParamsFollowOnlyTheirFields() {
        QFETCH(Edit, edit);
        QFETCH(bool, changes);
        ClashConfig patch;
        const UpdateParams before = updateParamsOf(patch, RouteMode::config);
        edit(patch);
        QCOMPARE(updateParamsOf(patch, RouteMode::config) != before, changes);
    }

    void routeModeReachesOnlyTheRealTun() {
        const ClashConfig patch;
        for (const RouteMode mode : {RouteMode::config, RouteMode::bypassPrivate}) {
            const UpdateParams params = updateParamsOf(patch, mode);
            QVERIFY(params.tun == patch.tun.getRealTun(mode));
            UpdateParams rest = params;
            // With tun put back to the config-mode value, the comparison covers the remaining
            // fields: none of them may depend on the mode.
            rest.tun = updateParamsOf(patch, RouteMode::config).tun;
            QVERIFY(rest == updateParamsOf(patch, RouteMode::config));
        }
    }

    void protectingNode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("ordinary node") << "HK1" << true;
        QTest::newRow("direct in lower case") << "direct" << false;
        QTest::newRow("reject variant with blanks") << "  REJECT-DROP " << false;
        QTest::newRow("pass") << "Pass" << false;
        QTest::newRow("compatible") << "COMPATIBLE" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        // The whole trimmed name has to match a reserved word, not a part of it.
        QTest::newRow("direct inside a name") << "HK DIRECT" << true;
    }
    void protectingNode() {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(isProtectingNode(name), expected);
    }
};

QTEST_GUILESS_MAIN(TestCoreFacing)
#include "tst_core_facing.moc"
