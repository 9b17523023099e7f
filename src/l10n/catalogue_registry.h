#pragma once

#include "l10n/message_catalogue.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace nelmo {

// The catalogues that are part of the program, by locale name. A catalogue is read from "<name>.json" in
// the first search folder that has it, on its first use, and kept until the process ends.
class CatalogueRegistry {
public:
    explicit CatalogueRegistry(QStringList searchPaths);
    CatalogueRegistry(const CatalogueRegistry&) = delete;
    CatalogueRegistry& operator=(const CatalogueRegistry&) = delete;

    // The registry of the program's resources.
    static CatalogueRegistry& global();
    // The folder of the built-in catalogue files.
    static QString resourceFolder();
    // The six names for which a catalogue exists: en, ja, ko, ru, zh_CN, zh_TW.
    static const QStringList& catalogueNames();

    // Puts a folder before the others (a test's fixture catalogues).
    void prependSearchPath(const QString& folder);

    // The catalogue of exactly this name (case matters), or none.
    const MessageCatalogue* findExact(const QString& name);
    // Whether findExact gives a catalogue; an unreadable catalogue counts as none.
    bool messagesExistFor(const QString& name);
    // The catalogue of the first spelling of the name (canonical, short, alias...) that has one, or none.
    const MessageCatalogue* findGeneratedMessagesFor(const QString& name);

private:
    QStringList m_searchPaths;
    std::map<QString, std::unique_ptr<MessageCatalogue>> m_catalogues;
};

} // namespace nelmo
