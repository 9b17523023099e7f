/*
 * Reduces the traffic history to current and peak rates and words the speed page's subtitle,
 * without keeping any state.
 */
#include "ui/airport/account/speed_figures.h"

#include "l10n/app_localizations.h"
#include "ui/airport/home/node_label.h"

#include <algorithm>

namespace nelmo {

// Each direction is searched separately, so the two peaks may come from different samples.
// Downloads of 100, 400 and 250 give a current rate of 250 and a peak of 400.
SpeedFigures speedFiguresOf(const QList<Traffic>& history) {
    double peakUp = 0;
    double peakDown = 0;
    for (const Traffic& sample : history) {
        peakUp = std::max(peakUp, sample.up.toDouble());
        peakDown = std::max(peakDown, sample.down.toDouble());
    }
    // last() needs a non-empty list, so an empty history falls back to a default sample.
    const Traffic last = history.isEmpty() ? Traffic{} : history.last();
    return {.down = traffic(last.down.toDouble()),
            .up = traffic(last.up.toDouble()),
            .peakDown = traffic(peakDown),
            .peakUp = traffic(peakUp)};
}

QString speedSubtitleOf(const QString& proxyName, bool started, const QString& languageCode) {
    const AppLocalizations& texts = AppLocalizations::current();
    const QString separator = languageCode == u"en" ? QStringLiteral(": ") : QStringLiteral("\uFF1A");
    return texts.networkSpeedNodeLabel() + separator + speedPageNodeText(proxyName) + QStringLiteral(" · ") +
           (started ? texts.networkSpeedStatusOk() : texts.networkSpeedStatusIdle());
}

} // namespace nelmo
