#pragma once

// The gallery's check mode: counts every warning from the moment it is made (QML warnings and errors of
// every kind), and ends the program a moment after the window's first frame with status 1 when
// anything warned, 0 otherwise.

#include <QQuickWindow>

class GalleryCheck {
public:
    GalleryCheck();
    ~GalleryCheck();
    GalleryCheck(const GalleryCheck&) = delete;
    GalleryCheck& operator=(const GalleryCheck&) = delete;

    // Ends the run `settleMs` after the window's first frame.
    void exitAfterFirstFrame(QQuickWindow& window, int settleMs);
};
