#include "l10n/catalogue_expectations.h"

#include "common/json.h"

#include <QFile>
#include <stdexcept>

namespace nelmo {

namespace {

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
    for (const auto& [category, form] : value.as_object()) {
        text.forms.insert(toQString(category), toQString(form.as_string()));
    }
    return text;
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
    if (data.contains("lineBreaks")) {
        expectations.lineBreaks = keyList(data, "lineBreaks");
    }
    return expectations;
}

} // namespace nelmo
