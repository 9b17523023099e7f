#include "airport/panel_bases.h"

namespace nelmo {

QStringList configuredPanelBases() {
    const QString chosen = qEnvironmentVariable("NELMO_PANEL_BASES");
    return splitPanelBases(chosen.trimmed().isEmpty() ? QStringLiteral(NELMO_PANEL_BASES) : chosen);
}

QStringList splitPanelBases(const QString& list) {
    QStringList bases;
    // Read at every start: a pattern here would be the start's only one and bring the pattern engine in.
    for (const QString& entry : QString(list).replace(u';', u',').split(u',')) {
        if (const QString base = entry.trimmed(); !base.isEmpty()) {
            bases.append(base);
        }
    }
    return bases;
}

} // namespace nelmo
