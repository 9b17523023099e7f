#include "app/application.h"
#include "app/window_drawing.h"
#include "common/heap_trim.h"
#include "controller/global_state.h"
#include "desktop/instance_activation.h"
#include "desktop/single_instance_lock.h"
#include "storage/app_path.h"
#include "ui/kit/kit_fonts.h"

#include <QApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(NelmoPlugin)

namespace {

// How long a later launch waits for the running instance to show its window.
constexpr std::chrono::seconds showRequestLimit{3};

} // namespace

int main(int argc, char* argv[]) {
    nelmo::shareHeapArenas();
    QApplication app(argc, argv);
    const nelmo::PackageInfo& package = nelmo::globalState().packageInfo;
    QApplication::setApplicationName(package.appName);
    QApplication::setOrganizationName(package.appName);
    QApplication::setApplicationVersion(package.version);
    // The window stays hidden in the tray's place; only the exit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    nelmo::chooseWindowDrawing();

    nelmo::SingleInstanceLock lock;
    try {
        const nelmo::AppPath& paths = nelmo::AppPath::instance();
        if (!lock.acquire(paths.lockFilePath())) {
            nelmo::InstanceActivation::requestShow(paths.activationSocketPath(), showRequestLimit);
            return 0;
        }
        for (const QString& failure : paths.removeLeftoverTemporaryFiles()) {
            std::fprintf(stderr, "Cannot remove the leftover temporary file %s\n", qPrintable(failure));
        }
    } catch (const std::exception& error) {
        // Without a home folder nothing can start; the error screen needs the application below.
        std::fprintf(stderr, "%s\n", error.what());
    }

    // Reading the desktop's fonts takes a good part of the window's compilation; it overlaps the
    // reading of the stored data instead.
    nelmo::KitFonts::readDesktopFontsAhead();
    nelmo::Application application;
    application.start();
    return QApplication::exec();
}
