/*
 * Picks the wording of a message for a count. choosePluralForm tries the exact forms for 0, 1 and
 * 2 first, then asks pluralCategory, which consults ICU's rules for the locale. Both category
 * functions take those rules from the cache in rulesFor, which fills itself at a locale's first
 * use. When ICU gives no rules, the exception passes through to the caller.
 */
#include "l10n/plural_rules.h"

#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

namespace nelmo {

namespace {

// Rules are built once per locale; everything runs on the main thread.
const icu::PluralRules& rulesFor(const QString& localeName) {
    // Entries are never removed and hold their rules by pointer, so a returned reference stays
    // valid while other locales are added.
    static std::map<QString, std::unique_ptr<icu::PluralRules>> cache;
    auto found = cache.find(localeName);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(
            icu::PluralRules::forLocale(icu::Locale(localeName.toLatin1().constData()), status));
        // Throwing before the insertion keeps a failure out of the cache; the next call tries
        // again.
        if (U_FAILURE(status) || !rules) {
            throw std::runtime_error(std::string("No plural rules for ") + u_errorName(status));
        }
        found = cache.emplace(localeName, std::move(rules)).first;
    }
    return *found->second;
}

} // namespace

QString pluralCategory(const QString& localeName, qint64 count) {
    const icu::PluralRules& rules = rulesFor(localeName);
    // ICU selects on int32_t or double, so 3000000000 goes through double instead of being cut to
    // 32 bits.
    const bool small =
        count >= std::numeric_limits<int32_t>::min() && count <= std::numeric_limits<int32_t>::max();
    const icu::UnicodeString category = small ? rules.select(int32_t(count)) : rules.select(double(count));
    // Both sides are UTF-16; the length is passed because ICU's buffer need not end in a null.
    return QString(reinterpret_cast<const QChar*>(category.getBuffer()), category.length());
}

QStringList pluralCategories(const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> keywords(rulesFor(localeName).getKeywords(status));
    QStringList categories;
    for (const icu::UnicodeString* keyword = keywords ? keywords->snext(status) : nullptr;
         keyword && U_SUCCESS(status); keyword = keywords->snext(status)) {
        categories.append(QString(reinterpret_cast<const QChar*>(keyword->getBuffer()), keyword->length()));
    }
    return categories;
}

QString choosePluralForm(const QHash<QString, QString>& forms, qint64 count, const QString& localeName) {
    const auto formOr = [&forms](const QString& category, const QString& otherwise) {
        return forms.contains(category) ? forms.value(category) : otherwise;
    };
    const QString other = forms.value(QStringLiteral("other"));
    if (count == 0 && forms.contains(QStringLiteral("zero"))) {
        return forms.value(QStringLiteral("zero"));
    }
    if (count == 1 && forms.contains(QStringLiteral("one"))) {
        return forms.value(QStringLiteral("one"));
    }
    if (count == 2 && forms.contains(QStringLiteral("two"))) {
        return forms.value(QStringLiteral("two"));
    }
    const QString category = pluralCategory(localeName, count);
    // Reached when no exact form matched: Arabic 2 without a "two" form takes "few", then "other".
    if (category == u"two") {
        return formOr(category, formOr(QStringLiteral("few"), other));
    }
    return formOr(category, other);
}

} // namespace nelmo
