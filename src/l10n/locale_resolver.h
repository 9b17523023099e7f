#pragma once

#include "l10n/locale_id.h"

#include <QList>
#include <QLocale>
#include <optional>

namespace nelmo {

// The locales the interface speaks, in this order: en, ja, ko, ru, zh_CN, zh_TW.
const QList<LocaleId>& supportedLocales();

// True when a supported locale has the same language and, where both name a country, the same country;
// the script plays no part (en_GB, ja_JP, zh and zh_Hant_TW are supported; zh_HK, de and pt_BR are not).
bool isSupportedLocale(const LocaleId& locale);

// The supported locale that shows a locale: the same locale; else the same language and country; else for
// Chinese the Traditional one for the Hant script or Taiwan, Hong Kong and Macao, the Simplified one
// otherwise; else the same language; else English. Start-up, the frame and the tray all resolve through
// this, so the language never changes behind the user's back.
LocaleId resolveSupportedLocale(const LocaleId& locale);

// The locale of the application: the language setting ("zh_TW"; none follows the platform) resolved
// against the supported locales.
LocaleId resolveApplicationLocale(const std::optional<QString>& setting,
                                  const QLocale& platform = QLocale::system());

} // namespace nelmo
