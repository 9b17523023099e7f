/*
 * Moves messages one at a time from m_waiting to m_shown. message appends and calls showNext,
 * which does nothing while one is shown; the timer, cancel and pressAction all lead to
 * removeShown, which empties the slot and calls showNext again. A shown message and its timer
 * therefore start and end together.
 */
#include "desktop/status_queue.h"

#include "common/common_print.h"
#include "common/ids.h"
#include "net/url_redaction.h"

#include <algorithm>

namespace nelmo {

StatusQueue::StatusQueue(QObject* parent)
    : QObject(parent) {}

StatusQueue::~StatusQueue() {
    if (m_shownTimer) {
        timerSource().cancel(*m_shownTimer);
    }
}

void StatusQueue::message(const QString& text, std::optional<MessageAction> action) {
    m_waiting.push_back(CommonMessage{
        .id = utils::uuidV4(), .text = text, .duration = shownFor, .actionState = std::move(action)});
    commonPrint().log(QStringLiteral("message: ") + redactUrls(text));
    showNext();
}

QString StatusQueue::shownActionLabel() const {
    return m_shown && m_shown->actionState ? m_shown->actionState->label : QString();
}

void StatusQueue::cancel(const QString& id) {
    std::erase_if(m_waiting, [&](const CommonMessage& message) { return message.id == id; });
    if (m_shown && m_shown->id == id) {
        removeShown();
    }
}

void StatusQueue::pressAction(const QString& id) {
    if (!m_shown || m_shown->id != id) {
        return;
    }
    // Copied out because cancel destroys the message that holds it.
    const std::optional<MessageAction> action = m_shown->actionState;
    cancel(id);
    if (action && action->action) {
        action->action();
    }
}

void StatusQueue::showNext() {
    if (m_shown || m_waiting.empty()) {
        return;
    }
    m_shown = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_shownTimer = timerSource().start(shownFor, [this] {
        // This timer has already fired, so its id is dropped and removeShown does not cancel it.
        m_shownTimer.reset();
        removeShown();
    });
    Q_EMIT shownChanged();
}

void StatusQueue::removeShown() {
    if (m_shownTimer) {
        timerSource().cancel(*m_shownTimer);
        m_shownTimer.reset();
    }
    m_shown.reset();
    // Announces the empty slot; showNext emits again if another message waits.
    Q_EMIT shownChanged();
    showNext();
}

} // namespace nelmo
