#include "common/unix_signal_notifier.h"
#include "controller/global_state.h"
#include "l10n/localization.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const nelmo::PackageInfo& package = nelmo::globalState().packageInfo;
    QApplication::setApplicationName(package.appName);
    QApplication::setOrganizationName(package.appName);
    QApplication::setApplicationVersion(package.version);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    nelmo::UnixSignalNotifier quitOnSignal({SIGTERM, SIGINT});
    QObject::connect(&quitOnSignal, &nelmo::UnixSignalNotifier::received, &app, &QCoreApplication::quit);

    QQmlApplicationEngine engine;
    nelmo::Localization::attach(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Nelmo/Main.qml")));
    return QApplication::exec();
}
