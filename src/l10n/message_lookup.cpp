/*
 * Answers message requests from the current locale's catalogue and gives the caller's default text
 * wherever something is missing. load registers a catalogue and then makes its locale current;
 * lookup reaches it through currentCatalogue, which remembers its last answer. The registry owns
 * the catalogues and only pointers are held here, so it must outlive this object.
 */
#include "l10n/message_lookup.h"

#include "l10n/catalogue_registry.h"
#include "l10n/locale_names.h"

namespace nelmo {

MessageLookup::MessageLookup(CatalogueRegistry& registry)
    : m_registry(registry) {}

MessageLookup& MessageLookup::global() {
    static MessageLookup lookup(CatalogueRegistry::global());
    return lookup;
}

bool MessageLookup::initializeMessages(const QString& localeName) {
    // Tests the list of names, not the files, so a true result means the name is known even if
    // registerLocale then finds no catalogue.
    const auto verified = verifyLocaleName(localeName, [](const QString& candidate) {
        return CatalogueRegistry::catalogueNames().contains(candidate);
    });
    if (!verified) {
        return false;
    }
    m_initialised = true;
    registerLocale(*verified);
    return true;
}

void MessageLookup::registerLocale(const QString& name) {
    // A registered name keeps its first catalogue; loading it again changes nothing.
    if (m_registered.contains(name)) {
        return;
    }
    const QString canonical = canonicalLocaleName(name);
    const MessageCatalogue* catalogue = m_registry.findGeneratedMessagesFor(canonical);
    if (!catalogue) {
        return;
    }
    m_registered.insert(name, catalogue);
    m_registered.insert(canonical, catalogue);
    // Any cached answer may have been "no catalogue" for a spelling that now finds this one.
    m_cache.reset();
}

void MessageLookup::load(const QString& localeName) {
    const QString canonical = canonicalLocaleName(localeName);
    // The result is ignored on purpose of the flow below: the locale becomes current even without
    // a catalogue, and default texts are then shown. For "ja-jp", the catalogue is registered as
    // "ja" while the current locale is "ja_JP".
    initializeMessages(canonical);
    setCurrentLocale(canonical);
}

QString MessageLookup::currentLocale() {
    if (!m_currentLocale) {
        m_currentLocale = QStringLiteral("en_US");
    }
    return *m_currentLocale;
}

void MessageLookup::setCurrentLocale(const QString& localeName) {
    m_currentLocale = localeName;
}

const MessageCatalogue* MessageLookup::currentCatalogue() {
    const QString current = currentLocale();
    // The cache is tied to the locale name, so setCurrentLocale needn't clear it. A new
    // registration must, as the answer for the same name can change.
    if (m_cache && m_cache->first == current) {
        return m_cache->second;
    }
    // Searches registered names only and loads nothing: "ja_JP" finds "ja" if that was registered.
    // With no match the name itself is kept, and the lookup below gives null.
    const QString verified = verifyLocaleName(current, [this](const QString& candidate) {
                                 return m_registered.contains(candidate);
                             }).value_or(current);
    const MessageCatalogue* catalogue = m_registered.value(verified, nullptr);
    // A null answer is remembered too, which spares the search on each message of a locale without
    // a catalogue.
    m_cache = std::make_pair(current, catalogue);
    return catalogue;
}

std::optional<QString> MessageLookup::lookup(const QString& key, const MessageArgument& argument) {
    if (!m_initialised) {
        return std::nullopt;
    }
    const MessageCatalogue* catalogue = currentCatalogue();
    if (!catalogue) {
        return std::nullopt;
    }
    const CatalogueEntry* entry = catalogue->find(key);
    if (!entry) {
        return std::nullopt;
    }
    return catalogue->evaluate(*entry, argument);
}

QString MessageLookup::message(const QString& defaultText, const QString& key,
                               const MessageArgument& argument) {
    // Without a key, the default text serves as the key. An entry whose text is empty still counts
    // as found and gives an empty result.
    return lookup(key.isEmpty() ? defaultText : key, argument).value_or(defaultText);
}

} // namespace nelmo
