#pragma once

// The fonts bundled in the library's resources, under the family names the interface uses.

#include <QString>

namespace nelmo {

struct KitFonts {
    // Registers the bundled text and icon fonts, once per process (later calls do nothing); needs the
    // application object. The build has given them the family names below.
    static void registerAll();

    static QString monoFamily() { return QStringLiteral("JetBrainsMono"); }
    // Registers the emoji font the first time it is asked for: it is some 11 MB, read into memory and
    // scanned when registered, and most windows never show an emoji.
    static QString emojiFamily();
    static QString iconFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace nelmo
