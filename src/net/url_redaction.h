#pragma once

// Addresses are shown and logged by their origin only: a subscription URL carries the user's token in
// its path or query, sometimes credentials before the host, and error texts of the platform repeat the
// whole URL.

#include <QString>
#include <QUrl>

namespace nelmo {

// "https://example.com" of any URL: what may be shown or logged of an address.
QString loggableOrigin(const QUrl& url);

// The text with every URL in it ("scheme://...") cut down to its origin.
QString redactUrls(const QString& text);

} // namespace nelmo
