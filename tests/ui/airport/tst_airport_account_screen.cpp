// The account view offscreen over an application of its own with the stand-in panel's demo accounts
// signed in: the figures the panel gives, the detail pane and the sign-out question.

#include "l10n/app_localizations.h"
#include "state/store.h"
#include "support/airport_screen_world.h"
#include "support/quick_items.h"
#include "support/sign_in_world.h"
#include "ui/airport/account/account_view_model.h"
#include "ui/airport/account/network_speed_model.h"
#include "ui/airport/account/no_vpn_model.h"
#include "ui/airport/home/home_view_model.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace nelmo;

namespace {

QString textOf(QQuickItem* root, const QString& name) {
    QQuickItem* item = test::itemNamed(root, name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// A view model of the account pages or the home over the installed links.
std::unique_ptr<QObject> viewModelNamed(const QString& name) {
    if (name == QLatin1String("account")) {
        return std::make_unique<AccountViewModel>();
    }
    if (name == QLatin1String("noVpn")) {
        return std::make_unique<NoVpnModel>();
    }
    if (name == QLatin1String("speed")) {
        return std::make_unique<NetworkSpeedModel>();
    }
    return std::make_unique<HomeViewModel>();
}

} // namespace

class TestAirportAccountScreen : public QObject {
    Q_OBJECT

    // First: the application's paths lie in it for the whole process.
    test::TempHome m_home;
    // Outlives every world: their controllers stay until the end, as in the application.
    test::StandinLink m_link;
    std::unique_ptr<test::AirportScreenWorld> m_world;

private Q_SLOTS:
    void initTestCase() { test::AirportScreenWorld::prepareProcess(); }
    void init() { m_world = std::make_unique<test::AirportScreenWorld>(m_link); }
    void cleanup() {
        AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
        m_world.reset();
    }

    // The account pages and the home stay alive on their tabs while the language changes in the
    // settings: what their view models word reads in the new language, and QML is told.
    void theTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("account's plan") << "account" << QByteArray("planLabel");
        QTest::newRow("no plan's reason") << "noVpn" << QByteArray("description");
        QTest::newRow("speed page's subtitle") << "speed" << QByteArray("subtitle");
        QTest::newRow("home's node") << "home" << QByteArray("nodeText");
    }
    void theTextsFollowTheLanguage() {
        QFETCH(QString, model);
        QFETCH(QByteArray, property);
        m_world->signIn(test::kPaidAccount);
        const std::unique_ptr<QObject> viewModel = viewModelNamed(model);
        const QMetaObject& type = *viewModel->metaObject();
        const QMetaProperty shown = type.property(type.indexOfProperty(property.constData()));
        const QString english = shown.read(viewModel.get()).toString();
        QSignalSpy told(viewModel.get(), shown.notifySignal());
        AppLocalizations::load(LocaleId::of(QStringLiteral("ru")));
        QVERIFY(!english.isEmpty());
        QVERIFY(shown.read(viewModel.get()).toString() != english);
        QVERIFY(!told.isEmpty());
    }

    // Before a refresh the profile has no figures; the refresh brings the panel's account: 10 GiB, of
    // which 1 GiB used, the reset in 5 days; a stock panel names no user id, so the avatar shows the
    // account name's initial.
    void showsTheAccountOfThePanel() {
        m_world->signIn(test::kPaidAccount);
        QQuickItem* view = m_world->show(QStringLiteral("AirportAccountView"));
        QVERIFY(view);
        QCOMPARE(textOf(view, QStringLiteral("accountName")), QStringLiteral("office"));
        QVERIFY(test::itemNamed(view, QStringLiteral("refreshHint"))->isVisible());
        QVERIFY(!test::itemNamed(view, QStringLiteral("usedColumn"))->isVisible());
        QCOMPARE(textOf(view, QStringLiteral("avatarLabel")), QStringLiteral("O"));

        test::tapOn(test::accessibleNamed(view, QStringLiteral("Refresh Usage")));
        QTRY_COMPARE(textOf(view, QStringLiteral("remainingValue")), QStringLiteral("9"));
        QCOMPARE(textOf(view, QStringLiteral("usedText")), QStringLiteral("1 GB"));
        QVERIFY(!test::itemNamed(view, QStringLiteral("refreshHint"))->isVisible());
        QCOMPARE(textOf(view, QStringLiteral("resetDay")), QStringLiteral("Refresh in 5 day(s)"));
        QVERIFY(test::accessibleNameOf(test::itemNamed(view, QStringLiteral("expiryChip")))
                    .startsWith(u"Expires 20"));
    }

    // A refresh shows that it runs and takes no second tap meanwhile.
    void aRunningRefreshIgnoresTaps() {
        m_world->signIn(test::kPaidAccount);
        QQuickItem* view = m_world->show(QStringLiteral("AirportAccountView"));
        QVERIFY(view);
        QQuickItem* button = test::accessibleNamed(view, QStringLiteral("Refresh Usage"));
        QVERIFY(button);
        m_world->panel.journal().clear();
        test::tapOn(button);
        QVERIFY(test::accessibleNamed(button, QStringLiteral("Loading")));
        test::tapOn(button);
        QTRY_COMPARE(textOf(view, QStringLiteral("remainingValue")), QStringLiteral("9"));
        QTRY_VERIFY(!test::accessibleNamed(button, QStringLiteral("Loading")));
        QCOMPARE(m_world->panel.journal().count("GET", QStringLiteral("/user/getSubscribe")), 1);
    }

    // The window is wider than 600: the invitations pane is first, with its tile selected; the speed
    // tile puts the speed page in the pane.
    void theDetailPaneFollowsTheTiles() {
        QQuickItem* view = m_world->show(QStringLiteral("AirportAccountView"));
        QVERIFY(test::itemNamed(view, QStringLiteral("inviteTile"))->property("selected").toBool());
        test::tapOn(test::itemNamed(view, QStringLiteral("speedTile")));
        QTRY_VERIFY(test::itemNamed(view, QStringLiteral("speedTile"))->property("selected").toBool());
        QVERIFY(!test::itemNamed(view, QStringLiteral("inviteTile"))->property("selected").toBool());
        QTRY_COMPARE(
            textOf(test::itemNamed(view, QStringLiteral("detailPane")), QStringLiteral("speedSubtitle")),
            QStringLiteral("Node: No Node Selected · Not connected"));
        QCOMPARE(textOf(test::itemNamed(view, QStringLiteral("downloadCard")), QStringLiteral("speedPeak")),
                 QStringLiteral("Peak: 0B/s"));
    }

    // Log-out asks first: Cancel keeps the session; Confirm signs out and returns to the sign-in page.
    void logoutAsksFirst_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void logoutAsksFirst() {
        QFETCH(bool, confirm);
        m_world->signIn(test::kPaidAccount);
        m_world->interface.answer = confirm;
        QQuickItem* view = m_world->show(QStringLiteral("AirportAccountView"));
        test::tapOn(test::itemNamed(view, QStringLiteral("logoutTile")));
        QTRY_COMPARE(m_world->interface.messages.size(), 1);
        QCOMPARE(m_world->interface.messages[0].text, QStringLiteral("Confirm logout?"));
        QCOMPARE(m_world->interface.messages[0].title, QStringLiteral("Notice"));
        if (!confirm) {
            QCOMPARE(m_world->client.signInShown, 0);
            QVERIFY(m_world->client.api.session().token().has_value());
            return;
        }
        QTRY_COMPARE(m_world->client.signInShown, 1);
        QVERIFY(!m_world->client.api.session().token().has_value());
        QVERIFY(m_world->store().profilesProvider.value().isEmpty());
    }
};

QTEST_MAIN(TestAirportAccountScreen)
#include "tst_airport_account_screen.moc"
