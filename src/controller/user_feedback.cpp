/*
 * Passes the application's messages and questions on to the interface through interfaceBridge and
 * hands the user's answer back to the awaiting caller. Each dialog call ends at once with none
 * while no bridge is set, so a caller has to read none as "no answer" and not as a refusal.
 */
#include "controller/global_state.h"
#include "controller/interface_bridge.h"
#include "l10n/app_localizations.h"

namespace nelmo {

QCoro::Task<std::optional<bool>> GlobalState::showMessage(QString message, bool cancelable,
                                                          std::optional<QString> title) {
    if (!interfaceBridge) {
        co_return std::nullopt;
    }
    // Only a missing title gets the default one; a title that is given but empty is passed on
    // empty.
    const QString shownTitle = title ? *title : AppLocalizations::current().tip();
    auto answer = interfaceBridge->showMessage(std::move(message), cancelable, shownTitle);
    co_return co_await std::move(answer);
}

void GlobalState::showNotifier(const QString& text) {
    if (text.isEmpty() || !interfaceBridge) {
        return;
    }
    interfaceBridge->showNotifier(text);
}

QCoro::Task<std::optional<bool>> GlobalState::showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages) {
    if (!interfaceBridge) {
        co_return std::nullopt;
    }
    // The caller cannot choose a title here: the dialog takes the one showMessage falls back to.
    auto answer = interfaceBridge->showAllUpdatingMessagesDialog(std::move(messages),
                                                                 AppLocalizations::current().tip());
    co_return co_await std::move(answer);
}

QCoro::Task<std::optional<QString>> GlobalState::showInputDialog(QString title, QString value,
                                                                 bool obscureText, QString message) {
    if (!interfaceBridge) {
        co_return std::nullopt;
    }
    auto answer =
        interfaceBridge->showInputDialog(std::move(title), std::move(value), obscureText, std::move(message));
    co_return co_await std::move(answer);
}

} // namespace nelmo
