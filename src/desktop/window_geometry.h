#pragma once

// Where the window opens and how large it is: a fixed size derived from the primary display's work
// area and never larger than the work area of the display it opens on, and the stored position when
// the window's own title bar would still lie on a display.

#include "models/window_props.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace nelmo {

// The smallest window the screens are laid out for: at this size every page is whole.
inline constexpr QSize kSmallestWindow(720, 520);

// The window's size for a display whose work area (or whole area, when it reports no work area) is
// `area`: the largest 4:3 box inside the area less a margin of 8 % per side (40 to 120), kept within
// 720 × 520 and 960 × 680. An area below 720 × 520, or nonsense, gives 880 × 620.
QSize startupSize(const QSizeF& area);

// `size` cut to the work area `area` of the display the window opens on, so that no part of the window
// lies off it; a display that reports no area leaves the size as it is.
QSize fittedTo(const QSize& size, const QSize& area);

// The stored position when the title bar of a window of `size` placed there meets one of the work
// areas (so the user can still reach it to drag the window); none when there is no stored position
// ((0, 0) counts as none) or the bar would lie off every display: the window is then centred.
std::optional<QPoint> storedPosition(const WindowProps& props, const QSize& size,
                                     const QList<QRect>& workAreas);

// The top-left corner that centres a window of `size` in `workArea`.
QPoint centredIn(const QSize& size, const QRect& workArea);

} // namespace nelmo
