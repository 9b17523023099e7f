#pragma once

// What the controller, the start sequence and a second launch do with the application's one window.

namespace nelmo {

class WindowControl {
public:
    virtual ~WindowControl() = default;

    // Draws again, shows the window with the focus, and back in the task bar.
    virtual void show() = 0;
    // Hides the window (out of the task bar too) and pauses drawing.
    virtual void hide() = 0;
    // Whether the window is shown; logs "window visible check: " and the answer.
    virtual bool isVisible() const = 0;
};

} // namespace nelmo
