/*
 * Copies text to the system clipboard for QML and confirms it with a toast.
 */
#include "ui/kit/clipboard.h"

#include "l10n/app_localizations.h"
#include "ui/kit/toast/app_toast.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSEngine>

namespace nelmo {

Clipboard* Clipboard::create(QQmlEngine*, QJSEngine*) {
    static Clipboard instance;
    // The instance is a static, not a heap object, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(&instance, QJSEngine::CppOwnership);
    return &instance;
}

void Clipboard::copy(const QString& text, const QString& toast) const {
    if (text.isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    AppToast::instance().show(toast.isEmpty() ? AppLocalizations::current().inviteCopiedToast() : toast);
}

} // namespace nelmo
