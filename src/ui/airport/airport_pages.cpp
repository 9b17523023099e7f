/*
 * Gives QML the page directory's lookup, passing the type name unchanged.
 */
#include "ui/airport/airport_pages.h"

#include "ui/home/page_directory.h"

namespace nelmo {

QUrl AirportPages::urlOf(const QString& typeName) {
    return pageUrl(typeName);
}

} // namespace nelmo
