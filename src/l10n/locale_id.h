#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace nelmo {

// A locale as language, optional script and optional country code. Deprecated codes are replaced by their
// current ones on construction (iw reads as he, BU as MM), so comparisons see one spelling per locale.
struct LocaleId {
    QString language;
    QString script;
    QString country;

    static LocaleId of(const QString& language, const QString& script = {}, const QString& country = {});
    static LocaleId fromQLocale(const QLocale& locale);

    // "zh_Hant_TW" style text: one part the language, two parts language and country, three parts
    // language, script and country; no text or another number of parts gives none.
    static std::optional<LocaleId> fromText(const std::optional<QString>& text);

    // Language, then script and country where present, joined by "_".
    QString fullName() const;

    bool operator==(const LocaleId&) const = default;
};

} // namespace nelmo
