/*
 * Tests an address before it is used; the scheme is compared in lower case.
 */
#include "net/web_address.h"

namespace nelmo {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace nelmo
