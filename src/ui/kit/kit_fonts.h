#pragma once

// The fonts bundled in the library's resources, under the family names the interface uses.

#include <QString>

namespace nelmo {

struct KitFonts {
    // Registers the bundled fonts, once per process (later calls do nothing); needs the application
    // object. The emoji and monospace fonts answer to the names below whatever their own family names.
    static void registerAll();

    static QString monoFamily() { return QStringLiteral("JetBrainsMono"); }
    static QString emojiFamily() { return QStringLiteral("Twemoji"); }
    static QString iconFamily() { return QStringLiteral("Material Icons"); }
};

} // namespace nelmo
