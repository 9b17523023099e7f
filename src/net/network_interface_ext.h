#pragma once

// Properties of the machine's network interfaces used to pick the local address.

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>

namespace nelmo {

// The name, in lower case, holds "wlan" or "wi-fi", or is "en0" or "eth0".
bool isWifi(const QString& interfaceName);
bool includesIPv4(const QList<QHostAddress>& addresses);

bool isWifi(const QNetworkInterface& interface);
bool includesIPv4(const QNetworkInterface& interface);

} // namespace nelmo
