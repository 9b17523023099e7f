#pragma once

// What a screen tells the user and asks: message dialogs (a question is one with Cancel), status
// messages and the list of failed profile updates. The global state implements it over the interface's
// bridge; a screen receives it through its links, and its tests give a fake.

#include "models/common_message.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace nelmo {

class UserFeedback {
public:
    virtual ~UserFeedback() = default;

    // A message with Confirm (true) and, when cancelable, Cancel (false); none when dismissed or while no
    // interface is up. Without a title the dialog is titled "Notice".
    virtual QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable,
                                                         std::optional<QString> title) = 0;
    // A status message; an empty text, or no interface, shows nothing.
    virtual void showNotifier(const QString& text) = 0;
    // The failed profile updates with one Confirm button: true, or none when dismissed.
    virtual QCoro::Task<std::optional<bool>>
    showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages) = 0;
};

} // namespace nelmo
