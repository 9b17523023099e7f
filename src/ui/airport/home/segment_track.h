#pragma once

// The width of the home toggles' compact segmented switch: room for the widest label in every segment,
// within bounds.

#include <QList>
#include <QStringList>

namespace nelmo {

// 108 without segments; else (widest + 18) per segment plus 4, held between 96 and 200.
double segmentTrackWidth(const QList<double>& labelWidths);
// The labels laid out on one line in the application's font at size 11, bold, unscaled.
double segmentTrackWidth(const QStringList& labels);

} // namespace nelmo
