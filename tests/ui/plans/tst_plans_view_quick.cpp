// The plans page and its free-plan dialogs as Qt Quick Tests in a window (quick/tst_*.qml), over the
// stand-in panel as the process's panel with the demo account signed in. QML reaches the world as
// `PlansWorld`: the plans the panel offers and the links handed to the browser.

#include "airport/panel_api.h"
#include "airport/web_link.h"
#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "support/quick_model_tester.h"
#include "support/standin_panel.h"
#include "support/temp_home.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>

void qml_register_types_Nelmo();

namespace {

const QString kPlansAccount = QStringLiteral("demo@example.com");
const QString kSponsorPage = QStringLiteral("https://sponsor.example.org/task");

class PlansWorld : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList openedLinks MEMBER m_opened NOTIFY openedLinksChanged)

public:
    PlansWorld() {
        qputenv("NELMO_PANEL_BASES", m_panel.base().toUtf8());
        nelmo::PanelApi::instance().session().setToken(m_panel.signIn(kPlansAccount));
    }

    // The panel offers `paid` plans of one monthly price each, after a free plan when `withFree`.
    Q_INVOKABLE void offerPlans(int paid, bool withFree) {
        QList<nelmo::standin_panel::Plan> plans;
        if (withFree) {
            plans.append({.id = 100, .name = QStringLiteral("Free"), .transferEnable = 10, .monthPrice = 0});
        }
        for (int index = 0; index < paid; ++index) {
            plans.append({.id = 200 + index,
                          .name = QStringLiteral("Plan %1").arg(index),
                          .transferEnable = 50 * (index + 1),
                          .monthPrice = 500 * (index + 1)});
        }
        m_panel.store().plans = plans;
    }

Q_SIGNALS:
    void openedLinksChanged();

private:
    nelmo::test::StandinPanelFixture m_panel;
    QStringList m_opened;
    nelmo::ScopedWebLinkOpener m_browser{[this](const QUrl& url) {
        m_opened.append(url.toString());
        Q_EMIT openedLinksChanged();
        return true;
    }};
};

// The process's panel is the stand-in, in a home of the test's own without a desktop keyring; the
// sponsor's page is configured so that its button is enabled.
class PlansQuickSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        m_home = std::make_unique<nelmo::test::TempHome>();
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("NELMO_SPONSOR_URL", kSponsorPage.toUtf8());
        m_world = std::make_unique<PlansWorld>();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        nelmo::AppLocalizations::load(nelmo::LocaleId::of(QStringLiteral("en")));
        qml_register_types_Nelmo();
        qmlRegisterSingletonInstance("NelmoTest", 1, 0, "PlansWorld", m_world.get());
        nelmo::test::QuickModelTester::registerForQml();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Where the modules' qmldir files lie in the resources (a default import path only from Qt 6.5 on).
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        nelmo::Localization::attach(*engine);
    }
    void cleanupTestCase() { m_world.reset(); }

private:
    std::unique_ptr<nelmo::test::TempHome> m_home;
    std::unique_ptr<PlansWorld> m_world;
};

int plansViewMain(int argc, char** argv) {
    PlansQuickSetup setup;
    return quick_test_main_with_setup(argc, argv, "plans_view", NELMO_SOURCE_DIR "/tests/ui/plans/quick",
                                      &setup);
}

} // namespace

NELMO_TEST_FILE_MAIN(plansViewMain)

#include "tst_plans_view_quick.moc"
