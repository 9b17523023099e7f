#pragma once

// The application font per language. Chinese, Japanese and Korean share the Han characters, and each
// draws some of them in forms of its own (直, 骨, 次): a font of the wrong region writes Japanese with
// Chinese forms. So the font that draws them follows the language shown, not the desktop's locale.

#include <QStringList>

namespace nelmo {

struct LanguageFonts {
    // The families installed for the locale's language, best first: the desktop's choice for the language
    // (the font configuration's match for it), then the known families of that region. Empty for a
    // language that needs no font of its own. Needs the application object.
    static QStringList familiesFor(const QString& localeName);

    // Gives the application font the current locale's families before the desktop's own, now and on
    // every change of the locale; later calls do nothing. Needs the application object.
    static void follow();
};

} // namespace nelmo
