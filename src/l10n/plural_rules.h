#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace nelmo {

// The CLDR plural category ("zero", "one", "two", "few", "many" or "other") of a whole count in a locale;
// a locale without rules of its own follows the root rules, where every count is "other".
QString pluralCategory(const QString& localeName, qint64 count);

// Every CLDR plural category that the locale's rules can give ("other" always among them).
QStringList pluralCategories(const QString& localeName);

// The form of a message for a count, given the forms it has by category: 0 takes a "zero" form and 2 a "two"
// form where the message has one, exactly 1 takes the "one" form; any other count follows its category in
// the locale, falling back to "other".
QString choosePluralForm(const QHash<QString, QString>& forms, qint64 count, const QString& localeName);

} // namespace nelmo
