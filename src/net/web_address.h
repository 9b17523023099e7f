#pragma once

#include <QUrl>

namespace nelmo {

// An address of the web: valid, with a host, of scheme http or https. Whatever else a server or a panel
// hands over (a local file, another kind of service) is neither fetched nor opened.
bool isWebAddress(const QUrl& url);

} // namespace nelmo
