#pragma once

// Size rules of the kit's dialogs in a view of a given size.

namespace nelmo::dialog_metrics {

// The dialog's width: the view less 24 on each side, at most 360.
constexpr double width(double viewWidth) {
    return viewWidth - 48 < 360 ? viewWidth - 48 : 360;
}

// The most height the content may take: the view less 140, at most 480.
constexpr double contentMaxHeight(double viewHeight) {
    return viewHeight - 140 < 480 ? viewHeight - 140 : 480;
}

} // namespace nelmo::dialog_metrics
