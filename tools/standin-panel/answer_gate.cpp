/*
 * Opens the gate once; m_open is set before opened() is emitted, so slots already see isOpen() as
 * true, and repeated calls emit nothing.
 */
#include "answer_gate.h"

namespace nelmo::standin_panel {

void AnswerGate::open() {
    if (!m_open) {
        m_open = true;
        Q_EMIT opened();
    }
}

} // namespace nelmo::standin_panel
