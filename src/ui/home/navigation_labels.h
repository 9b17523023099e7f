#pragma once

// How the side navigation names and draws a page, and which entry it marks as the current one.

#include "enum/enums.h"

#include <QString>

namespace nelmo {

// The entry's text (its tooltip): "Home", "Servers", "Plans", "Me", "Settings", else the catalogue's
// text of the page's name.
QString navigationTitle(PageLabel label);

// The name of the entry's glyph in the icon font: home, location pin, shopping bag, person, settings
// gear, an article for the logs (the entry shown when logging is on); an empty circle for the others.
QString navigationIconName(PageLabel label);

// Whether the entry of `label` is marked while `current` is shown: the home entry stands for the
// proxies page too, which has no entry of its own on the desktop.
bool isNavigationSelected(PageLabel label, PageLabel current);

} // namespace nelmo
