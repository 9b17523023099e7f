/*
 * Turns JSON data into a table of entries by key, and an entry plus an argument into the final
 * text. readFile passes the file's bytes to parse, which checks every entry through parseEntry, so
 * a wrong shape shows at load time and not when a text is needed. Entries handed to the
 * constructor or withEntries skip those checks.
 */
#include "l10n/message_catalogue.h"

#include "l10n/plural_rules.h"

#include <QFile>
#include <stdexcept>

namespace nelmo {

namespace {

// Must not return: parseEntry uses the pointers it has just tested straight after the call, with
// no else branch.
[[noreturn]] void badEntry(const QString& key, std::string_view problem) {
    throw JsonError("Catalogue entry " + key.toStdString() + ": " + std::string(problem));
}

CatalogueEntry parseEntry(const QString& key, const json::value& value) {
    // A plain string relies on the defaults of CatalogueEntry: kind text, argument none.
    if (value.is_string()) {
        return CatalogueEntry{.text = toQString(value.get_string())};
    }
    if (!value.is_object()) {
        badEntry(key, "expected a text or an object");
    }
    const json::object& object = value.get_object();
    const json::value* argument = object.if_contains("arg");
    if (!argument || !argument->is_string()) {
        badEntry(key, "missing \"arg\"");
    }
    const json::string& type = argument->get_string();
    // Plurals come first because they are read from "forms" and need no "text".
    if (type == "count") {
        const json::value* forms = object.if_contains("forms");
        if (!forms || !forms->is_object() || forms->get_object().empty()) {
            badEntry(key, "a plural needs \"forms\"");
        }
        CatalogueEntry entry{.kind = MessageKind::plural, .argument = ArgumentType::number};
        for (const auto& [category, form] : forms->get_object()) {
            if (!form.is_string()) {
                badEntry(key, "a plural form must be a text");
            }
            entry.forms.insert(toQString(category), toQString(form.get_string()));
        }
        // evaluate falls back on "other" when it gets no number, so a plural without it is refused
        // here. Other category names are stored unchecked.
        if (!entry.forms.contains(QStringLiteral("other"))) {
            badEntry(key, "a plural needs an \"other\" form");
        }
        return entry;
    }
    if (type != "text" && type != "int") {
        badEntry(key, "\"arg\" must be text, int or count");
    }
    const json::value* text = object.if_contains("text");
    if (!text || !text->is_string()) {
        badEntry(key, "a message needs \"text\"");
    }
    // "text" and "int" differ just in the recorded argument type; fillArgument goes by the type of
    // the value it is given.
    return CatalogueEntry{.kind = MessageKind::message,
                          .argument = type == "int" ? ArgumentType::number : ArgumentType::text,
                          .text = toQString(text->get_string())};
}

} // namespace

// Works on a copy, since QString::replace changes its object. Inserted text isn't scanned again,
// so an argument that itself holds "%1" is kept as it is. Numbers get no group separators: 12345
// gives "12345".
QString fillArgument(const QString& messageTemplate, const MessageArgument& argument) {
    if (const auto* text = std::get_if<QString>(&argument)) {
        return QString(messageTemplate).replace(QStringLiteral("%1"), *text);
    }
    if (const auto* number = std::get_if<qint64>(&argument)) {
        return QString(messageTemplate).replace(QStringLiteral("%1"), QString::number(*number));
    }
    return messageTemplate;
}

MessageCatalogue::MessageCatalogue(QString localeName, QHash<QString, CatalogueEntry> entries)
    : m_localeName(std::move(localeName))
    , m_entries(std::move(entries)) {}

MessageCatalogue MessageCatalogue::parse(const QString& localeName, const json::value& data) {
    if (!data.is_object()) {
        throw JsonError("Catalogue " + localeName.toStdString() + ": expected an object");
    }
    QHash<QString, CatalogueEntry> entries;
    // One bad entry throws and the whole catalogue is dropped, so a partly filled one never gets
    // out.
    for (const auto& [key, value] : data.get_object()) {
        entries.insert(toQString(key), parseEntry(toQString(key), value));
    }
    return MessageCatalogue(localeName, std::move(entries));
}

MessageCatalogue MessageCatalogue::readFile(const QString& localeName, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read catalogue " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    // The locale name comes from the caller, not from the path or the data, and later decides
    // which plural rules apply.
    return parse(localeName, parseJson(file.readAll()));
}

const CatalogueEntry* MessageCatalogue::find(const QString& key) const {
    const auto found = m_entries.constFind(key);
    // The pointer leads into m_entries, so it must not be kept longer than this catalogue.
    return found == m_entries.cend() ? nullptr : &found.value();
}

QString MessageCatalogue::evaluate(const CatalogueEntry& entry, const MessageArgument& argument) const {
    switch (entry.kind) {
    case MessageKind::text:
        return entry.text;
    case MessageKind::message:
        return fillArgument(entry.text, argument);
    case MessageKind::plural:
        if (const auto* count = std::get_if<qint64>(&argument)) {
            // The count is used twice: it chooses the form and then fills it. With the English
            // forms "%1 day" and "%1 days", 1 gives "1 day" and 5 gives "5 days".
            return fillArgument(choosePluralForm(entry.forms, *count, m_localeName), argument);
        }
        // Without a whole number no category can be chosen. A text argument is still inserted into
        // "other"; with no argument its "%1" stays visible.
        return fillArgument(entry.forms.value(QStringLiteral("other")), argument);
    }
    return entry.text;
}

MessageCatalogue MessageCatalogue::withEntries(const QHash<QString, CatalogueEntry>& replacements) const {
    QHash<QString, CatalogueEntry> entries = m_entries;
    // Replaces entries whose keys exist and adds the rest. This catalogue is unaffected, because
    // QHash detaches its shared data on writing.
    entries.insert(replacements);
    return MessageCatalogue(m_localeName, std::move(entries));
}

} // namespace nelmo
