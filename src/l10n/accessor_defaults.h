#pragma once

#include "l10n/message_catalogue.h"

#include <optional>

namespace nelmo {

// The English text each accessor carries for itself, shown while the current locale has no catalogue or
// the catalogue lacks the key. It is the English catalogue's text, except for the few accessors whose own
// text differs (listed in accessor_defaults.json beside the catalogues).
class AccessorDefaults {
public:
    static const AccessorDefaults& instance();

    // The default of the key for the argument (a plural chooses its English form by English rules); none
    // for a key that no accessor reads.
    std::optional<QString> text(const QString& key, const MessageArgument& argument = {}) const;
    // The English text of any catalogued key, those made at run time too (language and mode names); none
    // for a key the catalogue lacks.
    std::optional<QString> englishText(const QString& key, const MessageArgument& argument = {}) const;

private:
    explicit AccessorDefaults(MessageCatalogue texts);

    MessageCatalogue m_texts;
};

} // namespace nelmo
