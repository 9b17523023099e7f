#pragma once

#include "l10n/message_catalogue.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace nelmo {

class CatalogueRegistry;

// Turns a key and an argument into the text of the current locale. The current locale is process-wide: the
// last load wins for every screen and the tray. Nothing is found until a load has found a catalogue, for a
// locale without a catalogue, and for a key the catalogue lacks; callers then show their own English text.
class MessageLookup {
public:
    explicit MessageLookup(CatalogueRegistry& registry);
    MessageLookup(const MessageLookup&) = delete;
    MessageLookup& operator=(const MessageLookup&) = delete;

    // The lookup of the program, over the built-in catalogues.
    static MessageLookup& global();

    // Registers the catalogue of the first spelling of the name that is a catalogue name; false when none
    // is. A catalogue already registered is not registered again.
    bool initializeMessages(const QString& localeName);

    // Registers the catalogue of the name's canonical form (zh-tw → zh_TW) and makes that form the current
    // locale, whether or not a catalogue was found.
    void load(const QString& localeName);

    // The current locale name; "en_US" until one is set, and reading it then keeps "en_US".
    QString currentLocale();
    void setCurrentLocale(const QString& localeName);

    // The current catalogue's text for the key, or none.
    std::optional<QString> lookup(const QString& key, const MessageArgument& argument = {});
    // The text for the key, else the default text; an empty key looks up the default text itself.
    QString message(const QString& defaultText, const QString& key, const MessageArgument& argument = {});

    // The names under which catalogues are registered (the requested and the canonical spelling).
    QStringList registeredNames() const { return m_registered.keys(); }

private:
    const MessageCatalogue* currentCatalogue();
    void registerLocale(const QString& name);

    CatalogueRegistry& m_registry;
    std::optional<QString> m_currentLocale;
    bool m_initialised = false;
    QHash<QString, const MessageCatalogue*> m_registered;
    std::optional<std::pair<QString, const MessageCatalogue*>> m_cache;
};

} // namespace nelmo
