#pragma once

// The fonts bundled in the library's resources, under the family names the interface uses, and the
// desktop's own, read ahead.

#include <QString>

namespace nelmo {

struct KitFonts {
    // Reads the desktop's font list on a worker thread, so that whoever asks for a font next (the style,
    // as the window's file is compiled) finds it read or waits only for the rest; needs the application
    // object.
    static void readDesktopFontsAhead();
    // Registers the icon font, once per process (later calls do nothing); needs the application object.
    // The build has given the bundled fonts the family names below.
    static void registerIconFont();

    // Registers the monospace font's four weights the first time it is asked for: few screens show it,
    // and each weight is read and scanned when registered.
    static QString monoFamily();
    // Registers the emoji font the first time it is asked for: it is some 11 MB, read into memory and
    // scanned when registered, and most windows never show an emoji.
    static QString emojiFamily();
    static QString iconFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace nelmo
