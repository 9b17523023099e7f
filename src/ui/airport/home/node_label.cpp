/*
 * Turns a proxy name into display text, with the current locale as the only outside state. The
 * connect card strips the code and flag through parseNodeName, then puts the flag's country before
 * the city; the speed page strips in the same order but prefers the city. Both look for the city
 * in the name before stripping.
 */
#include "ui/airport/home/node_label.h"

#include "l10n/app_localizations.h"
#include "ui/proxies/region_names.h"

namespace nelmo {

namespace {

constexpr char16_t kFlagHighSurrogate = 0xD83C;

// A regional indicator pair at the start: a high surrogate, a letter's low surrogate, a high surrogate.
bool startsWithFlagPair(const QString& text) {
    return text.size() >= 4 && text.at(0).unicode() == kFlagHighSurrogate && text.at(1).unicode() >= 0xDDE6 &&
           text.at(1).unicode() <= 0xDDFF && text.at(2).unicode() == kFlagHighSurrogate;
}

} // namespace

ParsedNodeName parseNodeName(const QString& proxyName) {
    ParsedNodeName parsed;
    QString rest = proxyName;
    if (const std::optional<RegionCodePrefix> prefix = splitRegionCodePrefix(proxyName)) {
        // A code without a flag leaves this empty, so a flag emoji after the code can still supply
        // it.
        parsed.flag = flagEmojiFromCode(prefix->code).value_or(QString());
        rest = prefix->rest;
    }
    if (startsWithFlagPair(rest)) {
        if (parsed.flag.isEmpty()) {
            parsed.flag = rest.left(4);
        }
        // Four UTF-16 units are one flag: two regional indicators, each a surrogate pair.
        rest = rest.mid(4);
    }
    parsed.name = rest.trimmed();
    return parsed;
}

NodeLabel nodeLabelOf(const QString& proxyName) {
    const ParsedNodeName parsed = parseNodeName(proxyName);
    if (parsed.name.isEmpty()) {
        return {.flag = parsed.flag, .text = AppLocalizations::current().noNodeSelected()};
    }
    const QString country =
        parsed.flag.isEmpty() ? QString() : countryNameFromFlag(parsed.flag).value_or(QString());
    const QString city = extractCityName(proxyName);
    const QString main = !country.isEmpty() ? country : !city.isEmpty() ? city : parsed.name;
    // Country "Japan" with city "Tokyo" gives "Japan, Tokyo"; without a country the city is
    // already the main text and is not repeated.
    const bool addsCity = !city.isEmpty() && city != main;
    return {.flag = parsed.flag, .text = addsCity ? main + QStringLiteral(", ") + city : main};
}

QString speedPageNodeText(const QString& proxyName) {
    const QString trimmed = proxyName.trimmed();
    if (trimmed.isEmpty()) {
        return AppLocalizations::current().noNodeSelected();
    }
    QString stripped = trimmed;
    if (const std::optional<RegionCodePrefix> prefix = splitRegionCodePrefix(stripped)) {
        stripped = prefix->rest;
    }
    if (startsWithFlagPair(stripped)) {
        stripped = stripped.mid(4).trimmed();
    }
    const QString city = extractCityName(trimmed);
    // A name made of nothing but a code or flag strips to empty, so the trimmed name is shown
    // instead.
    return !city.isEmpty() ? city : !stripped.isEmpty() ? stripped : trimmed;
}

QString interfaceLanguageCode() {
    // Cuts at either separator: "zh_CN" and "zh-Hans" both give "zh".
    return AppLocalizations::currentLocaleName().section(u'_', 0, 0).section(u'-', 0, 0);
}

bool isCjkScriptLanguage(const QString& languageCode) {
    const QString code = languageCode.toLower();
    return code == u"zh" || code == u"ja" || code == u"ko";
}

} // namespace nelmo
