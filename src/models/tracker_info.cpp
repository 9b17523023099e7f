/*
 * Builds display texts for a connection from its metadata.
 */
#include "models/tracker_info.h"

namespace nelmo {

QString progressText(const TrackerInfo& info) {
    QString text = info.metadata.process;
    if (info.metadata.uid != 0) {
        text += u'(' + QString::number(info.metadata.uid) + u')';
    }
    return text.trimmed();
}

QString desc(const TrackerInfo& info) {
    QStringList target;
    for (const QString& part : {info.metadata.host, info.metadata.destinationIP}) {
        if (!part.isEmpty()) {
            target.append(part);
        }
    }
    return info.metadata.network + QStringLiteral("://") + target.join(u'/') + u':' +
           info.metadata.destinationPort;
}

} // namespace nelmo
