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
// kind and argument of every entry; the markers that code fills or splits ("%1", "{price}" and the other
// braced words, the five "|" items of the plan bullets, the line breaks and edge blanks that screens rely
// on); the plural forms against the locale's plural categories; the expected texts; no English left (every
// text outside the English and Latin lists differs from English and holds a letter of the locale's
// script); no letter of a third script; and for Chinese, no character of the other Chinese script. Gives
// every fault with its key; none for a good catalogue.
QList<CatalogueFault> checkCatalogue(const MessageCatalogue& catalogue, const MessageCatalogue& english,
                                     const CatalogueExpectations& expectations);

// What is wrong with the script of a text that a screen shows in the locale, or an empty text: it holds no
// letter of the locale's script (an English locale needs none), a letter of a script that is neither the
// locale's nor Latin, or, in Chinese, a character of the other Chinese script. Latin letters are let be:
// protocol names and the user's own rule lines stand in them.
QString scriptFaultOf(const QString& localeName, const QString& text);

} // namespace nelmo
