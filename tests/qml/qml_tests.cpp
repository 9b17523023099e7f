#include "airport/web_link.h"
#include "l10n/catalogue_registry.h"
#include "l10n/localization.h"
#include "support/accessible_probe.h"
#include "ui/kit/button_actions.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

// Prepares each test's engine as the application prepares its own.
class QmlTestSetup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // Where the modules' qmldir files lie in the resources (a default import path only from Qt 6.5 on).
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        nelmo::Localization::attach(*engine);
        // Small fixture catalogues stand in for the translated ones.
        nelmo::CatalogueRegistry::global().prependSearchPath(QStringLiteral(NELMO_TEST_DATA_DIR "/l10n"));
        qmlRegisterSingletonInstance("NelmoTest", 1, 0, "AccessibleProbe", &m_probe);
        nelmo::ButtonActions::install();
    }

private:
    // No test reaches the desktop's browser: every link a test opens is taken and dropped.
    nelmo::ScopedWebLinkOpener m_links{[](const QUrl&) { return true; }};
    nelmo::test::AccessibleProbe m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(nelmo, QmlTestSetup)

#include "qml_tests.moc"
