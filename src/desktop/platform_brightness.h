#pragma once

#include "enum/enums.h"

namespace nelmo {

// The desktop's light or dark appearance, read from the application palette the platform gives (Qt 6.4
// has no colour-scheme query): dark when the window colour is dark.
Brightness platformBrightness();

} // namespace nelmo
