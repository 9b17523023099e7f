#pragma once

// The details of one connection or request: labelled values in a fixed order, each row only when it
// has something to say, the proxy chain as chips at the end.

#include "models/tracker_info.h"

#include <QStringList>
#include <QVariant>

namespace nelmo {

struct DetailRow {
    QString label; // the catalogue key of the label
    QString value;
    QStringList chips;

    bool operator==(const DetailRow&) const = default;
};

QList<DetailRow> trackerInfoDetails(const TrackerInfo& info);
// The rows as QML reads them: maps of "label", "value" and "chips".
QVariantList detailsForQml(const QList<DetailRow>& rows);

} // namespace nelmo
