#pragma once

// The flag emoji that stands for a locale in the language pickers. Locales are read from their text
// with LocaleId::fromText (l10n/locale_id.h).

#include "l10n/locale_id.h"

#include <optional>

namespace nelmo {

// 🇺🇸 en, 🇯🇵 ja, 🇰🇷 ko, 🇷🇺 ru, 🇹🇼 zh_TW, 🇨🇳 any other zh, 🌐 for no locale and any other language.
QString localeFlagEmoji(const std::optional<LocaleId>& locale);

} // namespace nelmo
