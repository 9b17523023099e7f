/*
 * Connects texts made in C++ to the locale signal, in three ways: a callback, a data change for a
 * list model, and a provider of the locale name. The model variant is built on the callback one
 * and so shares its filter against repeated loads.
 */
#include "ui/kit/locale_follow.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_changes.h"
#include "state/notifier.h"

namespace nelmo {

void onLocaleChange(QObject* owner, std::function<void()> remake) {
    // A load of the locale already shown (the tray loads on each of its changes) changes no text.
    QObject::connect(&LocaleChanges::instance(), &LocaleChanges::changed, owner,
                     [remake = std::move(remake),
                      shown = AppLocalizations::currentLocaleName()](const QString& locale) mutable {
                         // exchange stores the new name and returns the old one: after "ja",
                         // another "ja" does nothing, while "ko" runs `remake`.
                         if (locale != std::exchange(shown, locale)) {
                             remake();
                         }
                     });
}

void retellOnLocaleChange(QAbstractListModel* model, QList<int> roles) {
    onLocaleChange(model, [model, roles = std::move(roles)] {
        // An empty model has no last row to name.
        if (const int rows = model->rowCount(); rows > 0) {
            Q_EMIT model->dataChanged(model->index(0), model->index(rows - 1), roles);
        }
    });
}

Provider<QString>& shownLocale() {
    static Notifier<QString> locale(QStringLiteral("shownLocale"),
                                    [] { return AppLocalizations::currentLocaleName(); });
    // Being static, the connection is made once, on the first call.
    [[maybe_unused]] static const QMetaObject::Connection following = QObject::connect(
        &LocaleChanges::instance(), &LocaleChanges::changed, [](const QString& name) { locale.set(name); });
    return locale;
}

} // namespace nelmo
