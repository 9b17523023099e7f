#pragma once

// The interface's side of user feedback: the controller asks, the interface draws and answers. The
// window's QML layer implements it; tests answer the requests themselves.

#include "models/common_message.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

class InterfaceBridge {
public:
    virtual ~InterfaceBridge() = default;

    // A message dialog titled `title`: Confirm gives true, Cancel (offered only when `cancelable`)
    // false, a tap outside none.
    virtual QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable, QString title) = 0;
    // A status message in the status-message queue; the text is never empty.
    virtual void showNotifier(const QString& text) = 0;
    // The list of failed profile updates titled `title`, with one Confirm button (true; none when
    // dismissed).
    virtual QCoro::Task<std::optional<bool>> showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages,
                                                                           QString title) = 0;
    // A text to enter, titled `title` and starting with `value`, validated as the user types; the text
    // on Submit, none when dismissed. `obscureText` hides what is typed (a password), which then never
    // reaches a log and is cleared from the field once the dialog closes. `message`, when not empty, is
    // shown above the field.
    virtual QCoro::Task<std::optional<QString>> showInputDialog(QString title, QString value,
                                                                bool obscureText, QString message) = 0;
};

} // namespace nelmo
