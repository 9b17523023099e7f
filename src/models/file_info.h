#pragma once

// Size and last change of a file.

#include "common/record.h"
#include "common/timer_source.h"

namespace nelmo {

struct FileInfo {
    qint64 size = 0;
    DateTime lastModified;

    bool operator==(const FileInfo&) const = default;
    static constexpr auto describe() {
        return record<FileInfo>("FileInfo", field("size", &FileInfo::size),
                                field("lastModified", &FileInfo::lastModified));
    }
};

// "1.5KB  ·  3 days ago".
QString desc(const FileInfo& info, const DateTime& now = timerSource().now());

} // namespace nelmo
