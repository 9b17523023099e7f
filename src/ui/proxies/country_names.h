#pragma once

// Short country names of the regions proxy names usually carry, in the six interface languages.

#include <QString>
#include <optional>

namespace nelmo {

// The name of an upper-case two-letter code in the table of the locale (language[_Script][_COUNTRY]):
// Chinese in Traditional script for Taiwan, Hong Kong, Macao or Hant, else Simplified; Japanese,
// Russian or Korean by language; English for any other locale and for a code the chosen table lacks.
// None for a code outside the tables.
std::optional<QString> countryNameInLocale(const QString& upperCode, const QString& locale);

} // namespace nelmo
