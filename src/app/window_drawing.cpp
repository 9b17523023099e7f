/*
 * Chooses between Qt's default renderer and its software one from the environment and the render
 * nodes, before any window exists.
 */
#include "app/window_drawing.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

namespace nelmo {

namespace {

// Unset, empty and "0" count as not set; any other text, even "false", counts as set.
bool isSet(const QProcessEnvironment& environment, const QString& name) {
    const QString value = environment.value(name);
    return !value.isEmpty() && value != QLatin1String("0");
}

// A render node the user may open: Mesa falls back to the processor without one.
bool hasUsableRenderNode(const QString& renderNodes) {
    // Device nodes are not regular files, so QDir::System is needed to list them. A missing folder
    // gives an empty list and so no usable node.
    const QFileInfoList nodes =
        QDir(renderNodes).entryInfoList({QStringLiteral("renderD*")}, QDir::System | QDir::Files);
    return std::any_of(nodes.cbegin(), nodes.cend(),
                       [](const QFileInfo& node) { return node.isReadable() && node.isWritable(); });
}

} // namespace

WindowDrawing windowDrawingFor(const QProcessEnvironment& environment, const QString& renderNodes) {
    // Whoever names a renderer for Qt has chosen.
    if (isSet(environment, QStringLiteral("QT_QUICK_BACKEND")) ||
        isSet(environment, QStringLiteral("QSG_RHI_BACKEND"))) {
        return WindowDrawing::Default;
    }
    // Reached only when no renderer was named: QT_QUICK_BACKEND together with
    // LIBGL_ALWAYS_SOFTWARE=1 still gives Default.
    if (isSet(environment, QStringLiteral("LIBGL_ALWAYS_SOFTWARE")) || !hasUsableRenderNode(renderNodes)) {
        return WindowDrawing::Software;
    }
    return WindowDrawing::Default;
}

void chooseWindowDrawing() {
    if (windowDrawingFor(QProcessEnvironment::systemEnvironment(), QStringLiteral("/dev/dri")) ==
        WindowDrawing::Software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

} // namespace nelmo
