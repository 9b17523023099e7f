/*
 * Composes a row's title, subtitle, flag and initial from the proxy's name, falling back to the
 * city, the full name and the proxy's type where the name tells less.
 */
#include "ui/proxies/proxy_row_texts.h"

#include "ui/proxies/region_names.h"

namespace nelmo {

namespace {

std::optional<QString> countryOfKey(const QString& key) {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return isIsoAlpha2(key) ? countryNameFromCode(key) : countryNameFromFlag(key);
}

QString initialOf(const QString& name) {
    if (name.isEmpty()) {
        return QStringLiteral("?");
    }
    // A character outside the basic plane takes two code units; cutting after one would leave half
    // a character.
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(length).toUpper();
}

} // namespace

ProxyRowTexts proxyRowTexts(const QString& proxyName, const QString& proxyType) {
    const QString key = extractRegionKey(proxyName);
    const QString city = extractCityName(proxyName);
    // For "[JP] Tokyo 01" the title is the country and the subtitle "Tokyo". For "Premium" the key
    // is empty, so the title is "Premium" and the subtitle the type, as the city would only repeat
    // the title.
    const QString title = countryOfKey(key).value_or(city.isEmpty() ? proxyName : city);
    const QString subtitle = !city.isEmpty() && city != title ? city : proxyType;
    return ProxyRowTexts{title, subtitle, regionEmoji(key), initialOf(proxyName)};
}

} // namespace nelmo
