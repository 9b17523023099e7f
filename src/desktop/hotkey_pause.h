#pragma once

// Recording a hotkey needs the very keys the desktop's grabs take: while a recorder holds the pause the
// global hotkeys let their grabs go, so a bound combination reaches the recorder instead of running its
// action; they are registered again when the last hold ends.

#include <QObject>
#include <utility>

namespace nelmo {

class HotkeyPause final : public QObject {
    Q_OBJECT
public:
    // The one pause of the process.
    static HotkeyPause& instance();

    // Keeps the hotkeys paused for as long as it lives.
    class Hold {
    public:
        Hold() = default;
        ~Hold() { release(); }
        Hold(Hold&& other) noexcept
            : m_pause(std::exchange(other.m_pause, nullptr)) {}
        Hold& operator=(Hold&& other) noexcept {
            if (this != &other) {
                release();
                m_pause = std::exchange(other.m_pause, nullptr);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        friend class HotkeyPause;
        explicit Hold(HotkeyPause& pause)
            : m_pause(&pause) {}
        void release();

        HotkeyPause* m_pause = nullptr;
    };

    [[nodiscard]] Hold hold();
    bool paused() const { return m_holds > 0; }

Q_SIGNALS:
    void pausedChanged(bool paused);

private:
    HotkeyPause() = default;
    void end();

    int m_holds = 0;
};

} // namespace nelmo
