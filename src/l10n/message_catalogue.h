#pragma once

#include "common/json.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>

namespace nelmo {

// What an entry takes: nothing (a fixed text), one argument (a text or a whole number inserted at "%1"), or
// a count that chooses among plural forms.
enum class MessageKind { text, message, plural };
enum class ArgumentType { none, text, number };

struct CatalogueEntry {
    MessageKind kind = MessageKind::text;
    ArgumentType argument = ArgumentType::none;
    QString text;                  // the fixed text, or the template of a message
    QHash<QString, QString> forms; // plural category → template

    bool operator==(const CatalogueEntry&) const = default;
};

// The one argument an accessor passes: none, a text, or a whole number.
using MessageArgument = std::variant<std::monostate, QString, qint64>;

// Puts the argument's plain text form (a whole number in decimal digits, a text unchanged) in place of
// every "%1"; without an argument the template stays as it is.
QString fillArgument(const QString& messageTemplate, const MessageArgument& argument);

// The texts of one locale by message key. Built once from its data file and never changed afterwards.
class MessageCatalogue {
public:
    MessageCatalogue(QString localeName, QHash<QString, CatalogueEntry> entries);

    // The data form: "key": "text" for a fixed text; {"arg": "text"|"int", "text": "…%1…"} for a message;
    // {"arg": "count", "forms": {"one": "…", "other": "…%1…"}} for a plural. A wrong shape throws JsonError.
    static MessageCatalogue parse(const QString& localeName, const json::value& data);
    // Reads and parses a data file; an unreadable file or a wrong shape throws.
    static MessageCatalogue readFile(const QString& localeName, const QString& path);

    const QString& localeName() const { return m_localeName; }
    const CatalogueEntry* find(const QString& key) const;
    QStringList keys() const { return m_entries.keys(); }

    // The entry's text for the argument; a plural chooses its form by this catalogue's locale.
    QString evaluate(const CatalogueEntry& entry, const MessageArgument& argument) const;

    // A copy with some entries replaced.
    MessageCatalogue withEntries(const QHash<QString, CatalogueEntry>& replacements) const;

private:
    QString m_localeName;
    QHash<QString, CatalogueEntry> m_entries;
};

} // namespace nelmo
