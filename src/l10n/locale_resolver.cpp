/*
 * Maps a locale onto one of a fixed list by a series of ever looser matches, where the first hit
 * returns. resolveApplicationLocale feeds this with the language setting or, failing that, the
 * platform's locale. The list order matters: the earliest match wins, and its first entry is the
 * last resort.
 */
#include "l10n/locale_resolver.h"

#include <algorithm>

namespace nelmo {

const QList<LocaleId>& supportedLocales() {
    static const QList<LocaleId> locales{
        LocaleId{QStringLiteral("en")},
        LocaleId{QStringLiteral("ja")},
        LocaleId{QStringLiteral("ko")},
        LocaleId{QStringLiteral("ru")},
        LocaleId{QStringLiteral("zh"), {}, QStringLiteral("CN")},
        LocaleId{QStringLiteral("zh"), {}, QStringLiteral("TW")},
    };
    return locales;
}

bool isSupportedLocale(const LocaleId& locale) {
    return std::ranges::any_of(supportedLocales(), [&locale](const LocaleId& supported) {
        // A country missing on either side matches: en_GB fits the plain en entry and zh fits
        // zh_CN, while zh_HK fits neither Chinese entry.
        return supported.language == locale.language &&
               (supported.country.isEmpty() || locale.country.isEmpty() ||
                supported.country == locale.country);
    });
}

LocaleId resolveSupportedLocale(const LocaleId& locale) {
    const QList<LocaleId>& supported = supportedLocales();
    const auto first = [&supported](auto&& predicate) -> std::optional<LocaleId> {
        const auto found = std::ranges::find_if(supported, predicate);
        return found == supported.end() ? std::nullopt : std::optional(*found);
    };
    // Equality includes the script, which no supported entry has, so a locale with a script can't
    // match here.
    if (auto exact = first([&](const LocaleId& s) { return s == locale; })) {
        return *exact;
    }
    // Catches locales that differ by script alone, such as zh_Hant_TW. It also runs before the
    // script is weighed, so zh_Hant_CN stays zh_CN.
    if (auto sameCountry = first([&](const LocaleId& s) {
            return s.language == locale.language && s.country == locale.country;
        })) {
        return *sameCountry;
    }
    if (locale.language == u"zh") {
        static const QStringList traditionalCountries{QStringLiteral("TW"), QStringLiteral("HK"),
                                                      QStringLiteral("MO")};
        // Script or country alone is enough: zh_HK becomes zh_TW, and zh_SG without Hant becomes
        // zh_CN.
        const bool traditional = locale.script == u"Hant" || traditionalCountries.contains(locale.country);
        const QString country = traditional ? QStringLiteral("TW") : QStringLiteral("CN");
        if (auto chinese =
                first([&](const LocaleId& s) { return s.language == u"zh" && s.country == country; })) {
            return *chinese;
        }
    }
    if (auto sameLanguage = first([&](const LocaleId& s) { return s.language == locale.language; })) {
        return *sameLanguage;
    }
    return supported.first();
}

LocaleId resolveApplicationLocale(const std::optional<QString>& setting, const QLocale& platform) {
    // The platform steps in when there is no setting or it has more than three parts. A
    // well-formed setting in an unsupported language, such as "de", resolves to English instead.
    return resolveSupportedLocale(LocaleId::fromText(setting).value_or(LocaleId::fromQLocale(platform)));
}

} // namespace nelmo
