/*
 * Finds message catalogues in a list of search folders and keeps each parsed one in a map, so a
 * file is read at most once after it loads well. Looser spellings go through verifyLocaleName with
 * messagesExistFor as its test. That test already loads the catalogue through findExact, so the
 * final fetch comes from the map.
 */
#include "l10n/catalogue_registry.h"

#include "l10n/locale_names.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace nelmo {

CatalogueRegistry::CatalogueRegistry(QStringList searchPaths)
    : m_searchPaths(std::move(searchPaths)) {}

CatalogueRegistry& CatalogueRegistry::global() {
    static CatalogueRegistry registry({resourceFolder()});
    return registry;
}

QString CatalogueRegistry::resourceFolder() {
    return QStringLiteral(":/qt/qml/Nelmo/l10n/catalogues");
}

const QStringList& CatalogueRegistry::catalogueNames() {
    static const QStringList names{QStringLiteral("en"), QStringLiteral("ja"),    QStringLiteral("ko"),
                                   QStringLiteral("ru"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
    return names;
}

void CatalogueRegistry::prependSearchPath(const QString& folder) {
    // Has no effect on a name already in the map: add the folder before that name is first asked
    // for.
    m_searchPaths.prepend(folder);
}

const MessageCatalogue* CatalogueRegistry::findExact(const QString& name) {
    if (!catalogueNames().contains(name)) {
        return nullptr;
    }
    if (const auto found = m_catalogues.find(name); found != m_catalogues.end()) {
        return found->second.get();
    }
    // The first folder with the file decides. If that file fails to parse, the exception leaves
    // from here, later folders are not tried and nothing is stored.
    for (const QString& folder : std::as_const(m_searchPaths)) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".json"));
        if (QFileInfo::exists(path)) {
            auto catalogue = std::make_unique<MessageCatalogue>(MessageCatalogue::readFile(name, path));
            return m_catalogues.emplace(name, std::move(catalogue)).first->second.get();
        }
    }
    return nullptr;
}

bool CatalogueRegistry::messagesExistFor(const QString& name) {
    try {
        return findExact(name) != nullptr;
    } catch (const std::exception&) {
        // A failed load counts as absent, so verifyLocaleName goes on to its next candidate.
        return false;
    }
}

const MessageCatalogue* CatalogueRegistry::findGeneratedMessagesFor(const QString& name) {
    const auto verified =
        verifyLocaleName(name, [this](const QString& candidate) { return messagesExistFor(candidate); });
    return verified ? findExact(*verified) : nullptr;
}

} // namespace nelmo
