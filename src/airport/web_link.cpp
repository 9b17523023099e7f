#include "airport/web_link.h"

#include "common/common_print.h"

#include <QDesktopServices>
#include <QUrl>

namespace nelmo {

bool openWebLink(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        commonPrint().log(QStringLiteral("Not opening a panel link of scheme \"%1\"").arg(scheme),
                          LogLevel::warning);
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace nelmo
