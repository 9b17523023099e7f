/*
 * Finds one common width for a segmented switch: the label overload measures each text and passes
 * the widths to the numeric overload, which sizes every segment for the widest.
 */
#include "ui/airport/home/segment_track.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>

namespace nelmo {

namespace {

constexpr double kEmptyWidth = 108;
constexpr double kSegmentPadding = 18;
constexpr double kTrackPadding = 4;
constexpr double kMinWidth = 96;
constexpr double kMaxWidth = 200;
constexpr int kLabelPixelSize = 11;

} // namespace

double segmentTrackWidth(const QList<double>& labelWidths) {
    // An empty list has no largest element to dereference, so it leaves here.
    if (labelWidths.isEmpty()) {
        return kEmptyWidth;
    }
    const double widest = *std::max_element(labelWidths.begin(), labelWidths.end());
    // Widths 20 and 40 give (40 + 18) * 2 + 4 = 120; three labels of 60 give 238, which is cut to
    // 200.
    const double width = (widest + kSegmentPadding) * double(labelWidths.size()) + kTrackPadding;
    return std::clamp(width, kMinWidth, kMaxWidth);
}

double segmentTrackWidth(const QStringList& labels) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(kLabelPixelSize);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF metrics(font);
    QList<double> widths;
    for (const QString& label : labels) {
        widths.append(metrics.horizontalAdvance(label));
    }
    return segmentTrackWidth(widths);
}

} // namespace nelmo
