#include "airport/panel_bases.h"

#include <QRegularExpression>

namespace nelmo {

QStringList configuredPanelBases() {
    return splitPanelBases(QStringLiteral(NELMO_PANEL_BASES));
}

QStringList splitPanelBases(const QString& list) {
    QStringList bases;
    for (const QString& entry : list.split(QRegularExpression(QStringLiteral("[;,]")))) {
        if (const QString base = entry.trimmed(); !base.isEmpty()) {
            bases.append(base);
        }
    }
    return bases;
}

} // namespace nelmo
