/*
 * Sorts a delay into a band, from which its text follows.
 */
#include "ui/proxies/delay_texts.h"

namespace nelmo {

DelayBand delayBand(const std::optional<int>& delay) {
    if (!delay || *delay == 0) {
        return DelayBand::none;
    }
    if (*delay < 0) {
        return DelayBand::failed;
    }
    // 599 is fast, 600 slow.
    return *delay < kSlowDelayMs ? DelayBand::fast : DelayBand::slow;
}

QString delayText(const std::optional<int>& delay) {
    switch (delayBand(delay)) {
    case DelayBand::none:
        return {};
    case DelayBand::failed:
        return QStringLiteral("Timeout");
    default:
        // Only fast and slow come here, so the delay holds a positive number.
        return QStringLiteral("%1 ms").arg(*delay);
    }
}

} // namespace nelmo
