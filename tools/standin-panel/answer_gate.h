#pragma once

#include <QObject>

namespace nelmo::standin_panel {

// Holds the answers of the faults that name it until a test opens it, so a test can keep a download
// waiting exactly as long as its checks take, where a fixed delay would guess.
class AnswerGate : public QObject {
    Q_OBJECT
public:
    bool isOpen() const { return m_open; }
    // Answers held now leave at once, later ones are not held.
    void open();

Q_SIGNALS:
    void opened();

private:
    bool m_open = false;
};

} // namespace nelmo::standin_panel
