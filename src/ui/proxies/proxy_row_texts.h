#pragma once

// What a proxy row of the group pages shows: a country title and a city from the proxy's name, and
// its flag or, without one, the name's initial.

#include <QString>
#include <optional>

namespace nelmo {

struct ProxyRowTexts {
    QString title;
    QString subtitle;
    // The flag or emoji drawn in the emoji font; none when the avatar is the initial.
    std::optional<QString> flag;
    // The first character of the name, upper-cased; "?" for an empty name.
    QString initial;

    bool operator==(const ProxyRowTexts&) const = default;
};

ProxyRowTexts proxyRowTexts(const QString& proxyName, const QString& proxyType);

} // namespace nelmo
