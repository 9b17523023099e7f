#include "airport/web_link.h"

#include "common/common_print.h"
#include "net/web_address.h"

#include <QDesktopServices>
#include <QProcess>

namespace nelmo {

namespace {

// The desktop's handler; a platform without one (the offscreen one of whole-program runs) hands the
// address to xdg-open itself, as the desktop's would.
WebLinkOpener& currentOpener() {
    static WebLinkOpener opener = [](const QUrl& url) {
        return QDesktopServices::openUrl(url) ||
               QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
    };
    return opener;
}

} // namespace

bool openWebLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        commonPrint().log(QStringLiteral("Not opening a panel link of scheme \"%1\"").arg(url.scheme()),
                          LogLevel::warning);
        return false;
    }
    return currentOpener()(url);
}

bool openCheckoutPage(const CheckoutOutcome& outcome) {
    return outcome.step == CheckoutOutcome::Step::openPage && openWebLink(outcome.payload);
}

ScopedWebLinkOpener::ScopedWebLinkOpener(WebLinkOpener opener)
    : m_previous(std::exchange(currentOpener(), std::move(opener))) {}

ScopedWebLinkOpener::~ScopedWebLinkOpener() {
    currentOpener() = std::move(m_previous);
}

} // namespace nelmo
