/*
 * Holds the one process-wide sender of locale changes, created on first use.
 */
#include "l10n/locale_changes.h"

namespace nelmo {

LocaleChanges& LocaleChanges::instance() {
    static LocaleChanges changes;
    return changes;
}

} // namespace nelmo
