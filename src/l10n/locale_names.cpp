/*
 * Turns one locale name into the spellings under which a catalogue may be known. verifyLocaleName
 * collects the results of the other functions in order of preference and leaves the choice to the
 * caller's test, so nothing here depends on where catalogues are kept.
 */
#include "l10n/locale_names.h"

#include <array>

namespace nelmo {

namespace {

bool isSeparator(QChar c) {
    return c == u'-' || c == u'_';
}

// Position of the separator after a two- or three-letter language code, or -1.
qsizetype separatorIndex(const QString& name) {
    for (qsizetype index : {2, 3}) {
        // The size check comes first, so a bare "zh" is never read past its end and gives -1.
        if (name.size() > index && isSeparator(name[index])) {
            return index;
        }
    }
    return -1;
}

} // namespace

QString canonicalLocaleName(const QString& name) {
    if (name == u"C") {
        return QStringLiteral("en_ISO");
    }
    if (name.size() <= 4) {
        return name;
    }
    const qsizetype index = separatorIndex(name);
    if (index < 0) {
        return name;
    }
    // A rest of up to three characters is taken as a country and upper-cased: "zh-tw" has its
    // separator at 2, rest "tw", result "zh_TW". A longer rest such as "Hant_TW" keeps its case.
    QString rest = name.mid(index + 1);
    if (rest.size() < 4) {
        rest = rest.toUpper();
    }
    return name.left(index) + u'_' + rest;
}

QString shortLocaleName(const QString& name) {
    if (name == u"invalid") {
        return QStringLiteral("in");
    }
    if (name.size() < 2) {
        return name;
    }
    const qsizetype index = separatorIndex(name);
    if (index >= 0) {
        return name.left(index).toLower();
    }
    // Without a separator, a name of two or three characters counts as a language code; a longer
    // one is returned as it is.
    return name.size() < 4 ? name.toLower() : name;
}

QString localeAlias(const QString& name) {
    static const std::array<std::pair<QStringView, QStringView>, 4> pairs{{
        {u"iw", u"he"},
        {u"fil", u"tl"},
        {u"id", u"in"},
        {u"no", u"nb"},
    }};
    for (const auto& [first, second] : pairs) {
        if (name == first) {
            return second.toString();
        }
        if (name == second) {
            return first.toString();
        }
    }
    return name;
}

std::optional<QString> verifyLocaleName(const QString& name,
                                        const std::function<bool(const QString&)>& test) {
    const QString canonical = canonicalLocaleName(name);
    const QString shortName = shortLocaleName(name);
    // The order is the priority. For "ja_JP" the first two candidates are both "ja_JP" and the
    // third is "ja", so a test that knows just "ja" passes on the third. Repeated spellings are
    // simply tested again.
    for (const QString& candidate : {name, canonical, shortName, localeAlias(name), localeAlias(shortName),
                                     localeAlias(canonical), QStringLiteral("fallback")}) {
        if (test(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace nelmo
