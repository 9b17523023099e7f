#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace nelmo {

// The QML face of the localisation: the current locale, the languages of the pickers and the language
// switch. Texts themselves are read with qsTrId (see qml_translator.h); every engine attached here
// re-evaluates those bindings when the locale changes, whoever changed it.
class Localization : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)

public:
    // No default argument: Qt 6.4 makes a default-constructible singleton with its constructor and never
    // calls create().
    explicit Localization(QObject* parent);
    static Localization* create(QQmlEngine* engine, QJSEngine*);

    // Installs the translator for QML (once per process) and has the engine retranslate on every change
    // of the locale. Safe to call more than once.
    static void attach(QQmlEngine& engine);

    QString localeName() const;
    // The locale names of the language pickers: en, ja, ko, ru, zh_CN, zh_TW.
    QStringList languages() const;

    // Switches the language: a locale name such as "zh_TW", or an empty text to follow the platform;
    // resolved against the supported locales.
    Q_INVOKABLE void load(const QString& setting);

Q_SIGNALS:
    void localeChanged();
};

} // namespace nelmo
