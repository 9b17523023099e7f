#pragma once

// Where a proxy stands, read from its name: a bracketed country code ("[JP] Tokyo 01"), a flag emoji or
// a city, followed by a running number. These functions give the region key, the city, the flag and the
// country name in the interface language. They work on UTF-16 code units, and white space is what a
// web browser's script engine calls white space (U+3000 included), since subscriptions are written for
// those clients.

#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

// Exactly two ASCII letters.
bool isIsoAlpha2(const QString& text);

// Two regional indicator symbols, one per letter of a two-letter code (either case); none otherwise.
std::optional<QString> flagEmojiFromCode(const QString& code);

// The upper-case code a flag stands for: the second and fourth code units must be regional indicator
// low surrogates; the first and third are not examined and anything after the fourth is ignored.
std::optional<QString> flagToIsoCode(const QString& text);

// The country name of a code in the current interface language, English when that language's table
// lacks it; none for anything but a known two-letter code.
std::optional<QString> countryNameFromCode(const QString& code);
std::optional<QString> countryNameFromFlag(const QString& flag);

// The region of a proxy name: the bracketed code (upper-cased), the flag's code (or the flag itself
// when it is no code), a leading emoji, else the name without its number. "" for a name without a
// running number, so lone names ("Premium", "Auto") form no region.
QString extractRegionKey(const QString& name);

// A leading bracketed two-letter code ("[hk] Hong Kong"): the code as written and the text after the
// closing bracket and its white space; none when the text does not begin with one.
struct RegionCodePrefix {
    QString code;
    QString rest;
};
std::optional<RegionCodePrefix> splitRegionCodePrefix(const QString& text);

// The name without its running number, bracketed code and leading emoji; the trimmed name when it has
// no running number.
QString extractCityName(const QString& name);

// The text without one leading flag or other character outside the basic plane, then trimmed at the
// left; any other text unchanged.
QString stripLeadingEmoji(const QString& text);

// What a region key shows in a sub-header and a row avatar.
enum class RegionKeyKind { code, flag, emoji, text };
RegionKeyKind regionKeyKind(const QString& key);

// The emoji of a region key: the flag of a code, the key itself when it is a flag or an emoji.
std::optional<QString> regionEmoji(const QString& key);
// The name of a region key: the country of a code or flag when known, else the key.
QString regionName(const QString& key);

// One region of a group page: its key and the indices of its members, in the order of their first
// appearance.
struct RegionGroup {
    QString key;
    QList<int> indices;

    bool operator==(const RegionGroup&) const = default;
};

// The members grouped by region key, regions in the order of their first appearance.
QList<RegionGroup> groupByRegion(const QList<QString>& names);

// Whether a group page shows region sub-headers: at least one member has a region and there are at
// least two regions.
bool showsRegions(const QList<RegionGroup>& regions);

} // namespace nelmo
