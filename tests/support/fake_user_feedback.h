#pragma once

// The user feedback a screen gives, answered by the test: every message and status message is recorded,
// and questions complete with the answer the test set (none: dismissed by a tap outside).

#include "controller/user_feedback.h"

#include <QStringList>

namespace nelmo::test {

class FakeUserFeedback : public UserFeedback {
public:
    struct Message {
        QString text;
        bool cancelable = true;
        std::optional<QString> title;
    };

    std::optional<bool> answer;
    QList<Message> messages;
    QStringList notices;
    QList<QList<UpdatingMessage>> updatingLists;

    QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable,
                                                 std::optional<QString> title) override {
        messages.append({std::move(message), cancelable, std::move(title)});
        co_return answer;
    }
    void showNotifier(const QString& text) override { notices.append(text); }
    QCoro::Task<std::optional<bool>> showAllUpdatingMessagesDialog(QList<UpdatingMessage> list) override {
        updatingLists.append(std::move(list));
        co_return answer;
    }
};

} // namespace nelmo::test
