/*
 * Parses proxy names into region keys and city names, and turns keys into flags, country names and
 * groups. Parsing starts by trimming the name and cutting its running number; a name without one
 * gets an empty key and is its own city. What remains is tried as a bracketed code, then a flag,
 * then another leading character outside the basic plane, and at last as plain text.
 * regionKeyKind() later sorts a key into the same kinds from its form alone, so the functions that
 * show a key need nothing but the key.
 */
#include "ui/proxies/region_names.h"

#include "l10n/message_lookup.h"
#include "ui/proxies/country_names.h"

#include <QHash>
#include <QRegularExpression>

namespace nelmo {

namespace {

// A regional indicator is a surrogate pair. All 26 share this high unit, and the low unit runs
// from A to Z in alphabet order, which lets letters be converted by plain offset.
constexpr char16_t kRegionalIndicatorHigh = 0xD83C;
constexpr char16_t kRegionalIndicatorA = 0xDDE6;
constexpr char16_t kRegionalIndicatorZ = 0xDDFF;

// The white space of a browser's script engine, written out because the regular expression engine's
// own class is ASCII only.
#define NELMO_SCRIPT_SPACE                                                                                   \
    "[\\t\\n\\x{0B}\\f\\r "                                                                                  \
    "\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]"

// White space must stand before the digits: "Tokyo 01" ends in a running number, "Tokyo01" does
// not.
const QRegularExpression& trailingNumber() {
    static const QRegularExpression expression(
        QStringLiteral(NELMO_SCRIPT_SPACE "+[0-9]+" NELMO_SCRIPT_SPACE "*$"));
    return expression;
}

// The opening and closing brackets are matched independently, so "[JP】" counts too. White space
// after the bracket belongs to the match, so the text behind it starts at its first visible
// character.
const QRegularExpression& regionCodePrefix() {
    static const QRegularExpression expression(
        QStringLiteral("^" NELMO_SCRIPT_SPACE "*[\\(\\[\\{【（]" NELMO_SCRIPT_SPACE
                       "*([A-Za-z]{2})" NELMO_SCRIPT_SPACE "*[\\)\\]\\}】）]" NELMO_SCRIPT_SPACE "*"));
    return expression;
}

#undef NELMO_SCRIPT_SPACE

// Has to list the same characters as NELMO_SCRIPT_SPACE above; otherwise trimming and the
// expressions would disagree on where a name ends.
bool isScriptSpace(QChar c) {
    switch (c.unicode()) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c.unicode() >= 0x2000 && c.unicode() <= 0x200A;
    }
}

QString trimLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && isScriptSpace(text.at(start))) {
        ++start;
    }
    return text.mid(start);
}

QString trim(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && isScriptSpace(text.at(end - 1))) {
        --end;
    }
    return trimLeft(text.left(end));
}

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isRegionalIndicatorLow(QChar c) {
    return c.unicode() >= kRegionalIndicatorA && c.unicode() <= kRegionalIndicatorZ;
}

// Checks just the first of the two pairs, but requires four units because callers cut that many.
// flagToIsoCode() decides whether the second pair makes it a code.
bool startsWithFlag(const QString& text) {
    return text.size() >= 4 && text.at(0).unicode() == kRegionalIndicatorHigh &&
           isRegionalIndicatorLow(text.at(1));
}

bool startsOutsideBasicPlane(const QString& text) {
    return text.size() >= 2 && text.at(0).isHighSurrogate();
}

// The trimmed name and the same without its running number, trimmed.
std::pair<QString, QString> withoutNumber(const QString& name) {
    // " Tokyo 01 " gives "Tokyo 01" and "Tokyo". Equal halves tell the callers that there was no
    // running number. A bare "7" has no white space before it once trimmed, so it keeps its digit.
    const QString trimmed = trim(name);
    QString rest = trimmed;
    rest.remove(trailingNumber());
    return {trimmed, trim(rest)};
}

} // namespace

bool isIsoAlpha2(const QString& text) {
    return text.size() == 2 && isAsciiLetter(text.at(0)) && isAsciiLetter(text.at(1));
}

std::optional<QString> flagEmojiFromCode(const QString& code) {
    if (!isIsoAlpha2(code)) {
        return std::nullopt;
    }
    QString flag;
    // For "jp", J is 9 past A and gives the low unit 0xDDEF, P is 15 past A and gives 0xDDF5. The
    // result has four code units.
    for (const QChar letter : code.toUpper()) {
        flag.append(QChar(kRegionalIndicatorHigh));
        flag.append(QChar(char16_t(kRegionalIndicatorA + (letter.unicode() - u'A'))));
    }
    return flag;
}

std::optional<QString> flagToIsoCode(const QString& text) {
    // The size test comes first since the units at 1 and 3 are read right after it.
    if (text.size() < 4 || !isRegionalIndicatorLow(text.at(1)) || !isRegionalIndicatorLow(text.at(3))) {
        return std::nullopt;
    }
    const auto letter = [](QChar unit) {
        return QChar(char16_t(u'A' + (unit.unicode() - kRegionalIndicatorA)));
    };
    const QChar letters[] = {letter(text.at(1)), letter(text.at(3))};
    return QString(letters, 2);
}

std::optional<QString> countryNameFromCode(const QString& code) {
    if (!isIsoAlpha2(code)) {
        return std::nullopt;
    }
    return countryNameInLocale(code.toUpper(), MessageLookup::global().currentLocale());
}

std::optional<QString> countryNameFromFlag(const QString& flag) {
    const std::optional<QString> code = flagToIsoCode(flag);
    return code ? countryNameFromCode(*code) : std::nullopt;
}

QString extractRegionKey(const QString& name) {
    const auto [trimmed, rest] = withoutNumber(name);
    if (rest == trimmed || rest.isEmpty()) {
        return {};
    }
    // The bracketed code goes first, so it wins over a flag written behind it. Upper-casing puts
    // "[jp]" and "[JP]" in one region.
    if (const QRegularExpressionMatch match = regionCodePrefix().match(rest); match.hasMatch()) {
        return match.captured(1).toUpper();
    }
    // Has to come before the test for other characters outside the basic plane: a flag also begins
    // with a high surrogate and would be cut to its first half.
    if (startsWithFlag(rest)) {
        const QString flag = rest.left(4);
        return flagToIsoCode(flag).value_or(flag);
    }
    if (startsOutsideBasicPlane(rest)) {
        return rest.left(2);
    }
    // "Tokyo 01" and "Tokyo 02" both end here with the key "Tokyo" and so share a region.
    return rest;
}

std::optional<RegionCodePrefix> splitRegionCodePrefix(const QString& text) {
    const QRegularExpressionMatch match = regionCodePrefix().match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return RegionCodePrefix{.code = match.captured(1), .rest = text.mid(match.capturedEnd())};
}

QString extractCityName(const QString& name) {
    const auto [trimmed, rest] = withoutNumber(name);
    if (rest == trimmed || rest.isEmpty()) {
        return trimmed;
    }
    QString city = rest;
    if (const QRegularExpressionMatch match = regionCodePrefix().match(city); match.hasMatch()) {
        city.remove(match.capturedStart(), match.capturedLength());
    }
    // The emoji test looks at the very first unit, hence the trim before it. A name that is only a
    // flag and a number gives an empty city, which callers must expect.
    return trim(stripLeadingEmoji(trimLeft(city)));
}

QString stripLeadingEmoji(const QString& text) {
    if (startsWithFlag(text)) {
        return trimLeft(text.mid(4));
    }
    if (startsOutsideBasicPlane(text)) {
        return trimLeft(text.mid(2));
    }
    return text;
}

// Judges by form, not by origin: "HK 01" has the key "HK" without any brackets and still counts as
// a code. An empty key is text.
RegionKeyKind regionKeyKind(const QString& key) {
    if (isIsoAlpha2(key)) {
        return RegionKeyKind::code;
    }
    if (startsWithFlag(key)) {
        return RegionKeyKind::flag;
    }
    if (key.size() == 2 && key.at(0).isHighSurrogate()) {
        return RegionKeyKind::emoji;
    }
    return RegionKeyKind::text;
}

std::optional<QString> regionEmoji(const QString& key) {
    switch (regionKeyKind(key)) {
    case RegionKeyKind::code:
        return flagEmojiFromCode(key);
    case RegionKeyKind::flag:
    case RegionKeyKind::emoji:
        return key;
    case RegionKeyKind::text:
        break;
    }
    return std::nullopt;
}

QString regionName(const QString& key) {
    switch (regionKeyKind(key)) {
    case RegionKeyKind::code:
        return countryNameFromCode(key).value_or(key);
    case RegionKeyKind::flag:
        return countryNameFromFlag(key).value_or(key);
    case RegionKeyKind::emoji:
    case RegionKeyKind::text:
        break;
    }
    return key;
}

// The hash maps a key to its place in the list, which keeps first-appearance order that a hash
// alone would lose. "[JP] Tokyo 01", "Auto", "[JP] Osaka 02" give JP {0, 2} and "" {1}.
QList<RegionGroup> groupByRegion(const QList<QString>& names) {
    QList<RegionGroup> regions;
    QHash<QString, qsizetype> positions;
    for (int index = 0; index < names.size(); ++index) {
        const QString key = extractRegionKey(names.at(index));
        auto found = positions.constFind(key);
        if (found == positions.cend()) {
            found = positions.insert(key, regions.size());
            regions.append(RegionGroup{key, {}});
        }
        regions[*found].indices.append(index);
    }
    return regions;
}

// The group with the empty key counts towards the two: one region plus some lone names is enough
// for headers.
bool showsRegions(const QList<RegionGroup>& regions) {
    const bool anyKey = std::any_of(regions.cbegin(), regions.cend(),
                                    [](const RegionGroup& region) { return !region.key.isEmpty(); });
    return anyKey && regions.size() >= 2;
}

} // namespace nelmo
