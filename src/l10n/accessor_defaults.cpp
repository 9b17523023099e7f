/*
 * Builds one set of English texts by laying the entries of accessor_defaults.json over those of
 * en.json, then answers lookups from it. The set is read on the first call of instance() and
 * shared from then on. text() first checks the key against the compiled list of accessors;
 * englishText() takes every key in the set.
 */
#include "l10n/accessor_defaults.h"

#include "l10n/accessor_keys.h"
#include "l10n/catalogue_registry.h"

#include <QDir>
#include <QSet>

namespace nelmo {

namespace {

const QSet<QString>& accessorKeys() {
// Each row of NELMO_ACCESSORS becomes its key literal; kind and name are dropped.
#define NELMO_ACCESSOR_KEY(kind, name, key) QStringLiteral(key),
    static const QSet<QString> keys{NELMO_ACCESSORS(NELMO_ACCESSOR_KEY)};
#undef NELMO_ACCESSOR_KEY
    return keys;
}

MessageCatalogue readDefaults() {
    const QDir folder(CatalogueRegistry::resourceFolder());
    const MessageCatalogue english =
        MessageCatalogue::readFile(QStringLiteral("en"), folder.filePath("en.json"));
    const MessageCatalogue own =
        MessageCatalogue::readFile(QStringLiteral("en"), folder.filePath("accessor_defaults.json"));
    QHash<QString, CatalogueEntry> replacements;
    for (const QString& key : own.keys()) {
        // The key comes from own.keys(), so find() has a result to dereference.
        CatalogueEntry entry = *own.find(key);
        if (const CatalogueEntry* catalogued = english.find(key)) {
            // The file gives only the text; the kind stays the catalogue's.
            entry.kind = catalogued->kind;
            entry.argument = catalogued->argument;
        }
        replacements.insert(key, entry);
    }
    return english.withEntries(replacements);
}

} // namespace

AccessorDefaults::AccessorDefaults(MessageCatalogue texts)
    : m_texts(std::move(texts)) {}

const AccessorDefaults& AccessorDefaults::instance() {
    // If reading throws, the static stays unset and the next call reads again.
    static const AccessorDefaults defaults(readDefaults());
    return defaults;
}

std::optional<QString> AccessorDefaults::text(const QString& key, const MessageArgument& argument) const {
    return accessorKeys().contains(key) ? englishText(key, argument) : std::nullopt;
}

std::optional<QString> AccessorDefaults::englishText(const QString& key,
                                                     const MessageArgument& argument) const {
    const CatalogueEntry* entry = m_texts.find(key);
    if (!entry) {
        return std::nullopt;
    }
    return m_texts.evaluate(*entry, argument);
}

} // namespace nelmo
