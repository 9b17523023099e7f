#pragma once

// The interface's side of user feedback, answered by the test: every request is recorded, and dialogs
// complete with the answer the test set (none: dismissed by a tap outside).

#include "controller/interface_bridge.h"

#include <QList>
#include <QStringList>

namespace nelmo::test {

class FakeInterfaceBridge : public InterfaceBridge {
public:
    struct Message {
        QString text;
        bool cancelable = true;
        QString title;
    };

    std::optional<bool> answer;
    // What the input dialog gives.
    std::optional<QString> input;
    QStringList inputTitles;
    QList<Message> messages;
    QStringList notices;
    QList<QList<UpdatingMessage>> updatingLists;

    QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable, QString title) override {
        messages.append({std::move(message), cancelable, std::move(title)});
        co_return std::optional<bool>(answer);
    }
    void showNotifier(const QString& text) override { notices.append(text); }
    QCoro::Task<std::optional<bool>> showAllUpdatingMessagesDialog(QList<UpdatingMessage> list,
                                                                   QString) override {
        updatingLists.append(std::move(list));
        co_return std::optional<bool>(answer);
    }
    QCoro::Task<std::optional<QString>> showInputDialog(QString title, QString, bool, QString) override {
        inputTitles.append(std::move(title));
        co_return std::optional<QString>(input);
    }
};

} // namespace nelmo::test
