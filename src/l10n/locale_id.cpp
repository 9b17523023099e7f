/*
 * Builds locale values from codes, from a QLocale or from underscore-joined text. Both fromQLocale
 * and fromText end in of(), which passes language and country through ICU, so their results
 * compare equal for old and current codes. A LocaleId built directly from its fields skips that
 * step.
 */
#include "l10n/locale_id.h"

#include <QStringList>
#include <unicode/locid.h>

namespace nelmo {

namespace {

// ICU's canonical form carries the alias tables of CLDR; only language and country are taken from it so
// that a script given by the caller stays as it was.
std::pair<QString, QString> currentCodes(const QString& language, const QString& country) {
    if (language.isEmpty()) {
        return {language, country};
    }
    const QString name = country.isEmpty() ? language : language + u'_' + country;
    // The temporary Latin-1 bytes live until the end of this statement, long enough for ICU to
    // read them.
    const icu::Locale canonical = icu::Locale::createCanonical(name.toLatin1().constData());
    if (canonical.isBogus()) {
        return {language, country};
    }
    return {QString::fromLatin1(canonical.getLanguage()), QString::fromLatin1(canonical.getCountry())};
}

} // namespace

LocaleId LocaleId::of(const QString& language, const QString& script, const QString& country) {
    const auto [currentLanguage, currentCountry] = currentCodes(language, country);
    return LocaleId{currentLanguage, script, currentCountry};
}

LocaleId LocaleId::fromQLocale(const QLocale& locale) {
    // "Any" values become empty, which is how a LocaleId marks a part as not given. QLocale
    // usually does name a script, such as Latn for en_US.
    const QString script =
        locale.script() == QLocale::AnyScript ? QString() : QLocale::scriptToCode(locale.script());
    const QString country = locale.territory() == QLocale::AnyTerritory
                                ? QString()
                                : QLocale::territoryToCode(locale.territory());
    return of(QLocale::languageToCode(locale.language()), script, country);
}

std::optional<LocaleId> LocaleId::fromText(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    // An empty text splits into one empty part, so it gives a LocaleId with an empty language, not
    // none.
    const QStringList parts = text->split(u'_');
    switch (parts.size()) {
    case 1:
        return of(parts[0]);
    case 2:
        return of(parts[0], {}, parts[1]);
    case 3:
        return of(parts[0], parts[1], parts[2]);
    default:
        return std::nullopt;
    }
}

QString LocaleId::fullName() const {
    QStringList parts{language};
    // Empty parts are skipped, so zh with no script and country TW gives "zh_TW" with a single
    // underscore.
    for (const QString& part : {script, country}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(u'_');
}

} // namespace nelmo
