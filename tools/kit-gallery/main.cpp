/*
 * Loads the gallery's QML window, then prints its page names, shows it, or runs a timed check
 * whose exit status reports warnings. The page names are a property of the loaded window, so
 * listing them and validating a requested page both come after the load. Status 2 means that the
 * window did not load or the page is unknown.
 */
#include "gallery_check.h"
#include "l10n/localization.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <optional>

// A statically linked QML plugin must be referred to by the program, or its types are not
// registered.
Q_IMPORT_QML_PLUGIN(NelmoPlugin)

// kit-gallery [--page <name>] [--list-pages] [--check]
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kit-gallery"));
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every component of the widget kit in its states."));
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Show this page alone."),
                                        QStringLiteral("name"));
    const QCommandLineOption listOption(QStringLiteral("list-pages"),
                                        QStringLiteral("Print the page names."));
    const QCommandLineOption checkOption(
        QStringLiteral("check"),
        QStringLiteral("Draw the page, then exit with status 1 if anything warned."));
    parser.addOptions({pageOption, listOption, checkOption});
    parser.process(app);

    // Declared before the engine so that warnings during loading count, and destroyed after it,
    // since locals go in reverse order.
    std::optional<GalleryCheck> check;
    if (parser.isSet(checkOption)) {
        check.emplace();
    }
    QQmlApplicationEngine engine;
    // Where the modules' qmldir files lie in the resources (a default import path only from Qt 6.5 on).
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    nelmo::Localization::attach(engine);
    // These values are applied while load creates the root object, so they must be set first.
    engine.setInitialProperties({{QStringLiteral("pageName"), parser.value(pageOption)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KitGallery/Gallery.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        return 2;
    }
    if (parser.isSet(listOption)) {
        QTextStream(stdout) << window->property("pageNames").toStringList().join(QLatin1Char('\n')) << '\n';
        return 0;
    }
    if (parser.isSet(pageOption) &&
        !window->property("pageNames").toStringList().contains(parser.value(pageOption))) {
        QTextStream(stderr) << "no page named " << parser.value(pageOption) << '\n';
        return 2;
    }
    if (check) {
        // Long enough for entrance animations and the first timers of a page to run.
        check->exitAfterFirstFrame(*window, 500);
    }
    return QGuiApplication::exec();
}
