#pragma once

// The fonts bundled in the library's resources, under the family names the interface uses.

#include <QString>

namespace nelmo {

struct KitFonts {
    // Registers the bundled fonts, once per process (later calls do nothing); needs the application
    // object. The build has given them the family names below.
    static void registerAll();

    static QString monoFamily() { return QStringLiteral("JetBrainsMono"); }
    static QString emojiFamily() { return QStringLiteral("Twemoji"); }
    static QString iconFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace nelmo
