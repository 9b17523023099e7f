/*
 * Picks a flag from the language code, looking at the country for Chinese alone.
 */
#include "l10n/locale_flag.h"

namespace nelmo {

QString localeFlagEmoji(const std::optional<LocaleId>& locale) {
    if (!locale) {
        return QStringLiteral("🌐");
    }
    const QString& language = locale->language;
    if (language == u"en") {
        return QStringLiteral("🇺🇸");
    }
    if (language == u"ja") {
        return QStringLiteral("🇯🇵");
    }
    if (language == u"ko") {
        return QStringLiteral("🇰🇷");
    }
    if (language == u"ru") {
        return QStringLiteral("🇷🇺");
    }
    if (language == u"zh") {
        // The script is not consulted: a zh locale with script Hant but no country gets 🇨🇳.
        return locale->country == u"TW" ? QStringLiteral("🇹🇼") : QStringLiteral("🇨🇳");
    }
    return QStringLiteral("🌐");
}

} // namespace nelmo
