#pragma once

// Short status messages (errors of background work, confirmations, the core's error lines) shown one
// at a time for 3 s each, in the order they were asked for. The window draws the shown message; this
// keeps the queue and the timing.

#include "common/timer_source.h"
#include "models/common_message.h"

#include <QObject>
#include <chrono>
#include <deque>
#include <optional>

namespace nelmo {

class StatusQueue : public QObject {
    Q_OBJECT
    // The shown message's id, text and action label; empty while nothing is shown.
    Q_PROPERTY(QString shownId READ shownId NOTIFY shownChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownChanged)
    Q_PROPERTY(QString shownActionLabel READ shownActionLabel NOTIFY shownChanged)

public:
    static constexpr std::chrono::seconds shownFor{3};

    explicit StatusQueue(QObject* parent = nullptr);
    // Stops the shown message's timer without firing it.
    ~StatusQueue() override;

    // Queues a message; it shows at once when nothing is shown. The text is logged as "message: ...",
    // addresses cut to their origin.
    void message(const QString& text, std::optional<MessageAction> action);
    // A message without an action.
    Q_INVOKABLE void message(const QString& text) { message(text, std::nullopt); }
    // Drops the message: from the queue while it waits, from the screen when shown (the next one then
    // shows at once). The swipe of the card.
    Q_INVOKABLE void cancel(const QString& id);
    // The shown message's button: the message goes first, then its action runs.
    Q_INVOKABLE void pressAction(const QString& id);

    const std::optional<CommonMessage>& shown() const { return m_shown; }
    QString shownId() const { return m_shown ? m_shown->id : QString(); }
    QString shownText() const { return m_shown ? m_shown->text : QString(); }
    QString shownActionLabel() const;

Q_SIGNALS:
    void shownChanged();

private:
    void showNext();
    void removeShown();

    std::deque<CommonMessage> m_waiting;
    std::optional<CommonMessage> m_shown;
    std::optional<TimerId> m_shownTimer;
};

} // namespace nelmo
