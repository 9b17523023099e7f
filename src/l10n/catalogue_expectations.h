#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace nelmo {

// What a translated catalogue must hold beyond the shape of the English one, as its locale's description
// fixes it: texts given word for word, keys that keep the English text, keys that share one text, the few
// texts that may stand in Latin letters, and (where the description names them all) the keys whose texts
// hold line breaks.
struct CatalogueExpectations {
    // A fixed text or a message's template, or the forms of a plural by category.
    struct Text {
        QString text;
        QHash<QString, QString> forms;
        bool operator==(const Text&) const = default;
    };

    QHash<QString, Text> texts;
    // Of the texts, those mended where the description gives a plain mistake (a wrong meaning or fact),
    // each with its reason; the mended text stands in `texts`.
    QHash<QString, QString> mended;
    QStringList equalToEnglish;
    QList<QStringList> sharedTexts;
    QStringList latinTexts;
    std::optional<QStringList> lineBreaks;

    // The data form: {"texts": {key: text or {category: form}}, "equalToEnglish": [...],
    // "sharedTexts": [[...]], "latinTexts": [...], "lineBreaks": [...] (optional), "mended": {key:
    // {"text": text, "reason": why}} and "split": [{"keys": [...], "reason": why}] (both optional)}. A
    // mended text replaces the described one; a split group is no shared-text group any more. A wrong
    // shape, a mending without its reason or a split of no group, or an unreadable file throws.
    static CatalogueExpectations readFile(const QString& path);
};

} // namespace nelmo
