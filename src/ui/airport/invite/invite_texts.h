#pragma once

// The texts of the invite page: amounts, dates, the invitee's masked address and avatar letter, and the
// share link made from a code.

#include <QByteArray>
#include <QString>

namespace nelmo {

// A reward: "$0.00" for 0 or less, else "+$" and the amount.
QString inviteRewardText(qint64 cents);

// "yyyy-MM-dd HH:mm" in the time zone given (the system's when empty); "—" below 1.
QString inviteTimeText(qint64 epochSeconds, const QByteArray& timeZoneId = {});

// The address with the middle of its local part hidden ("ab***f@x.com"); a local part of one character
// or none, or no "@", leaves it as it is; `fallback` for an empty address.
QString maskedEmail(const QString& email, const QString& fallback);

// The first character the user sees of the address, in upper case; "?" for an empty one.
QString avatarSeed(const QString& email);

// The link that signs a friend up with the code: `linkBase` followed by the code (percent-encoded);
// empty when either is empty.
QString inviteShareLink(const QString& code, const QString& linkBase);

// The share-link address of this build: NELMO_INVITE_LINK_BASE of the environment, else of the build;
// empty when neither is set.
QString configuredInviteLinkBase();

} // namespace nelmo
