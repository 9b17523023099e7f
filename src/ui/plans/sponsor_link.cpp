/*
 * Resolves the sponsor page's address, a non-blank environment variable winning over the built-in
 * one, and opens it on request.
 */
#include "ui/plans/sponsor_link.h"

#include "airport/web_link.h"

namespace nelmo {

QString SponsorLink::address() {
    const QString address = qEnvironmentVariable("NELMO_SPONSOR_URL").trimmed();
    return address.isEmpty() ? QStringLiteral(NELMO_SPONSOR_URL).trimmed() : address;
}

bool SponsorLink::open() const {
    return configured() && openWebLink(address());
}

} // namespace nelmo
