#pragma once

// How the window is drawn. Without a graphics device that Mesa can use (no render node, or software
// asked for), OpenGL runs on the processor: every frame then paints the whole window and the shader
// compiler stays loaded (about 70 MB). Qt Quick's software renderer paints only what changed, so the
// idle window with its rings costs a quarter of the processor time and the memory drops with it.

#include <QProcessEnvironment>
#include <QString>

namespace nelmo {

enum class WindowDrawing {
    // Qt's own choice: the graphics device through OpenGL, or what the user asked Qt for.
    Default,
    Software,
};

// `renderNodes` is the folder of the graphics devices' render nodes (/dev/dri).
WindowDrawing windowDrawingFor(const QProcessEnvironment& environment, const QString& renderNodes);

// Applies the choice for this machine; before the first window.
void chooseWindowDrawing();

} // namespace nelmo
