/*
 * Links the application's locale to QML. load resolves a setting and hands it to AppLocalizations;
 * the LocaleChanges signal then drives both localeChanged and the retranslation of each attached
 * engine. Since both hang on that signal and not on load, a switch made elsewhere reaches QML too.
 */
#include "l10n/localization.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"
#include "l10n/locale_resolver.h"
#include "l10n/qml_translator.h"

#include <QCoreApplication>
#include <QPointer>

namespace nelmo {

namespace {

void installTranslator() {
    // The translator is a child of the application, and QPointer turns null when it is deleted, so
    // a later application object gets a new one. Without an application, nothing is installed
    // until a later call.
    static QPointer<QmlTranslator> translator;
    if (!translator && QCoreApplication::instance()) {
        translator = new QmlTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
    }
}

} // namespace

Localization::Localization(QObject* parent)
    : QObject(parent) {
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, this, &Localization::localeChanged);
}

Localization* Localization::create(QQmlEngine* engine, QJSEngine*) {
    attach(*engine);
    return new Localization(engine);
}

void Localization::attach(QQmlEngine& engine) {
    installTranslator();
    static const char* const attachedFlag = "nelmoLocalizationAttached";
    // The mark is kept on the engine itself. Without it, a second call would connect again and
    // retranslate twice per change.
    if (engine.property(attachedFlag).toBool()) {
        return;
    }
    engine.setProperty(attachedFlag, true);
    connect(&LocaleChanges::instance(), &LocaleChanges::changed, &engine, &QQmlEngine::retranslate);
}

QString Localization::localeName() const {
    return AppLocalizations::currentLocaleName();
}

QStringList Localization::languages() const {
    QStringList names;
    for (const LocaleId& locale : supportedLocales()) {
        names.append(locale.fullName());
    }
    return names;
}

void Localization::load(const QString& setting) {
    // Empty must become none here: fromText would read it as a locale without a language, which
    // resolves to English and not to the platform.
    AppLocalizations::load(
        resolveApplicationLocale(setting.isEmpty() ? std::nullopt : std::optional(setting)));
}

} // namespace nelmo
