/*
 * Derives a link's text key from its ids and scene; order takes no part, so reordering keeps the
 * key.
 */
#include "models/profile_rule_link.h"

#include <QStringList>

namespace nelmo {

QString ProfileRuleLink::key() const {
    QStringList parts;
    if (profileId) {
        parts.append(QString::number(*profileId));
    }
    parts.append(QString::number(ruleId));
    if (scene) {
        parts.append(toStored(*scene));
    }
    return parts.join(u'_');
}

} // namespace nelmo
