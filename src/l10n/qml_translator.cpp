#include "l10n/qml_translator.h"

#include "l10n/accessor_defaults.h"
#include "l10n/message_lookup.h"

namespace nelmo {

QString QmlTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                 int n) const {
    const bool computedKey = qstrcmp(disambiguation, "computed") == 0;
    if (!sourceText || (context && *context && !computedKey)) {
        return {};
    }
    const QString key = QString::fromUtf8(sourceText);
    // Without a count the template is handed out with its "%1", which QML fills with .arg().
    const MessageArgument argument =
        n >= 0 ? MessageArgument(qint64(n)) : MessageArgument(QStringLiteral("%1"));
    if (auto text = MessageLookup::global().lookup(key, argument)) {
        return *std::move(text);
    }
    const AccessorDefaults& defaults = AccessorDefaults::instance();
    // A key made at run time has no accessor of its own; its English text stands in all the same.
    return (computedKey ? defaults.englishText(key, argument) : defaults.text(key, argument))
        .value_or(QString());
}

} // namespace nelmo
