#include "l10n/app_localizations.h"

#include "l10n/accessor_defaults.h"
#include "l10n/locale_changes.h"
#include "l10n/message_lookup.h"

#include <optional>
#include <stdexcept>

namespace nelmo {

namespace {

std::optional<AppLocalizations>& currentInstance() {
    static std::optional<AppLocalizations> instance;
    return instance;
}

// The current catalogue's text, else the accessor's own English text (built only when it is needed).
QString text(const QString& key, const MessageArgument& argument = {}) {
    if (auto found = MessageLookup::global().lookup(key, argument)) {
        return *std::move(found);
    }
    return AccessorDefaults::instance().text(key, argument).value_or(key);
}

} // namespace

const AppLocalizations& AppLocalizations::load(const LocaleId& locale) {
    MessageLookup& lookup = MessageLookup::global();
    const bool first = !currentInstance();
    const QString before = lookup.currentLocale();
    lookup.load(locale.fullName());
    currentInstance().emplace(AppLocalizations());
    // The tray loads on every change of its own state: telling the window then would have it word every
    // text again (QML's retranslate) on each start, stop or mode switch.
    if (first || lookup.currentLocale() != before) {
        Q_EMIT LocaleChanges::instance().changed(lookup.currentLocale());
    }
    return *currentInstance();
}

const AppLocalizations& AppLocalizations::current() {
    if (!currentInstance()) {
        throw std::logic_error("AppLocalizations::current() before the first load");
    }
    return *currentInstance();
}

QString AppLocalizations::currentLocaleName() {
    return MessageLookup::global().currentLocale();
}

QString AppLocalizations::computed(const QString& key) {
    if (auto found = MessageLookup::global().lookup(key)) {
        return *std::move(found);
    }
    // Like every accessor's, the English text stands in where the catalogue lacks the key.
    return AccessorDefaults::instance().englishText(key).value_or(key);
}

#define NELMO_ACCESSOR_DEFINE_TEXT(name, key)                                                                \
    QString AppLocalizations::name() const {                                                                 \
        return text(QStringLiteral(key));                                                                    \
    }
#define NELMO_ACCESSOR_DEFINE_TEXT_ARG(name, key)                                                            \
    QString AppLocalizations::name(const QString& label) const {                                             \
        return text(QStringLiteral(key), label);                                                             \
    }
#define NELMO_ACCESSOR_DEFINE_INT_ARG(name, key)                                                             \
    QString AppLocalizations::name(qint64 number) const {                                                    \
        return text(QStringLiteral(key), number);                                                            \
    }
#define NELMO_ACCESSOR_DEFINE_PLURAL(name, key)                                                              \
    QString AppLocalizations::name(qint64 count) const {                                                     \
        return text(QStringLiteral(key), count);                                                             \
    }
#define NELMO_ACCESSOR_DEFINE(kind, name, key) NELMO_ACCESSOR_DEFINE_##kind(name, key)
NELMO_ACCESSORS(NELMO_ACCESSOR_DEFINE)

} // namespace nelmo
