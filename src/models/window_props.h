/*
 * Keeps the window's geometry as one comparable record in which the size is always present.
 */
#pragma once

// The window's last stored size and position.

#include "common/record.h"

namespace nelmo {

struct WindowProps {
    double width = 0.0;
    double height = 0.0;
    // An empty value means no stored position, which keeps that case apart from the valid
    // coordinate 0.
    std::optional<double> top;
    std::optional<double> left;

    bool operator==(const WindowProps&) const = default;
    static constexpr auto describe() {
        return record<WindowProps>("WindowProps", field("width", &WindowProps::width),
                                   field("height", &WindowProps::height), field("top", &WindowProps::top),
                                   field("left", &WindowProps::left));
    }
};

} // namespace nelmo
