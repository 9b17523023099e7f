#pragma once

// Fixed measures of the application window shared by the layout state and the interface.

namespace nelmo {

// Height of the window's own header bar (title and window buttons), in logical pixels.
inline constexpr double kHeaderHeight = 40;

} // namespace nelmo
