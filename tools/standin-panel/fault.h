#pragma once

// Per-route fault knobs: what a test makes the panel do instead of answering as a stock panel would.

#include "answer_gate.h"
#include "http_message.h"

#include <QHash>
#include <chrono>
#include <memory>
#include <optional>

namespace nelmo::standin_panel {

// How an answer leaves the server.
enum class Delivery {
    whole,   // at once
    dribble, // the head at once, then the body one byte per dribbleInterval
    stall,   // never: the connection stays open and silent
    close,   // the connection is closed without an answer
    reset,   // the connection is reset (RST) without an answer
};

struct Fault {
    // A status or a body replaces the stock answer (the other part then defaults to 200 or empty).
    std::optional<int> status;
    std::optional<QByteArray> body;
    // Added to the answer; one named like a stock header replaces it.
    HeaderList headers;
    // Waited before the status line (or before closing).
    std::chrono::milliseconds delay{0};
    // Held before the delay starts, until the gate opens.
    std::shared_ptr<AnswerGate> heldUntil;
    Delivery delivery = Delivery::whole;
    std::chrono::milliseconds dribbleInterval{6000};
    // A replaced answer normally means the panel never handled the request; set, the store changes as
    // for a stock answer (an order is made, a token issued) and only the answer is replaced.
    bool stillHandled = false;

    bool replacesAnswer() const { return status || body; }
};

// Faults by route path (the path without the panel's prefix, "/passport/auth/login"). Queued faults are
// used one per request in order; a path's "always" fault applies whenever its queue is empty.
class FaultBoard {
public:
    void queue(const QString& path, Fault fault);
    void always(const QString& path, Fault fault);
    void clear(const QString& path);
    void clearAll();
    // The fault for the next request on the path, if any; a queued one is used up.
    std::optional<Fault> take(const QString& path);

private:
    QHash<QString, QList<Fault>> m_queued;
    QHash<QString, Fault> m_always;
};

} // namespace nelmo::standin_panel
