/*
 * Runs a folder of Qt Quick Tests over a started MonitorWorld. Qt Quick Test calls the hooks by
 * name: applicationAvailable starts the world and registers the QML types, qmlEngineAvailable then
 * prepares an engine, and cleanupTestCase drops the world.
 */
#include "support/screens_quick_test.h"

#include "l10n/app_localizations.h"
#include "l10n/localization.h"
#include "support/quick_model_tester.h"
#include "ui/kit/button_actions.h"

#include <QQuickStyle>
#include <QtQuickTest>

void qml_register_types_Nelmo();

namespace nelmo::test {

void ScreensQuickSetup::applicationAvailable() {
    // Must come before any QML importing Qt Quick Controls is loaded; the style cannot change
    // afterwards.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AppLocalizations::load(LocaleId::of(QStringLiteral("en")));
    m_world = std::make_unique<MonitorWorld>();
    if (!m_world->start()) {
        qFatal("the stand-in core did not start");
    }
    qml_register_types_Nelmo();
    m_world->registerForQml();
    qmlRegisterSingletonInstance("NelmoTest", 1, 0, "AccessibleProbe", &m_probe);
    QuickModelTester::registerForQml();
    ButtonActions::install();
}

void ScreensQuickSetup::qmlEngineAvailable(QQmlEngine* engine) {
    // Where the modules' qmldir files lie in the resources (a default import path only from Qt 6.5 on).
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    Localization::attach(*engine);
}

// Ends the world here because the setup object in runScreensQuickTest outlives the application
// object.
void ScreensQuickSetup::cleanupTestCase() {
    m_world.reset();
}

int runScreensQuickTest(int argc, char** argv, const char* name, const char* qmlDir) {
    ScreensQuickSetup setup;
    return quick_test_main_with_setup(argc, argv, name, qmlDir, &setup);
}

} // namespace nelmo::test
