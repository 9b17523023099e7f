#pragma once

#include "l10n/catalogue_expectations.h"
#include "l10n/message_catalogue.h"

#include <QList>
#include <QString>

namespace nelmo {

struct CatalogueFault {
    QString key;
    QString problem;
};

// Checks a catalogue mechanically against the English one and its locale's expectations: the key set; the
// kind and argument of every entry; the markers that code fills or splits ("%1", "{price}", the five "|"
// items of the plan bullets, the line breaks and edge blanks that screens rely on); the plural forms against
// the locale's plural categories; the expected texts; no English left (every text outside the English and
// Latin lists differs from English and holds a letter of the locale's script); and for Chinese, no
// character of the other script. Gives every fault with its key; none for a good catalogue.
QList<CatalogueFault> checkCatalogue(const MessageCatalogue& catalogue, const MessageCatalogue& english,
                                     const CatalogueExpectations& expectations);

} // namespace nelmo
