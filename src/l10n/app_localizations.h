#pragma once

#include "l10n/accessor_keys.h"
#include "l10n/locale_id.h"

#include <QString>

namespace nelmo {

// Every text the user sees, one accessor per message key (accessor_keys.h lists them by feature). An
// accessor gives the current locale's text, or its own English text while the locale has none. The text
// depends only on the key, the argument and the process-wide current locale, never on the instance.
//
// C++ callers without a screen (tray, error wording, dialogs of the controller) use
// AppLocalizations::current(); QML reads the same texts with qsTrId("key") (see qml_translator.h).
class AppLocalizations {
public:
    // Makes the locale current for the whole application and gives the new current instance. A locale
    // without a catalogue still becomes current; its texts are then the accessors' English texts.
    static const AppLocalizations& load(const LocaleId& locale);
    // The current instance; before the first load this is a programming error and throws std::logic_error.
    static const AppLocalizations& current();
    // The name of the current locale ("en_US" before any load).
    static QString currentLocaleName();

    // A text whose key is made at run time ("action_" + a hotkey action, a mode or page name, a locale
    // name): a key that the current catalogue lacks shows its English text, one that no catalogue has
    // shows as the key itself.
    static QString computed(const QString& key);

#define NELMO_ACCESSOR_DECLARE_TEXT(name) QString name() const;
#define NELMO_ACCESSOR_DECLARE_TEXT_ARG(name) QString name(const QString& label) const;
#define NELMO_ACCESSOR_DECLARE_INT_ARG(name) QString name(qint64 number) const;
#define NELMO_ACCESSOR_DECLARE_PLURAL(name) QString name(qint64 count) const;
#define NELMO_ACCESSOR_DECLARE(kind, name, key) NELMO_ACCESSOR_DECLARE_##kind(name)
    NELMO_ACCESSORS(NELMO_ACCESSOR_DECLARE)
#undef NELMO_ACCESSOR_DECLARE
#undef NELMO_ACCESSOR_DECLARE_TEXT
#undef NELMO_ACCESSOR_DECLARE_TEXT_ARG
#undef NELMO_ACCESSOR_DECLARE_INT_ARG
#undef NELMO_ACCESSOR_DECLARE_PLURAL

private:
    AppLocalizations() = default;
};

} // namespace nelmo
