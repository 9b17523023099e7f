#include "airport/panel_bases.h"

#include <QRegularExpression>

namespace nelmo {

QStringList configuredPanelBases() {
    const QString chosen = qEnvironmentVariable("NELMO_PANEL_BASES");
    return splitPanelBases(chosen.trimmed().isEmpty() ? QStringLiteral(NELMO_PANEL_BASES) : chosen);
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
