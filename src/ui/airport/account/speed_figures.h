#pragma once

// What the account's network speed page shows of the traffic history: the current rates, their peaks
// and the subtitle naming the node and whether the proxy runs.

#include "common/num_ext.h"
#include "models/traffic.h"

#include <QList>
#include <QString>

namespace nelmo {

struct SpeedFigures {
    // The last sample; zero for an empty history.
    TrafficShow down;
    TrafficShow up;
    // The largest of the history; zero for an empty one.
    TrafficShow peakDown;
    TrafficShow peakUp;

    bool operator==(const SpeedFigures&) const = default;
};
SpeedFigures speedFiguresOf(const QList<Traffic>& history);

// "Node: Tokyo · Normal": the node of the main selector and the run state; an English interface
// separates with ": ", any other with the full-width colon.
QString speedSubtitleOf(const QString& proxyName, bool started, const QString& languageCode);

} // namespace nelmo
