#include "state/derived/setup_state_ext.h"

namespace nelmo::SetupStateExt {

std::optional<qint64> updateMillis(const std::optional<DateTime>& lastUpdateDate) {
    if (!lastUpdateDate) {
        return std::nullopt;
    }
    // Floor division: dates before the epoch round down as well.
    const qint64 micros = lastUpdateDate->microsecondsSinceEpoch();
    return micros / 1000 - (micros % 1000 < 0 ? 1 : 0);
}

bool needSetup(const SetupState& current, const std::optional<SetupState>& last) {
    if (!last) {
        return false;
    }
    if (current.profileId != last->profileId ||
        current.profileLastUpdateDate != last->profileLastUpdateDate) {
        return true;
    }
    if (current.overwriteType != last->overwriteType) {
        // The configuration is built from the added rules in one type and from the script in the other,
        // so a switch alone already leaves the running core behind the user's choice.
        return true;
    }
    const bool usedInputChanged = current.overwriteType == OverwriteType::script
                                      ? current.script != last->script
                                      : current.addedRules != last->addedRules;
    if (usedInputChanged) {
        return true;
    }
    if (current.overrideDns != last->overrideDns) {
        return true;
    }
    return current.overrideDns && current.dns != last->dns;
}

} // namespace nelmo::SetupStateExt
