/*
 * Makes the invite page's texts from raw values, each function answering empty or out-of-range
 * input first. Nothing is kept between calls; besides their arguments they read only the current
 * language, the system's time zone and the environment.
 */
#include "ui/airport/invite/invite_texts.h"

#include "l10n/app_localizations.h"
#include "ui/airport/orders/order_texts.h"

#include <QDateTime>
#include <QTextBoundaryFinder>
#include <QTimeZone>
#include <QUrl>

namespace nelmo {

QString inviteRewardText(qint64 cents) {
    return cents <= 0 ? QStringLiteral("$0.00") : QStringLiteral("+$") + dollarsFromCents(cents);
}

QString inviteTimeText(qint64 epochSeconds, const QByteArray& timeZoneId) {
    // Zero and negative times count as no time, rather than showing a date around 1970.
    if (epochSeconds < 1) {
        return AppLocalizations::current().orderHistoryNoPaidTime();
    }
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(epochSeconds);
    const QDateTime shown =
        timeZoneId.isEmpty() ? instant.toLocalTime() : instant.toTimeZone(QTimeZone(timeZoneId));
    return shown.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString maskedEmail(const QString& email, const QString& fallback) {
    if (email.isEmpty()) {
        return fallback;
    }
    const qsizetype at = email.indexOf(u'@');
    // Covers no "@" (-1), an empty local part (0) and a single character (1).
    if (at <= 1) {
        return email;
    }
    const QString local = email.left(at);
    const QString domain = email.mid(at);
    const QString hidden = QStringLiteral("***");
    if (local.size() == 2) {
        return local.left(1) + hidden + domain;
    }
    if (local.size() <= 4) {
        return local.left(1) + hidden + local.right(1) + domain;
    }
    return local.left(2) + hidden + local.right(1) + domain;
}

QString avatarSeed(const QString& email) {
    if (email.isEmpty()) {
        return QStringLiteral("?");
    }
    // A visible character can span several QChars, such as an emoji, and left(1) would cut it
    // apart.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, email);
    const qsizetype end = graphemes.toNextBoundary();
    return email.left(end > 0 ? end : 1).toUpper();
}

QString inviteShareLink(const QString& code, const QString& linkBase) {
    if (code.isEmpty() || linkBase.isEmpty()) {
        return {};
    }
    return linkBase + QString::fromLatin1(QUrl::toPercentEncoding(code));
}

QString configuredInviteLinkBase() {
    const QString chosen = qEnvironmentVariable("NELMO_INVITE_LINK_BASE").trimmed();
    return chosen.isEmpty() ? QStringLiteral(NELMO_INVITE_LINK_BASE).trimmed() : chosen;
}

} // namespace nelmo
