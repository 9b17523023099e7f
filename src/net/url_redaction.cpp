#include "net/url_redaction.h"

#include <QRegularExpression>

namespace nelmo {

QString loggableOrigin(const QUrl& url) {
    if (url.host().isEmpty()) {
        return url.scheme().isEmpty() ? QStringLiteral("(no address)") : url.scheme() + u':';
    }
    return url.scheme() + QStringLiteral("://") + url.host();
}

QString redactUrls(const QString& text) {
    // A scheme, "://" and everything up to white space or a quote: the whole address with its
    // credentials, path, query and fragment.
    static const QRegularExpression urlPattern(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>]*)"));
    QString redacted;
    qsizetype copied = 0;
    for (auto it = urlPattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        redacted += QStringView(text).mid(copied, match.capturedStart() - copied);
        // Punctuation that ends a sentence or a list after an address stays in the text.
        QString address = match.captured();
        qsizetype end = match.capturedEnd();
        while (!address.isEmpty() && QStringLiteral(".,;:!?)]").contains(address.back())) {
            address.chop(1);
            --end;
        }
        const QUrl url(address, QUrl::TolerantMode);
        redacted +=
            url.host().isEmpty() ? url.scheme() + QStringLiteral("://(address)") : loggableOrigin(url);
        copied = end;
    }
    redacted += QStringView(text).mid(copied);
    return redacted;
}

} // namespace nelmo
