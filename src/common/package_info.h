#pragma once

// The application's package information and the User-Agent built from it.

#include <QString>

namespace nelmo {

struct PackageInfo {
    QString appName;
    QString version;

    bool operator==(const PackageInfo&) const = default;

    // This build's: the name the application runs under and the project's version.
    static PackageInfo ofThisBuild() { return {QStringLiteral("Nelmo"), QStringLiteral(NELMO_VERSION)}; }

    // The version without its build suffix: "1.4.2+17" gives "1.4.2".
    QString versionLabel() const { return version.section(u'+', 0, 0); }
    // "NELMO/v1.4.2 clash-verge Platform/linux": the default "global-ua" and the downloads' User-Agent.
    QString ua() const { return QStringLiteral("NELMO/v%1 clash-verge Platform/linux").arg(versionLabel()); }
};

} // namespace nelmo
