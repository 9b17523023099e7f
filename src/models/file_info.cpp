/*
 * Builds a file's one-line description from its size and the age of its last change.
 */
#include "models/file_info.h"

#include "common/num_ext.h"
#include "l10n/date_time_ext.h"

namespace nelmo {

QString desc(const FileInfo& info, const DateTime& now) {
    return traffic(double(info.size)).show() + QStringLiteral("  ·  ") +
           lastUpdateTimeDesc(info.lastModified, now);
}

} // namespace nelmo
