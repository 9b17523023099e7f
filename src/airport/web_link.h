#pragma once

// Addresses that the panel supplies (a download, a payment page) are opened with the desktop's handler
// only when they are web pages: an "http" or "https" URL with a host. Any other scheme (file:, smb:,
// weixin:, a custom handler) from a compromised or misconfigured panel is refused.
//
// openWebLink is the application's one way into the browser. Tests replace the opener for their
// lifetime (ScopedWebLinkOpener); whole-program runs keep the desktop's handler, which runs the
// `xdg-open` found on PATH, and put a stub of their own first on PATH (tests/support/bin/xdg-open).

#include "airport/v2_order_records.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace nelmo {

// Hands a checked address over; true when it was taken.
using WebLinkOpener = std::function<bool(const QUrl&)>;

// True when the address was handed to the desktop; otherwise a warning naming only its scheme.
bool openWebLink(const QString& address);

// Opens the payment page of a checkout that asks for one; anything else (a QR code's payload, a paid
// order) is never handed to the desktop. True when a page was opened.
bool openCheckoutPage(const CheckoutOutcome& outcome);

// Replaces the opener while alive, then puts the previous one back.
class ScopedWebLinkOpener {
public:
    explicit ScopedWebLinkOpener(WebLinkOpener opener);
    ~ScopedWebLinkOpener();
    ScopedWebLinkOpener(const ScopedWebLinkOpener&) = delete;
    ScopedWebLinkOpener& operator=(const ScopedWebLinkOpener&) = delete;

private:
    WebLinkOpener m_previous;
};

} // namespace nelmo
