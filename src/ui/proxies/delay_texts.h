#pragma once

// How a proxy's last delay reads on its card and row: never tested and running show an icon or a
// spinner instead of text; a failure reads "Timeout", a measure its milliseconds.

#include <QString>
#include <optional>

namespace nelmo {

// The colour band of a card's delay text.
enum class DelayBand { none, failed, fast, slow };

// Delays from this many milliseconds on are slow.
inline constexpr int kSlowDelayMs = 600;

DelayBand delayBand(const std::optional<int>& delay);
// "" while never tested or running.
QString delayText(const std::optional<int>& delay);

} // namespace nelmo
