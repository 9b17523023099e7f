/*
 * Checks how a stored Config becomes the store's separate sections, how configProvider puts them
 * together again, and how ConfigAutosave saves the result. storeSeededWith passes the config in as
 * overrides; a changed section then flows through configProvider to the autosave, which calls its
 * function once the 600 ms debounce is over. The slots about saving create a VirtualTime first and
 * step it with advance().
 */
#include "state/config_autosave.h"
#include "state/store.h"
#include "support/virtual_time.h"

#include <QTest>

using namespace nelmo;
using namespace std::chrono_literals;
using nelmo::test::VirtualTime;

namespace {

std::unique_ptr<Store> storeSeededWith(const Config& config) {
    // Config overrides are added to those of a default AppState, so the store starts with both
    // kinds of state given.
    Overrides overrides = buildAppStateOverrides(AppState());
    overrides += buildConfigOverrides(config);
    return std::make_unique<Store>(StoreServices{}, overrides);
}

// Touches several sections, so that one lost between seeding and configProvider would show in a
// comparison. anEqualSectionSavesNothing sets the profile id 42 again, so the two must stay the
// same.
Config storedConfig() {
    Config config;
    config.currentProfileId = 42;
    config.overrideDns = true;
    config.appSettingProps.locale = QStringLiteral("ja");
    config.windowProps.width = 960;
    config.hotKeyActions = {HotKeyAction{}};
    config.patchClashConfig.mixedPort = 7899;
    return config;
}

} // namespace

class TestConfigState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void themeRepair_data() {
        QTest::addColumn<std::optional<quint32>>("stored");
        QTest::addColumn<std::optional<quint32>>("started");
        QTest::addColumn<bool>("defaultChoice");
        // A theme still on the retired colour starts with the new one, and its list of colours is
        // replaced by the default list as well.
        QTest::newRow("retired colour")
            << std::optional<quint32>(0xFF11B981) << std::optional<quint32>(0xFFFF7E5F) << true;
        // No colour is a valid choice and must stay empty, not be filled with the default.
        QTest::newRow("absent") << std::optional<quint32>() << std::optional<quint32>() << false;
        QTest::newRow("own colour") << std::optional<quint32>(0xFF123456)
                                    << std::optional<quint32>(0xFF123456) << false;
    }
    void themeRepair() {
        QFETCH(std::optional<quint32>, stored);
        QFETCH(std::optional<quint32>, started);
        QFETCH(bool, defaultChoice);
        Config config;
        config.themeProps.primaryColor = stored;
        // A single colour stands in the list, so replacing it and keeping it are easy to tell
        // apart.
        config.themeProps.primaryColors = {0xFF000001};
        config.themeProps.themeMode = ThemeMode::dark;
        auto store = storeSeededWith(config);
        const ThemeProps& theme = store->themeSettingProvider.value();
        QCOMPARE(theme.primaryColor, started);
        QCOMPARE(theme.primaryColors, defaultChoice ? defaultPrimaryColors() : QList<quint32>{0xFF000001});
        // The repair is limited to the colours; the mode has to come through in all rows.
        QCOMPARE(theme.themeMode, ThemeMode::dark);
    }

    void configRightAfterStartIsTheSeededOne() {
        Config config = storedConfig();
        config.themeProps.primaryColor = retiredPrimaryColor;
        auto store = storeSeededWith(config);
        Config expected = config;
        // The one difference allowed between what was stored and what the store gives back is the
        // repaired theme.
        expected.themeProps = repairedTheme(config.themeProps);
        QCOMPARE(store->configProvider.value(), expected);
        // Makes sure the repair changed something; otherwise the comparison above would pass
        // without it.
        QVERIFY(store->configProvider.value() != config);
    }

    void unseededSectionsStartFromTheirOwnValues() {
        // No overrides at all, so the sections must supply their own first values.
        auto store = std::make_unique<Store>(StoreServices{});
        QCOMPARE(store->themeSettingProvider.value().primaryColor, std::nullopt);
        QCOMPARE(store->patchClashConfigProvider.value(), ClashConfig());
        QCOMPARE(store->windowSettingProvider.value(), WindowProps());
    }

    void aSectionChangeSavesOnceAfterTheDebounce() {
        VirtualTime time;
        const Config config = storedConfig();
        auto store = storeSeededWith(config);
        // Declared before the autosave, whose function refers to it, and therefore destroyed after
        // it.
        QList<Config> saved;
        ConfigAutosave autosave(store->configProvider, [&](const Config& each) { saved << each; });
        // Counts on a section that is not touched, to show that a change in one does not notify
        // the listeners of another.
        int vpnHeard = 0;
        auto vpn = store->vpnSettingProvider.listen([&](const VpnProps&) { ++vpnHeard; });

        store->patchClashConfigProvider.update([](const ClashConfig& clash) {
            ClashConfig next = clash;
            next.mode = Mode::global;
            return next;
        });
        // Steps to either side of the limit: nothing at 599 ms, saved at 600 ms.
        time.advance(599ms);
        QVERIFY(saved.isEmpty());
        time.advance(1ms);
        Config expected = config;
        expected.patchClashConfig.mode = Mode::global;
        QCOMPARE(saved, QList<Config>{expected});
        QCOMPARE(vpnHeard, 0);
        // A long quiet time afterwards must not bring a second save.
        time.advance(10s);
        QCOMPARE(saved.size(), 1);
    }

    void anEqualSectionSavesNothing() {
        VirtualTime time;
        auto store = storeSeededWith(storedConfig());
        QList<Config> saved;
        ConfigAutosave autosave(store->configProvider, [&](const Config& each) { saved << each; });
        // Taken after the autosave is listening, so the first computation is already included.
        const auto computes = store->configProvider.computeCount();
        // A new object with equal contents: the section drops it, so configProvider is not even
        // computed again.
        store->networkSettingProvider.set(NetworkProps(storedConfig().networkProps));
        store->currentProfileIdProvider.set(42);
        time.advance(10s);
        QVERIFY(saved.isEmpty());
        QCOMPARE(store->configProvider.computeCount(), computes);
    }

    void aBurstOfChangesSavesTheLastConfig() {
        VirtualTime time;
        auto store = storeSeededWith(storedConfig());
        QList<Config> saved;
        ConfigAutosave autosave(store->configProvider, [&](const Config& each) { saved << each; });
        // The changes come at 0, 100, 200, 300 and 400 ms, closer together than the debounce. By
        // 1100 ms there is one save, holding the last id, 5.
        for (qint64 id = 1; id <= 5; ++id) {
            store->currentProfileIdProvider.set(id);
            time.advance(100ms);
        }
        time.advance(600ms);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0].currentProfileId, std::optional<qint64>(5));
    }
};

QTEST_GUILESS_MAIN(TestConfigState)
#include "tst_config_state.moc"
