#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace nelmo {

// Spellings of a locale name used to find a catalogue: "zh-tw" and "zh_TW" name the same catalogue, "ja_JP"
// falls back to "ja".

// "zh_cn" → "zh_CN", "en-us" → "en_US"; names of four characters or fewer and "zh_Hant_TW" stay unchanged;
// "C" gives "en_ISO".
QString canonicalLocaleName(const QString& name);

// The language part, lower-cased: "ja_JP" → "ja", "EN" → "en"; "invalid" gives "in".
QString shortLocaleName(const QString& name);

// The other code of a language known by two: iw/he, fil/tl, id/in, no/nb; any other name unchanged.
QString localeAlias(const QString& name);

// The first of name, canonical form, short form, alias, alias of the short form, alias of the canonical form
// and "fallback" that passes the test; none when no candidate passes.
std::optional<QString> verifyLocaleName(const QString& name, const std::function<bool(const QString&)>& test);

} // namespace nelmo
