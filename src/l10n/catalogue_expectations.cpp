/*
 * Turns the JSON file of a locale's expectations into the lists and texts that a catalogue is
 * checked against. The base lists are read first; applyMendings() then changes them, overriding
 * texts and dropping groups of shared texts. Unreadable files, missing required members and
 * mendings without a reason end in an exception, so a caller gets a complete result or none.
 */
#include "l10n/catalogue_expectations.h"

#include "common/json.h"

#include <QFile>
#include <stdexcept>

namespace nelmo {

namespace {

// A missing list gives an empty one, so members read through here may be left out of the file.
QStringList keyList(const json::object& data, std::string_view name) {
    QStringList keys;
    if (const json::value* list = data.if_contains(name)) {
        for (const json::value& key : list->as_array()) {
            keys.append(toQString(key.as_string()));
        }
    }
    return keys;
}

CatalogueExpectations::Text expectedText(const json::value& value) {
    if (value.is_string()) {
        return {.text = toQString(value.get_string())};
    }
    CatalogueExpectations::Text text;
    // A string fills text and an object, with one member per plural category, fills forms; the
    // other field stays empty.
    for (const auto& [category, form] : value.as_object()) {
        text.forms.insert(toQString(category), toQString(form.as_string()));
    }
    return text;
}

QString reasonOf(const json::object& mending, const std::string& what) {
    const QString reason = toQString(mending.at("reason").as_string()).trimmed();
    if (reason.isEmpty()) {
        throw std::runtime_error(what + " without its reason");
    }
    return reason;
}

void applyMendings(const json::object& data, CatalogueExpectations& expectations) {
    if (const json::value* mended = data.if_contains("mended")) {
        for (const auto& [key, value] : mended->as_object()) {
            const json::object& mending = value.as_object();
            const QString name = toQString(key);
            expectations.mended.insert(name, reasonOf(mending, "Mended text " + std::string(key)));
            // insert() replaces an expectation of the same key from "texts", so the mended text
            // wins.
            expectations.texts.insert(name, expectedText(mending.at("text")));
        }
    }
    if (const json::value* splits = data.if_contains("split")) {
        for (const json::value& value : splits->as_array()) {
            const json::object& split = value.as_object();
            QStringList keys;
            for (const json::value& key : split.at("keys").as_array()) {
                keys.append(toQString(key.as_string()));
            }
            // Called for its check alone: a split with a blank reason throws.
            reasonOf(split, "Split of " + keys.join(u',').toStdString());
            // The split must list a group's keys in full and in the same order: for the group "a",
            // "b", a split of "b", "a" throws.
            if (!expectations.sharedTexts.removeOne(keys)) {
                throw std::runtime_error("Split of no shared-text group: " + keys.join(u',').toStdString());
            }
        }
    }
}

} // namespace

CatalogueExpectations CatalogueExpectations::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    const json::value parsed = parseJson(file.readAll());
    const json::object& data = parsed.as_object();
    CatalogueExpectations expectations;
    for (const auto& [key, value] : data.at("texts").as_object()) {
        expectations.texts.insert(toQString(key), expectedText(value));
    }
    expectations.equalToEnglish = keyList(data, "equalToEnglish");
    for (const json::value& group : data.at("sharedTexts").as_array()) {
        QStringList keys;
        for (const json::value& key : group.as_array()) {
            keys.append(toQString(key.as_string()));
        }
        expectations.sharedTexts.append(keys);
    }
    expectations.latinTexts = keyList(data, "latinTexts");
    // Absence and emptiness differ here: without the member line breaks go unchecked, with an
    // empty list no text may hold one.
    if (data.contains("lineBreaks")) {
        expectations.lineBreaks = keyList(data, "lineBreaks");
    }
    applyMendings(data, expectations);
    return expectations;
}

} // namespace nelmo
